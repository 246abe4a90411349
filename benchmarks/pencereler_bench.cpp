// What answers a click in the windows: the result window filled for a phrase found in nearly
// every sura, a sura chosen in the main window, the settings dialog opened, and a search in the
// current sura with its phrase highlighted; each beside the data it reads.  The goal is half a
// frame of a 60 Hz screen, whatever the floor.

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>
#include <memory>

#include "ana_form.h"
#include "ayarlar_formu.h"
#include "baglanti.h"
#include "bul_sonucu_formu.h"
#include "sorgular.h"
#include "turkce_yazi_tipleri.h"
#include "veri_oturumu.h"
#include "yan_yana.h"
#include "zengin_metin_kutusu.h"

namespace {

const ZamanHedefi PencereHedefi = SüreHedefi(8);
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

// The settings dialog as the menu opens it, until it is painted; beside the font families it
// lists, which it asks fontconfig for at every opening.
void ayarlarPenceresiniÖlç(benchmark::State& durum) {
  AnaForm& form = anaForm();
  std::unique_ptr<AyarlarFormu> pencere;
  const auto aç = [&] {
    pencere = std::make_unique<AyarlarFormu>(&form);
    pencere->show();
    gösterilinceyeKadar(*pencere);
  };
  aç();
  if (pencere->YazıTipiListesi->count() == 0) {
    durum.SkipWithError("the settings dialog lists no font");
    return;
  }
  YanYanaÖlç(
      durum, aç, [] { benchmark::DoNotOptimize(TürkçeYazıTipiAileleri()); }, PencereHedefi,
      [&] { pencere.reset(); });
  pencere.reset();
}

// The queries a search in a sura runs: the matching verses, then the first one's texts.
int suredeAramaSorgularınıAç(int çeviri, const QString& ifade, const QString& sure) {
  auto bulunan = KuranVeritabanı->OpenRecordset(SuredeAramaSorgusu(çeviri, ifade, sure));
  const QString ilk = bulunan->Alan("AyetNo");
  int sayı = 0;
  for (; !bulunan->Eof(); bulunan->MoveNext()) {
    benchmark::DoNotOptimize(bulunan->Alan("AyetNo"));
    ++sayı;
  }
  auto ayet = KuranVeritabanı->OpenRecordset(AyetSorgusu(sure, ilk));
  benchmark::DoNotOptimize(ayet->Alan(ÇeviriAlanı(çeviri)));
  return sayı;
}

// The find button in sura 2 for a word in most of its verses, until the first verse is shown
// with the word marked.
void suredeVurgulanmışAramayıÖlç(benchmark::State& durum) {
  AnaForm& form = anaForm();
  gösterilinceyeKadar(form);
  form.SureListesi->setCurrentRow(sureSırası(form, EnUzunSure));
  const QString sure = QString::number(EnUzunSure);
  const QString ifade = QStringLiteral("Allah");
  form.ÇeviriSeçeneği1->setChecked(true);
  form.AnahtarSözcüğeGöreBulKutusu->setText(ifade);
  const auto ara = [&] {
    form.BulButonu->click();
    QCoreApplication::processEvents();  // the boxes are painted
  };
  ara();
  const int sayı = suredeAramaSorgularınıAç(0, ifade, sure);
  if (form.AyetListesi->count() != sayı || sayı == 0 ||
      form.AyetMetniKutusu[0]->Text().indexOf(ifade) < 0) {
    durum.SkipWithError("the search in the sura does not show what it found");
  } else {
    YanYanaÖlç(
        durum, ara, [&] { suredeAramaSorgularınıAç(0, ifade, sure); }, PencereHedefi);
  }
  form.TemizleButonu->click();
}

const bool kayıtlı = [] {
  YanYanaKaydet("result_window_every_sura",
                [](benchmark::State& d) { sonuçPenceresiniÖlç(d, false); });
  YanYanaKaydet("result_window_first_opening",
                [](benchmark::State& d) { sonuçPenceresiniÖlç(d, true); });
  YanYanaKaydet("sura_choice_longest", sureSeçiminiÖlç);
  YanYanaKaydet("settings_dialog_opening", ayarlarPenceresiniÖlç);
  YanYanaKaydet("search_in_sura_2_highlighted", suredeVurgulanmışAramayıÖlç);
  return true;
}();

}  // namespace
