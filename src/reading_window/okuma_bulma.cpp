#include "okuma_bulma.h"

#include "okuma_gruplari.h"

QList<Eşleşme> GösterilenMetinlerdeBul(const OkumaSuresi& sure, const QList<AyetAralığı>& yerler,
                                       const QString& ifade) {
  QList<Eşleşme> sonuç;
  if (ifade.trimmed().isEmpty()) return sonuç;
  for (int i = 0; i < yerler.size() && i < sure.ayetler.size(); ++i) {
    const QList<GösterilenMetin>& metinler = sure.ayetler[i].metinler;
    for (int k = 0; k < yerler[i].metinler.size() && k < metinler.size(); ++k) {
      const MetinAralığı& yer = yerler[i].metinler[k];
      for (const Eşleşme& e : TürTanımı(yer.tür).eşleşmeler(metinler[k].metin, ifade))
        sonuç.append({yer.başlangıç + e.başlangıç, e.uzunluk});
    }
  }
  return sonuç;
}

QString BulmaDurumu(const QString& ifade, int şimdiki, int toplam) {
  if (ifade.isEmpty()) return {};
  if (ifade.trimmed().isEmpty()) return QStringLiteral("Yalnız boşluktan oluşan söz aranmaz");
  if (toplam == 0) return QStringLiteral("Bulunamadı");
  return QStringLiteral("%1 / %2").arg(şimdiki + 1).arg(toplam);
}

int SonrakiEşleşme(int şimdiki, int toplam, bool ileri) {
  if (toplam <= 0) return -1;
  if (şimdiki < 0) return ileri ? 0 : toplam - 1;
  return (şimdiki + (ileri ? 1 : toplam - 1)) % toplam;
}

QString KaynaklıMetin(const OkumaSuresi& sure, int ilk, int son) {
  QStringList parçalar;
  for (int i = std::max(ilk, 0); i <= son && i < sure.ayetler.size(); ++i) {
    const QStringList satırlar = AyetinKaynaklıSatırları(sure, i, i == son);
    if (!satırlar.isEmpty()) parçalar << satırlar.join(u'\n');
  }
  // A copy of the whole sura opens as the sura does.
  if (ilk <= 0 && son >= sure.ayetler.size() - 1 && !sure.besmele.isEmpty()) {
    QStringList besmele;
    for (const GösterilenMetin& m : sure.besmele) besmele << m.metin;
    parçalar.prepend(besmele.join(u'\n'));
  }
  return parçalar.join(QStringLiteral("\n\n"));
}
