/*
 * These helpers drive the search result window the way the search in all suras does. SureleriBul
 * opens the found-suras set into the shared BulunanSureKümesi. PencereyiAç fills that set before
 * it calls Yükle and show, and a second overload reloads an existing window. The reading helpers
 * return list texts, the red bold runs of the verse box, and every sura and verse pairing found by
 * selecting rows as a user would.
 */
#include "pencere_yardimcisi.h"

#include <QLabel>
#include <QListWidget>

#include "baglanti.h"
#include "bicim_okuma.h"
#include "sorgular.h"

void SureleriBul(const QLineEdit& anahtarKutusu, bool çeviri1Seçili) {
  // The first translation is passed as index 0 and any other choice as 1.
  BulunanSureKümesi = KuranVeritabanı->OpenRecordset(
      TümSurelerdeAramaSorgusu(çeviri1Seçili ? 0 : 1, anahtarKutusu.text()));
}

std::unique_ptr<BulSonucuFormu> PencereyiAç(QLineEdit& anahtarKutusu, bool çeviri1Seçili) {
  // The phrase box's address is handed to the new window, so the box must outlive the returned
  // window.
  auto pencere = std::make_unique<BulSonucuFormu>(nullptr, &anahtarKutusu);
  PencereyiAç(*pencere, anahtarKutusu, çeviri1Seçili);
  return pencere;
}

void PencereyiAç(BulSonucuFormu& pencere, const QLineEdit& anahtarKutusu, bool çeviri1Seçili) {
  SureleriBul(anahtarKutusu, çeviri1Seçili);
  pencere.Yükle(çeviri1Seçili);
  pencere.show();
}

QStringList ListeMetinleri(const QListWidget* liste) {
  QStringList metinler;
  for (int i = 0; i < liste->count(); ++i) metinler.append(liste->item(i)->text());
  return metinler;
}

QStringList KırmızıParçalar(const ZenginMetinKutusu& kutu) {
  QStringList parçalar;
  // Starting at -2 means no position can follow "önceki + 1", so the first position always opens a
  // new run. For positions 3, 4, 5 and 9, the result is two strings: the letters at 3 to 5, then
  // the letter at 9.
  int önceki = -2;
  const QString metin = kutu.Text();
  for (int yer : KırmızıKalınYerler(kutu)) {
    if (yer != önceki + 1) parçalar.append(QString());
    parçalar.last().append(metin[yer]);
    önceki = yer;
  }
  return parçalar;
}

Gezinti PencereyiGez(BulSonucuFormu& pencere) {
  const BulSonucuDenetimleri& d = pencere.denetimler();
  Gezinti gezinti;
  for (int s = 0; s < d.SureListesi->count(); ++s) {
    // The order label and the verse list are read only after the row is set, so they show the sura
    // just chosen.
    d.SureListesi->setCurrentRow(s);
    const QString sure = d.KurandakiSırasıEtiketi->text();
    for (int a = 0; a < d.AyetListesi->count(); ++a) {
      d.AyetListesi->setCurrentRow(a);
      const QString bulgu = sure + u'|' + d.AyetListesi->item(a)->text();
      gezinti.bulgular.append(bulgu);
      // A verse that still has no red bold position after it is selected is also listed as
      // unhighlighted.
      if (KırmızıKalınYerler(*d.AyetMetniKutusu).isEmpty()) gezinti.vurgusuzAyetler.append(bulgu);
    }
  }
  return gezinti;
}
