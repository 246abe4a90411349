// The two windows that answer a click: the result window filled for a phrase found in nearly
// every sura, and a sura chosen in the main window; each beside the queries they run.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QWindow>
#include <memory>

#include "ana_form.h"
#include "baglanti.h"
#include "bul_sonucu_formu.h"
#include "sorgular.h"
#include "veri_oturumu.h"
#include "yan_yana.h"
#include "zengin_metin_kutusu.h"

namespace {

constexpr double PencereHedefi = 3.0;
constexpr int EnUzunSure = 2;
// "ve" stands in every sura of both translations.
const QString HerSuredekiİfade = QStringLiteral("ve");

// Runs pending events until the window is on screen and painted.
void gösterilinceyeKadar(QWidget& pencere) {
  while (!pencere.windowHandle() || !pencere.windowHandle()->isExposed())
    QCoreApplication::processEvents();
  QCoreApplication::processEvents();
}

std::unique_ptr<KayıtKümesi> sureleriBul() {
  return KuranVeritabanı->OpenRecordset(TümSurelerdeAramaSorgusu(0, HerSuredekiİfade));
}

// What the result window reads: every found sura's name, the first sura's facts and its first
// matching verse, each by its key.
void anahtarlaOku(const QList<int>& sureler, int ilkAyet) {
  for (const int sure : sureler) {
    auto küme = KuranVeritabanı->OpenRecordset(SonuçSureAdıSorgusu(sure));
    benchmark::DoNotOptimize(küme->Alan("SureAdi"));
  }
  const QString ilk = QString::number(sureler.front());
  auto sure = KuranVeritabanı->OpenRecordset(NoyaGöreSureSorgusu(ilk));
  benchmark::DoNotOptimize(sure->Alan("InisSirasi"));
  auto ayet = KuranVeritabanı->OpenRecordset(SonuçAyetSorgusu(ilk, QString::number(ilkAyet)));
  benchmark::DoNotOptimize(ayet->Alan(ÇeviriAlanı(0)));
}

// ilkAçılış: the window is made for this search, as the first search of a session makes it;
// otherwise the one window is loaded again, as every later search does.
void sonuçPenceresiniÖlç(benchmark::State& durum, bool ilkAçılış) {
  VeriOturumuAç();
  QList<int> sureler;
  for (auto küme = sureleriBul(); !küme->Eof(); küme->MoveNext())
    sureler << küme->AlanSayı("KurandakiSirasi");
  QLineEdit anahtarSözcük(HerSuredekiİfade);
  std::unique_ptr<BulSonucuFormu> pencere;
  const auto hazırla = [&] {
    if (ilkAçılış) {
      pencere.reset();
    } else if (pencere) {
      pencere->reject();  // as the user closes it; closing empties the keyword box
      anahtarSözcük.setText(HerSuredekiİfade);
    }
    BulunanSureKümesi = sureleriBul();
  };
  const auto aç = [&] {
    if (!pencere) pencere = std::make_unique<BulSonucuFormu>(nullptr, &anahtarSözcük);
    pencere->Yükle(true);
    pencere->show();
    gösterilinceyeKadar(*pencere);
  };
  hazırla();
  aç();
  const auto& d = pencere->denetimler();
  if (d.AyetMetniKutusu->Text().isEmpty() || d.SureListesi->count() != sureler.size()) {
    durum.SkipWithError("the result window does not show what the search found");
    return;
  }
  const int ilkAyet = d.AyetListesi->item(0)->text().toInt();
  YanYanaÖlç(
      durum, aç, [&] { anahtarlaOku(sureler, ilkAyet); }, PencereHedefi, hazırla);
  pencere.reset();
  durum.counters["suras"] = static_cast<double>(sureler.size());
}

AnaForm& anaForm() {
  static AnaForm* form = [] {
    VeriOturumuAç();
    AnaFormuGöster();
    for (QWidget* pencere : QApplication::topLevelWidgets())
      if (auto* f = dynamic_cast<AnaForm*>(pencere)) return f;
    return static_cast<AnaForm*>(nullptr);
  }();
  return *form;
}

int sureSırası(const AnaForm& form, int sure) {
  auto küme = KuranVeritabanı->OpenRecordset(NoyaGöreSureSorgusu(QString::number(sure)));
  const QString ad = küme->Alan("SureAdi");
  for (int i = 0; i < form.SureListesi->count(); ++i)
    if (form.SureListesi->item(i)->text() == ad) return i;
  return -1;
}

// The queries a sura choice runs: the sura by name, its verses, its first verse.
void sureSorgularınıAç(const QString& ad) {
  auto sure = KuranVeritabanı->OpenRecordset(AdaGöreSureSorgusu(ad));
  const QString no = sure->Alan("KurandakiSirasi");
  auto ayetler = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu(no));
  auto ayet = KuranVeritabanı->OpenRecordset(AyetSorgusu(no, ayetler->Alan("AyetNo")));
  benchmark::DoNotOptimize(ayet->Alan(ÇeviriAlanı(0)));
}

void sureSeçiminiÖlç(benchmark::State& durum) {
  AnaForm& form = anaForm();
  gösterilinceyeKadar(form);
  const int uzun = sureSırası(form, EnUzunSure);
  const int başka = sureSırası(form, 1);
  const QString ad = form.SureListesi->item(uzun)->text();
  const auto seç = [&](int sıra) {
    form.SureListesi->setCurrentRow(sıra);
    QCoreApplication::processEvents();  // the boxes are painted
  };
  seç(uzun);
  for (const ZenginMetinKutusu* kutu : form.AyetMetniKutusu) {
    if (kutu->Text().isEmpty()) {
      durum.SkipWithError("a sura choice shows no verse");
      return;
    }
  }
  YanYanaÖlç(
      durum, [&] { seç(uzun); }, [&] { sureSorgularınıAç(ad); }, PencereHedefi,
      [&] { seç(başka); });
}

const bool kayıtlı = [] {
  YanYanaKaydet("result_window_every_sura",
                [](benchmark::State& d) { sonuçPenceresiniÖlç(d, false); });
  YanYanaKaydet("result_window_first_opening",
                [](benchmark::State& d) { sonuçPenceresiniÖlç(d, true); });
  YanYanaKaydet("sura_choice_longest", sureSeçiminiÖlç);
  return true;
}();

}  // namespace
