// A run of text shaped for a PDF page, read back as a PDF reader reads it: poppler lays each
// cluster's characters out left to right (a ligature of right-to-left letters right to left),
// then turns a right-to-left line around.

#include "metin_kumeleri.h"

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>
#include <hb.h>

#include <algorithm>
#include <memory>

namespace {

struct YazıSilici {
  void operator()(hb_font_t* yazı) const { hb_font_destroy(yazı); }
};
using Yazı = std::unique_ptr<hb_font_t, YazıSilici>;

// The face fontconfig gives for the family, at its units per em; none when the family is not
// installed.
Yazı YazıAç(const char* aile) {
  FcPattern* desen = FcNameParse(reinterpret_cast<const FcChar8*>(aile));
  FcConfigSubstitute(nullptr, desen, FcMatchPattern);
  FcDefaultSubstitute(desen);
  FcResult sonuç;
  FcPattern* bulunan = FcFontMatch(nullptr, desen, &sonuç);
  FcPatternDestroy(desen);
  Yazı yazı;
  FcChar8* dosya = nullptr;
  FcChar8* bulunanAile = nullptr;
  if (bulunan && FcPatternGetString(bulunan, FC_FILE, 0, &dosya) == FcResultMatch &&
      FcPatternGetString(bulunan, FC_FAMILY, 0, &bulunanAile) == FcResultMatch &&
      QString::fromUtf8(reinterpret_cast<const char*>(bulunanAile)) == QString::fromUtf8(aile)) {
    hb_blob_t* veri = hb_blob_create_from_file(reinterpret_cast<const char*>(dosya));
    hb_face_t* yüz = hb_face_create(veri, 0);
    yazı.reset(hb_font_create(yüz));
    const int birim = static_cast<int>(hb_face_get_upem(yüz));
    hb_font_set_scale(yazı.get(), birim, birim);
    hb_face_destroy(yüz);
    hb_blob_destroy(veri);
  }
  if (bulunan) FcPatternDestroy(bulunan);
  return yazı;
}

bool SağdanSolaHarf(QChar c) {
  return c.direction() == QChar::DirR || c.direction() == QChar::DirAL;
}

QString OkuyucununOkuduğu(const MetinliGlifler& g, bool sağdanSola) {
  QString satır;
  qsizetype bayt = 0;
  for (const MetinKümesi& k : g.kümeler) {
    QString parça = QString::fromUtf8(g.utf8.mid(bayt, k.bayt));
    bayt += k.bayt;
    if (std::all_of(parça.begin(), parça.end(), SağdanSolaHarf))
      std::reverse(parça.begin(), parça.end());
    satır += parça;
  }
  if (sağdanSola) std::reverse(satır.begin(), satır.end());
  return satır;
}

TEST(MetinKümeleri, OkuyucuHerKarakteriYerindeOkur) {
  const struct {
    const char* aile;
    QString metin;
    bool sağdanSola;
  } durumlar[] = {
      {"Amiri Quran", "بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", true},
      // A mark over a mark, the small alef after a fatha, a ligature, the open tanween.
      {"Amiri Quran", "أُوْلَٰٓئِكَ عَلَىٰ هُدࣰى مِّن رَّبِّهِمۡۖ لَا ٱلصَّلَوٰةَ", true},
      // The end-of-verse sign with its digits drawn inside it, set left to right.
      {"Amiri Quran", "۝٢٥٥", false},
      {"DejaVu Sans", "Kur'an'ı İhlas şükür, Âl-i İmrân", false},
  };
  for (const auto& d : durumlar) {
    const Yazı yazı = YazıAç(d.aile);
    ASSERT_TRUE(yazı) << d.aile;
    const MetinliGlifler g = MetinliŞekillendir(yazı.get(), 20, d.metin, d.sağdanSola, 0);
    EXPECT_FALSE(g.eksikGlif) << d.metin.toStdString();
    EXPECT_EQ(OkuyucununOkuduğu(g, d.sağdanSola), d.metin) << d.metin.toStdString();
    int glifler = 0;
    for (const MetinKümesi& k : g.kümeler) glifler += k.glif;
    EXPECT_EQ(glifler, static_cast<int>(g.glifler.size()));
    // A reader takes a cluster of several glyphs as standing on its first glyph's baseline.
    std::size_t ilk = 0;
    for (const MetinKümesi& k : g.kümeler) {
      if (k.glif > 1) {
        EXPECT_EQ(g.glifler[ilk].y, 0) << d.metin.toStdString();
      }
      ilk += static_cast<std::size_t>(k.glif);
    }
  }
}

// A run Qt set wider than its text, as a justified line: its spaces take the difference; one
// without spaces keeps to its reading start.
TEST(MetinKümeleri, FazlaGenişlikBoşluklaraYaSatırBaşınaGider) {
  const struct {
    const char* aile;
    QString metin;
    bool sağdanSola;
    double ilkKayma, sonKayma;  // of the leftmost and the rightmost glyph
  } durumlar[] = {
      {"DejaVu Sans", "a b", false, 0, 10},
      {"DejaVu Sans", "a b c", false, 0, 10},
      {"DejaVu Sans", "abc", false, 0, 0},
      {"Amiri Quran", "بسم", true, 10, 10},
  };
  for (const auto& d : durumlar) {
    const Yazı yazı = YazıAç(d.aile);
    ASSERT_TRUE(yazı) << d.aile;
    const MetinliGlifler dar = MetinliŞekillendir(yazı.get(), 20, d.metin, d.sağdanSola, 100);
    const MetinliGlifler geniş = MetinliŞekillendir(yazı.get(), 20, d.metin, d.sağdanSola, 110);
    ASSERT_EQ(dar.glifler.size(), geniş.glifler.size());
    ASSERT_FALSE(dar.glifler.empty());
    EXPECT_NEAR(geniş.glifler.front().x - dar.glifler.front().x, d.ilkKayma, 1e-9)
        << d.metin.toStdString();
    EXPECT_NEAR(geniş.glifler.back().x - dar.glifler.back().x, d.sonKayma, 1e-9)
        << d.metin.toStdString();
  }
}

}  // namespace
