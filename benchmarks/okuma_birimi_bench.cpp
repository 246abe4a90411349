// Reading by cüz and page: opening the reading window on the cüz with the most verses (30) and
// on the one with the most text, with the Arabic text, beside a bare document of the same
// texts; the next page (Alt+Right); the go-to box's jump to a far verse.

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QTextCursor>
#include <QTextDocument>
#include <QWindow>
#include <memory>

#include "duz_belge.h"
#include "git_kutusu.h"
#include "goruntu_ayarlari.h"
#include "kalinan_yer.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "veri_oturumu.h"
#include "yan_yana.h"

namespace {

const QSize PencereBoyutu(1200, 800);
const QList<MetinTürü> Hepsi{MetinTürü::Arapça, MetinTürü::Çeviri1, MetinTürü::Çeviri2};

void hazırlan() {
  VeriOturumuAç();
  if (GörüntüAyarları.YazıTipiAdı.isEmpty()) GörüntüAyarları.YazıTipiAdı = "DejaVu Sans";
}

void gösterilinceyeKadar(QWidget& pencere) {
  while (!pencere.windowHandle() || !pencere.windowHandle()->isExposed())
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

// The cüz whose shown texts are the longest.
int EnUzunCüz(const MushafYerleri& yerler) {
  int enUzun = 1;
  qsizetype enÇok = 0;
  for (int no = 1; no <= yerler.BirimSayısı(Birim::Cüz); ++no) {
    qsizetype uzunluk = 0;
    for (const OkumaSuresi& sure : BirimiOku(Birim::Cüz, no, yerler, Hepsi).sureler)
      for (const OkumaAyeti& ayet : sure.ayetler)
        for (const GösterilenMetin& m : ayet.metinler) uzunluk += m.metin.size();
    if (uzunluk > enÇok) std::tie(enUzun, enÇok) = std::pair{no, uzunluk};
  }
  return enUzun;
}

// Opening on a cüz as the main window opens the window, until the first screen is painted.
void cüzAçılışınıÖlç(benchmark::State& durum, int cüz) {
  hazırlan();
  const MushafYerleri yerler = MushafYerleriniOku();
  if (cüz == 0) cüz = EnUzunCüz(yerler);
  const AyetYeri ilk = yerler.Aralık(Birim::Cüz, cüz)->ilk;
  std::unique_ptr<OkumaPenceresi> pencere;
  const auto aç = [&] {
    KalınanYeriKoy(Birim::Cüz, ilk);
    pencere = std::make_unique<OkumaPenceresi>();
    pencere->resize(PencereBoyutu);
    pencere->TürüGöster(MetinTürü::Arapça, true);
    pencere->BirimiSeç(Birim::Cüz);
    pencere->show();
    pencere->Göster(ilk.sure, ilk.ayet);
    gösterilinceyeKadar(*pencere);
  };
  aç();
  pencere->BelgeyiTamamla();
  if (pencere->Birimİçeriği().birim != Birim::Cüz || pencere->Birimİçeriği().no != cüz) {
    durum.SkipWithError("the reading window does not show the cüz");
    return;
  }
  durum.SetLabel(QStringLiteral("cüz %1, %2 verses")
                     .arg(cüz)
                     .arg(pencere->Belge().ayetler.size())
                     .toStdString());
  const OkunanBirim birim = pencere->Birimİçeriği();
  const double genişlik = pencere->Metin->viewport()->width();
  const double punto = pencere->Punto();
  YanYanaÖlç(
      durum, aç, [&] { düzBirimBelgesi(birim, genişlik, punto); }, ZamanHedefi{2, 40},
      [&] { pencere.reset(); });
  pencere.reset();
}

// A window open by page with the Arabic text, for the page and go-to figures.
OkumaPenceresi& sayfaPenceresi() {
  static OkumaPenceresi* pencere = [] {
    hazırlan();
    KalınanYeriKoy(Birim::Sayfa, {2, 255});
    auto* p = new OkumaPenceresi();
    p->resize(PencereBoyutu);
    p->TürüGöster(MetinTürü::Arapça, true);
    p->BirimiSeç(Birim::Sayfa);
    p->Göster(2, 255);
    p->show();
    gösterilinceyeKadar(*p);
    return p;
  }();
  return *pencere;
}

void sonrakiSayfayıÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = sayfaPenceresi();
  p.BirimiSeç(Birim::Sayfa);
  p.Göster(2, 255);
  const auto sonraki = [&] {
    p.KomşuSure(1);
    QCoreApplication::processEvents();  // painted
  };
  const auto boya = [&] { p.Metin->viewport()->repaint(); };
  YanYanaÖlç(durum, sonraki, boya, ZamanHedefi{0, 16}, [&] { p.Göster(2, 255); });
}

void uzakAyeteGitmeyiÖlç(benchmark::State& durum) {
  OkumaPenceresi& p = sayfaPenceresi();
  p.BirimiSeç(Birim::Cüz);
  bool sonda = false;
  const auto git = [&] {
    sonda = !sonda;
    p.Git(GitmeHedefi{sonda ? AyetYeri{112, 1} : AyetYeri{2, 255}, std::nullopt, 0});
    QCoreApplication::processEvents();
  };
  const auto boya = [&] { p.Metin->viewport()->repaint(); };
  YanYanaÖlç(durum, git, boya, ZamanHedefi{0, 40});
}

const bool kayıtlı = [] {
  YanYanaKaydet("reading_window_opening_cuz30_arabic",
                [](benchmark::State& d) { cüzAçılışınıÖlç(d, 30); });
  YanYanaKaydet("reading_window_opening_longest_cuz_arabic",
                [](benchmark::State& d) { cüzAçılışınıÖlç(d, 0); });
  YanYanaKaydet("reading_window_next_page", sonrakiSayfayıÖlç);
  YanYanaKaydet("reading_window_go_to_far_verse", uzakAyeteGitmeyiÖlç);
  return true;
}();

}  // namespace
