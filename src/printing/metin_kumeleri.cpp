#include "metin_kumeleri.h"

#include <hb-ot.h>
#include <hb.h>

#include <algorithm>

namespace {

// The characters of the cluster starting at baş: up to the next cluster's start.
int KümeSonu(const hb_glyph_info_t* bilgi, unsigned int sayı, int baş, int uzunluk) {
  int son = uzunluk;
  for (unsigned int i = 0; i < sayı; ++i) {
    const int c = static_cast<int>(bilgi[i].cluster);
    if (c > baş && c < son) son = c;
  }
  return son;
}

}  // namespace

MetinliGlifler MetinliŞekillendir(hb_font_t* yazı, double piksel, const QString& metin,
                                  bool sağdanSola, double genişlik) {
  MetinliGlifler sonuç;
  hb_buffer_t* tampon = hb_buffer_create();
  hb_buffer_add_utf16(tampon, reinterpret_cast<const uint16_t*>(metin.utf16()),
                      static_cast<int>(metin.size()), 0, static_cast<int>(metin.size()));
  hb_buffer_guess_segment_properties(tampon);
  hb_buffer_set_direction(tampon, sağdanSola ? HB_DIRECTION_RTL : HB_DIRECTION_LTR);
  hb_shape(yazı, tampon, nullptr, 0);
  unsigned int sayı = 0;
  const hb_glyph_info_t* bilgi = hb_buffer_get_glyph_infos(tampon, &sayı);
  const hb_glyph_position_t* konum = hb_buffer_get_glyph_positions(tampon, &sayı);
  int xÖlçek = 0, yÖlçek = 0;
  hb_font_get_scale(yazı, &xÖlçek, &yÖlçek);
  const double ölçek = xÖlçek > 0 ? piksel / xÖlçek : 0;
  hb_codepoint_t boşluk = 0;
  const bool boşlukVar = hb_font_get_nominal_glyph(yazı, u' ', &boşluk);
  const double boşlukGenişliği = hb_font_get_glyph_h_advance(yazı, boşluk) * ölçek;

  double doğal = 0;
  int boşluklar = 0;
  for (unsigned int i = 0; i < sayı; ++i) {
    doğal += konum[i].x_advance * ölçek;
    if (bilgi[i].codepoint == 0) sonuç.eksikGlif = true;
    if (metin.at(static_cast<int>(bilgi[i].cluster)) == u' ') ++boşluklar;
  }
  const double fark = genişlik - doğal;
  const double boşlukPayı = boşluklar > 0 ? fark / boşluklar : 0;
  double x = boşluklar == 0 && sağdanSola ? fark : 0;

  hb_face_t* yüz = hb_font_get_face(yazı);
  // One cluster of glyphs into the result; framed, it stands between the two ends given.
  auto ekle = [&](const QString& karakterler, const std::vector<KümeGlifi>& glifler, bool çerçeveli,
                  double sol, double sağ) {
    const std::size_t ilk = sonuç.glifler.size();
    çerçeveli = çerçeveli && boşlukVar;
    if (çerçeveli) sonuç.glifler.push_back({boşluk, sol, 0});
    sonuç.glifler.insert(sonuç.glifler.end(), glifler.begin(), glifler.end());
    if (çerçeveli) sonuç.glifler.push_back({boşluk, sağ - boşlukGenişliği, 0});
    const QByteArray utf8 = karakterler.toUtf8();
    sonuç.utf8 += utf8;
    sonuç.kümeler.push_back(
        {static_cast<int>(utf8.size()), static_cast<int>(sonuç.glifler.size() - ilk)});
  };
  // HarfBuzz's clusters as [first glyph, end).  Left to right, a cluster that takes no room
  // joins the one before: the digits a Quran font sets inside the end-of-verse sign are drawn
  // over it, and would read as standing at its edge.
  std::vector<std::pair<unsigned int, unsigned int>> gruplar;
  for (unsigned int i = 0; i < sayı;) {
    unsigned int j = i;
    hb_position_t ilerleme = 0;
    for (; j < sayı && bilgi[j].cluster == bilgi[i].cluster; ++j) ilerleme += konum[j].x_advance;
    if (!sağdanSola && ilerleme == 0 && !gruplar.empty())
      gruplar.back().second = j;
    else
      gruplar.emplace_back(i, j);
    i = j;
  }
  for (const auto& [i, j] : gruplar) {
    unsigned int ilkKüme = bilgi[i].cluster, sonKüme = bilgi[i].cluster;
    for (unsigned int k = i; k < j; ++k) {
      ilkKüme = std::min(ilkKüme, bilgi[k].cluster);
      sonKüme = std::max(sonKüme, bilgi[k].cluster);
    }
    const int baş = static_cast<int>(ilkKüme);
    const QString karakterler = metin.mid(
        baş,
        KümeSonu(bilgi, sayı, static_cast<int>(sonKüme), static_cast<int>(metin.size())) - baş);
    std::vector<KümeGlifi> harfGlifleri, işaretGlifleri;
    bool kaymalı = false;
    double kalem = x;
    for (unsigned int k = i; k < j; ++k) {
      const KümeGlifi g{bilgi[k].codepoint, kalem + konum[k].x_offset * ölçek,
                        -konum[k].y_offset * ölçek};
      const bool işaret =
          hb_ot_layout_get_glyph_class(yüz, bilgi[k].codepoint) == HB_OT_LAYOUT_GLYPH_CLASS_MARK;
      (işaret ? işaretGlifleri : harfGlifleri).push_back(g);
      kaymalı = kaymalı || konum[k].x_offset != 0 || konum[k].y_offset != 0;
      kalem += konum[k].x_advance * ölçek;
      if (metin.at(static_cast<int>(bilgi[k].cluster)) == u' ') kalem += boşlukPayı;
    }
    QString harfler, işaretler;
    for (const QChar c : karakterler) {
      const bool işaret =
          c.category() == QChar::Mark_NonSpacing || c.category() == QChar::Mark_Enclosing;
      (işaret ? işaretler : harfler) += c;
    }
    if (harfler.isEmpty() || işaretler.isEmpty() || harfGlifleri.empty() ||
        işaretGlifleri.empty()) {
      std::vector<KümeGlifi> hepsi = harfGlifleri;
      hepsi.insert(hepsi.end(), işaretGlifleri.begin(), işaretGlifleri.end());
      ekle(karakterler, hepsi, j - i > 1 || kaymalı, x, kalem);
    } else {
      // The marks apart from their letters, a cluster of no width at the letters' reading end,
      // so a reader that puts right-to-left text in order by place gives them after their
      // letters.  Such a reader lays a cluster's characters out left to right before it
      // reverses the run: right to left, the marks are given in the order they stand on the
      // page.  (Marks of different classes keep their canonical order either way.)
      const double son = sağdanSola ? x : kalem;
      if (sağdanSola) std::reverse(işaretler.begin(), işaretler.end());
      if (sağdanSola) ekle(işaretler, işaretGlifleri, true, son, son);
      ekle(harfler, harfGlifleri, true, x, kalem);
      if (!sağdanSola) ekle(işaretler, işaretGlifleri, true, son, son);
    }
    x = kalem;
  }
  hb_buffer_destroy(tampon);
  return sonuç;
}
