/*
 * Finds a phrase in the verses' shown texts and copies verses under their references. A lone sura
 * is wrapped as a one-sura unit, so both overloads of each function take the same path. The verses
 * are flattened in sura order, so the i-th verse lines up with the i-th range of the document.
 */
#include "okuma_bulma.h"

#include "okuma_gruplari.h"

namespace {

// The unit's verses in document order, with the sura each belongs to.
QList<std::pair<const SureBilgisi*, const OkumaAyeti*>> Ayetler(const OkunanBirim& birim) {
  // The pointers point into birim, so the list is usable only while that unit lives.
  QList<std::pair<const SureBilgisi*, const OkumaAyeti*>> ayetler;
  for (const OkumaSuresi& sure : birim.sureler)
    for (const OkumaAyeti& ayet : sure.ayetler) ayetler.append({&sure.bilgi, &ayet});
  return ayetler;
}

OkunanBirim TekSure(const OkumaSuresi& sure) { return {Birim::Sure, sure.bilgi.no, {sure}}; }

}  // namespace

QList<Eşleşme> GösterilenMetinlerdeBul(const OkumaSuresi& sure, const QList<AyetAralığı>& yerler,
                                       const QString& ifade) {
  return GösterilenMetinlerdeBul(TekSure(sure), yerler, ifade);
}

QList<Eşleşme> GösterilenMetinlerdeBul(const OkunanBirim& birim, const QList<AyetAralığı>& yerler,
                                       const QString& ifade) {
  QList<Eşleşme> sonuç;
  if (ifade.trimmed().isEmpty()) return sonuç;
  const auto ayetler = Ayetler(birim);
  // Stops at the shorter of the two lists, so a range list and a unit that differ in length never
  // index past either.
  for (int i = 0; i < yerler.size() && i < ayetler.size(); ++i) {
    const QList<GösterilenMetin>& metinler = ayetler[i].second->metinler;
    for (int k = 0; k < yerler[i].metinler.size() && k < metinler.size(); ++k) {
      const MetinAralığı& yer = yerler[i].metinler[k];
      // Each match's offset counts from the start of its own text; adding the range's start turns
      // it into a document position.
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
  // Adding toplam - 1 instead of subtracting 1 keeps the sum non-negative: with 5 hits, going back
  // from 0 gives 4, and going forward from 4 gives 0.
  return (şimdiki + (ileri ? 1 : toplam - 1)) % toplam;
}

QString KaynaklıMetin(const OkumaSuresi& sure, int ilk, int son) {
  return KaynaklıMetin(TekSure(sure), ilk, son);
}

QString KaynaklıMetin(const OkunanBirim& birim, int ilk, int son) {
  QStringList parçalar;
  int sıra = 0;  // the sura's first verse's index in the unit
  for (const OkumaSuresi& sure : birim.sureler) {
    const int ayetSayısı = static_cast<int>(sure.ayetler.size());
    // With suras of 7 and 286 verses and ilk 5, son 9, the first sura gives 5 to 6 and the second
    // gives 0 to 2. A sura outside the range gets baş > bitiş and adds nothing.
    const int baş = std::max(ilk - sıra, 0);
    const int bitiş = std::min(son - sıra, ayetSayısı - 1);
    // A copy of the whole sura opens as the sura does.
    if (baş == 0 && bitiş == ayetSayısı - 1 && SureBaşlıyor(sure) && !sure.besmele.isEmpty()) {
      QStringList besmele;
      for (const GösterilenMetin& m : sure.besmele) besmele << m.metin;
      parçalar << besmele.join(u'\n');
    }
    for (int i = baş; i <= bitiş; ++i) {
      // The last argument is true only for the verse at son.
      const QStringList satırlar = AyetinKaynaklıSatırları(sure, i, sıra + i == son);
      if (!satırlar.isEmpty()) parçalar << satırlar.join(u'\n');
    }
    sıra += ayetSayısı;
  }
  return parçalar.join(QStringLiteral("\n\n"));
}
