/*
 * Builds and names the units the reading window shows: a sura, a cüz or a Mushaf page, each a run
 * of whole or cut suras found through MushafYerleri's ranges. OkumaBirimiKur trims each sura it
 * reads to the unit's verses, BirimiOku then groups what remains, and İçSınırlar lists where a
 * further cüz or page begins inside the unit, for the rules the document draws. The other
 * functions give the window's title, the printed heading, the position line and the place a stored
 * reading leads back to.
 */
#include "okuma_birimi.h"

#include "okuma_gruplari.h"

OkunanBirim OkumaBirimiKur(Birim birim, int no, const MushafYerleri& yerler,
                           const std::function<OkumaSuresi(int sure)>& sureOku) {
  OkunanBirim sonuç{birim, no, {}};
  const std::optional<BirimAralığı> aralık = yerler.Aralık(birim, no);
  // A unit number with no range gives a unit with no suras.
  if (!aralık) return sonuç;
  for (int sure = aralık->ilk.sure; sure <= aralık->son.sure; ++sure) {
    OkumaSuresi içerik = sureOku(sure);
    // Only the range's first and last suras are cut: for a range 2:142 to 2:252, sura 2 keeps
    // verses 142 to 252, and a sura between the ends is kept whole.
    const int ilk = sure == aralık->ilk.sure ? aralık->ilk.ayet : 1;
    const int son = sure == aralık->son.sure ? aralık->son.ayet : içerik.bilgi.ayetSayısı;
    içerik.ayetler.removeIf([&](const OkumaAyeti& a) { return a.no < ilk || a.no > son; });
    // A sura left with no verses is dropped.
    if (!içerik.ayetler.isEmpty()) sonuç.sureler.append(std::move(içerik));
  }
  return sonuç;
}

OkunanBirim BirimiOku(Birim birim, int no, const MushafYerleri& yerler,
                      const QList<MetinTürü>& gösterilenler) {
  OkunanBirim okunan =
      OkumaBirimiKur(birim, no, yerler, [&](int sure) { return SureyiOku(sure, gösterilenler); });
  // Grouped on the unit's verses alone: a group the unit cuts stands on its last verse here.
  for (OkumaSuresi& sure : okunan.sureler) GruplarıBirleştir(sure);
  return okunan;
}

bool SureBaşlıyor(const OkumaSuresi& sure) {
  return !sure.ayetler.isEmpty() && sure.ayetler.first().no == 1;
}

QString BirimPencereBaşlığı(const OkunanBirim& birim) {
  const QString okuma = QStringLiteral("Okuma");
  if (birim.sureler.isEmpty()) return okuma;
  if (birim.birim == Birim::Sure) {
    const QString& ad = birim.sureler.first().bilgi.ad;
    return ad.isEmpty() ? okuma : SureAdıBaşlığı(ad) + QStringLiteral(" - ") + okuma;
  }
  return BirimAdı(birim.birim, birim.no) + QStringLiteral(" - ") + okuma;
}

QString BirimBaskıBaşlığı(Birim birim, int no) {
  return birim == Birim::Cüz     ? QStringLiteral("%1. Cüz").arg(no)
         : birim == Birim::Sayfa ? QStringLiteral("%1. Sayfa").arg(no)
                                 : QString();
}

QString KonumSatırı(const QString& sureAdı, AyetYeri ayet, const MushafYerleri& yerler) {
  QString satır = sureAdı + u' ' + QString::number(ayet.sure) + u':' + QString::number(ayet.ayet);
  for (const Birim birim : {Birim::Cüz, Birim::Sayfa})
    if (const int no = yerler.BirimNo(birim, ayet); no > 0)
      satır += QStringLiteral(" · ") + BirimAdı(birim, no);
  return satır;
}

QList<İçSınır> İçSınırlar(const OkunanBirim& birim, const MushafYerleri& yerler) {
  QList<İçSınır> sınırlar;
  bool ilk = true;
  for (const OkumaSuresi& sure : birim.sureler) {
    for (const OkumaAyeti& ayet : sure.ayetler) {
      const AyetYeri yer{sure.bilgi.no, ayet.no};
      // The unit's first verse gets no rule: the unit itself begins there.
      if (ilk) {
        ilk = false;
        continue;
      }
      QStringList adlar;
      for (const Birim b : {Birim::Cüz, Birim::Sayfa}) {
        const int no = yerler.BirimNo(b, yer);
        // A cüz or page counts only when its first verse is this one; when both begin here, their
        // names share one rule.
        if (no > 0 && yerler.Aralık(b, no)->ilk == yer) adlar << BirimAdı(b, no);
      }
      if (!adlar.isEmpty()) sınırlar.append({yer, adlar.join(QStringLiteral(" · "))});
    }
  }
  return sınırlar;
}

GitmeHedefi GeriGelinecekYer(const OkumaYeri& yer, const MushafYerleri& yerler) {
  const AyetYeri ayet{yer.sure, yer.ayet};
  if (yer.birim == Birim::Sure || !yerler.birimlerVar()) return {ayet, Birim::Sure, yer.sure};
  // When the stored verse is no longer in the stored unit number, the reading goes back to that
  // unit's first verse; with no range for it, it stays on the verse.
  if (yerler.BirimNo(yer.birim, ayet) != yer.no)
    if (const std::optional<BirimAralığı> aralık = yerler.Aralık(yer.birim, yer.no))
      return {aralık->ilk, yer.birim, yer.no};
  return {ayet, yer.birim, yer.no};
}
