// The reading window: opening it on the longest sura with its two translations, with the Arabic
// text too (the Besmele and the grouped verses with it) and in the Mushaf view, until its first
// screen is painted, beside a bare QTextDocument holding the same text laid out at the same
// width, and beside opening a three-verse sura; changing the sura; a verse jump; a zoom step; a
// change of colours.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <memory>

#include "duz_belge.h"
#include "goruntu_ayarlari.h"
#include "kalinan_yer.h"
#include "okuma_boyutu.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "veri_oturumu.h"
#include "yan_yana.h"

namespace {

constexpr int Bakara = 2;
constexpr int Kevser = 108;  // three verses
const QSize PencereBoyutu(1200, 800);

void gösterilinceyeKadar(QWidget& pencere) {
  while (!pencere.windowHandle() || !pencere.windowHandle()->isExposed())
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

void hazırlan() {
  VeriOturumuAç();
  if (GörüntüAyarları.YazıTipiAdı.isEmpty()) GörüntüAyarları.YazıTipiAdı = "DejaVu Sans";
}

// The same text as plain paragraphs, laid out whole at the view's width.
void düzBelge(const QString& metin, double genişlik, double punto) {
  QTextDocument belge;
  QFont yazı(GörüntüAyarları.YazıTipiAdı);
  yazı.setPointSizeF(punto);
  belge.setDefaultFont(yazı);
  belge.setPlainText(metin);
  belge.setTextWidth(genişlik);
  benchmark::DoNotOptimize(belge.documentLayout()->documentSize());
}

void açılışıÖlç(benchmark::State& durum) {
  hazırlan();
  std::unique_ptr<OkumaPenceresi> pencere;
  const auto aç = [&] {
    // As the main window opens it: shown first, then told of its sura.
    KalınanYeriKoy(Birim::Sure, {Bakara, 1});
    pencere = std::make_unique<OkumaPenceresi>();
    pencere->resize(PencereBoyutu);
    pencere->TürüGöster(MetinTürü::Arapça, false);  // the two translations only
    pencere->show();
    pencere->Göster(Bakara, 1);
    gösterilinceyeKadar(*pencere);
  };
  aç();
  pencere->BelgeyiTamamla();  // the floor holds the whole sura
  if (pencere->Belge().ayetler.size() != 286 ||
      pencere->Belge().ayetler[0].metinler.front().tür == MetinTürü::Arapça) {
    durum.SkipWithError("the reading window does not hold Bakara's translations alone");
    return;
  }
  const QString metin = pencere->Belge().belge->toPlainText();
  const double genişlik = pencere->Metin->viewport()->width();
  const double punto = pencere->Punto();
  YanYanaÖlç(
      durum, aç, [&] { düzBelge(metin, genişlik, punto); }, ZamanHedefi{2, 100},
      [&] { pencere.reset(); });
  pencere.reset();
}

// As the main window opens it, on the sura with the Arabic text shown: shown first, then told
// of its sura, until the first screen is painted.
void arapçaylaAç(std::unique_ptr<OkumaPenceresi>& pencere, int sure) {
  KalınanYeriKoy(Birim::Sure, {sure, 1});
  pencere = std::make_unique<OkumaPenceresi>();
  pencere->resize(PencereBoyutu);
  pencere->TürüGöster(MetinTürü::Arapça, true);
  pencere->show();
  pencere->Göster(sure, 1);
  gösterilinceyeKadar(*pencere);
}

// Opening on Bakara with the Arabic text shown, until the first screen is painted.
void arapçalıAçılışıÖlç(benchmark::State& durum) {
  hazırlan();
  std::unique_ptr<OkumaPenceresi> pencere;
  const auto aç = [&] { arapçaylaAç(pencere, Bakara); };
  aç();
  pencere->BelgeyiTamamla();
  if (pencere->Belge().ayetler.size() != 286 ||
      pencere->Belge().ayetler[0].metinler.front().tür != MetinTürü::Arapça) {
    durum.SkipWithError("the reading window does not hold Bakara with its Arabic text");
    return;
  }
  const OkunanBirim sure{Birim::Sure, Bakara, {pencere->İçerik()}};
  const double genişlik = pencere->Metin->viewport()->width();
  const double punto = pencere->Punto();
  YanYanaÖlç(
      durum, aç, [&] { düzBirimBelgesi(sure, genişlik, punto); }, SüreHedefi(40),
      [&] { pencere.reset(); });
  pencere.reset();
}

// A longer sura must not open slower in proportion: Bakara's 286 verses beside Kevser's three.
// Bakara's window finishes its document before Kevser's opens, not during it.
void uzunSureAçılışınıÖlç(benchmark::State& durum) {
  hazırlan();
  std::unique_ptr<OkumaPenceresi> uzun;
  std::unique_ptr<OkumaPenceresi> kısa;
  YanYanaÖlç(
      durum, [&] { arapçaylaAç(uzun, Bakara); }, [&] { arapçaylaAç(kısa, Kevser); },
      OranHedefi(1.5),
      [&] {
        uzun.reset();
        kısa.reset();
      },
      [&] { uzun->BelgeyiTamamla(); });
}

// The Arabic text as bare justified right-to-left paragraphs, a page each, as the Mushaf view
// sets it.
void düzMushafBelgesi(const OkumaSuresi& sure, double genişlik, double punto) {
  QTextDocument belge;
  QTextCharFormat arapça;
  arapça.setFontFamilies({ArapçaYazıTipi()});
  arapça.setFontPointSize(ArapçaPuntosu(punto));
  QTextBlockFormat paragraf;
  paragraf.setLayoutDirection(Qt::RightToLeft);
  paragraf.setAlignment(Qt::AlignJustify);
  QTextCursor imleç(&belge);
  imleç.setBlockFormat(paragraf);
  for (const OkumaAyeti& ayet : sure.ayetler) {
    if (sure.sayfaBaşları.contains(ayet.no)) imleç.insertBlock(paragraf);
    for (const GösterilenMetin& m : ayet.metinler) imleç.insertText(m.metin + u' ', arapça);
  }
  belge.setTextWidth(genişlik);
  benchmark::DoNotOptimize(belge.documentLayout()->documentSize());
}

// Opening on Bakara in the Mushaf view, until the first screen is painted.
void mushafAçılışınıÖlç(benchmark::State& durum) {
  hazırlan();
  std::unique_ptr<OkumaPenceresi> pencere;
  const auto aç = [&] {
    KalınanYeriKoy(Birim::Sure, {Bakara, 1});
    pencere = std::make_unique<OkumaPenceresi>();
    pencere->resize(PencereBoyutu);
    pencere->MushafDüzeni(true);
    pencere->show();
    pencere->Göster(Bakara, 1);
    gösterilinceyeKadar(*pencere);
  };
  aç();
  if (pencere->Belge().ayetler.size() != 286 || !pencere->MushafDüzeniAçık()) {
    durum.SkipWithError("the reading window does not hold Bakara in the Mushaf view");
    return;
  }
  const OkumaSuresi sure = pencere->İçerik();
  const double genişlik = pencere->Metin->viewport()->width();
  const double punto = pencere->Punto();
  YanYanaÖlç(
      durum, aç, [&] { düzMushafBelgesi(sure, genişlik, punto); }, ZamanHedefi{2, 100},
      [&] {
        pencere->MushafDüzeni(false);  // the next window opens in the other view
        pencere.reset();
      });
  pencere->MushafDüzeni(false);
  pencere.reset();
}

// A window open on Bakara for the other figures, its verse on top.
OkumaPenceresi& açıkPencere() {
  static OkumaPenceresi* pencere = [] {
    hazırlan();
    KalınanYeriKoy(Birim::Sure, {Bakara, 1});
    auto* p = new OkumaPenceresi();
    p->resize(PencereBoyutu);
    p->Göster(Bakara, 1);
    p->show();
    gösterilinceyeKadar(*p);
    return p;
  }();
  return *pencere;
}

void sureDeğişiminiÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = açıkPencere();
  const auto göster = [&](int sure) {
    p.Göster(sure, 1);
    QCoreApplication::processEvents();  // painted
  };
  göster(Bakara);
  YanYanaÖlç(
      durum, [&] { göster(3); },
      [&] { benchmark::DoNotOptimize(SureyiOku(3, p.Türler()).ayetler.size()); }, SüreHedefi(40),
      [&] { göster(Bakara); });
}

void ayetAtlamasınıÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = açıkPencere();
  p.Göster(Bakara, 1);
  int ayet = 1;
  const auto atla = [&] {
    ayet = ayet == 255 ? 30 : 255;
    p.Göster(Bakara, ayet);
    QCoreApplication::processEvents();
  };
  const auto boya = [&] { p.Metin->viewport()->repaint(); };
  YanYanaÖlç(durum, atla, boya, ZamanHedefi{0, 8});
}

void yakınlaştırmayıÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = açıkPencere();
  p.Göster(Bakara, 1);
  p.BelgeyiTamamla();
  const QString metin = p.Belge().belge->toPlainText();
  const double genişlik = p.Metin->viewport()->width();
  int yön = 1;
  const auto adım = [&] {
    p.Yakınlaştır(yön);
    QCoreApplication::processEvents();
  };
  YanYanaÖlç(
      durum, adım, [&] { düzBelge(metin, genişlik, p.Punto()); }, SüreHedefi(40),
      [&] {
        yön = p.Punto() >= EnBüyükOkumaPuntosu ? -1 : p.Punto() <= EnKüçükOkumaPuntosu ? 1 : yön;
      });
  p.OlağanBoyut();
}

// Night and light in turn on Bakara, painted, beside the same text as a bare document.
void temaDeğişiminiÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = açıkPencere();
  p.Göster(Bakara, 1);
  p.BelgeyiTamamla();
  const QString metin = p.Belge().belge->toPlainText();
  const double genişlik = p.Metin->viewport()->width();
  bool gece = false;
  const auto değiştir = [&] {
    gece = !gece;
    p.TemayıSeç(gece ? OkumaTeması::Gece : OkumaTeması::Açık);
    QCoreApplication::processEvents();
  };
  YanYanaÖlç(
      durum, değiştir, [&] { düzBelge(metin, genişlik, p.Punto()); }, SüreHedefi(40));
  p.TemayıSeç(OkumaTeması::Açık);
}

const bool kayıtlı = [] {
  YanYanaKaydet("reading_window_opening_bakara", açılışıÖlç);
  YanYanaKaydet("reading_window_opening_bakara_arabic", arapçalıAçılışıÖlç);
  YanYanaKaydet("reading_window_opening_bakara_vs_three_verses", uzunSureAçılışınıÖlç);
  YanYanaKaydet("reading_window_opening_bakara_mushaf", mushafAçılışınıÖlç);
  YanYanaKaydet("reading_window_sura_change", sureDeğişiminiÖlç);
  YanYanaKaydet("reading_window_verse_jump", ayetAtlamasınıÖlç);
  YanYanaKaydet("reading_window_zoom_step", yakınlaştırmayıÖlç);
  YanYanaKaydet("reading_window_theme_change", temaDeğişiminiÖlç);
  return true;
}();

}  // namespace
