/*
 * Builds the SQL text of the Arabic searches, each filtering rows with the SQL function
 * arapca_icerir on the ArapcaMetin column. Three dispatchers pick these queries or the
 * translations' own queries, depending on whether ArapçaMı holds for the phrase.
 * AramaİfadesiSorunu turns the phrase's kind into the message shown when it is not searched.
 */
#include "arapca_sorgular.h"

#include "arapca_katlama.h"
#include "sorgu_degerleri.h"
#include "sorgular.h"

namespace {

// The phrase goes in as the hex digits of a blob: no character of it can end the literal.
QString içerir(const QString& ifade) {
  // Hex digits are only 0-9 and a-f, so a quote in the phrase reaches SQL as the two digits 27 and
  // cannot close the literal.
  return "arapca_icerir([ArapcaMetin], X'" + QString::fromLatin1(ifade.toUtf8().toHex()) + "')";
}

// NATURAL JOIN pairs each verse row with its Arabic row on their common column names, so one row
// carries the columns of both tables.
const QString AyetlerVeArapça =
    QStringLiteral("SELECT * FROM [AyetMetinleriTablosu] NATURAL JOIN [ArapcaMetinTablosu]");

}  // namespace

QString ArapçaSuredeAramaSorgusu(const QString& ifade, const QString& sure) {
  return AyetlerVeArapça + " WHERE " + içerir(ifade) +
         " AND [KurandakiSirasi]=" + SayıDeğeri(sure) + " ORDER BY [AyetNo]";
}

QString ArapçaTümSurelerdeAramaSorgusu(const QString& ifade) {
  // DISTINCT leaves one row per sura holding at least one hit.
  return "SELECT DISTINCT [KurandakiSirasi] FROM [ArapcaMetinTablosu] WHERE " + içerir(ifade) +
         " ORDER BY [KurandakiSirasi]";
}

QString ArapçaSonuçAyetleriSorgusu(const QString& sure, const QString& ifade) {
  // The same query with its arguments swapped, to match the order that SonuçAyetleriSorgusu takes.
  return ArapçaSuredeAramaSorgusu(ifade, sure);
}

QString SureninArapçaAyetleriSorgusu(const QString& sure) {
  return AyetlerVeArapça + " WHERE [KurandakiSirasi]=" + SayıDeğeri(sure) + " ORDER BY [AyetNo]";
}

QString İfadeyiSuredeAramaSorgusu(int çeviri, const QString& ifade, const QString& sure) {
  // ArapçaMı decides per phrase, so one caller serves both scripts with the same three calls.
  return ArapçaMı(ifade) ? ArapçaSuredeAramaSorgusu(ifade, sure)
                         : SuredeAramaSorgusu(çeviri, ifade, sure);
}

QString İfadeyiTümSurelerdeAramaSorgusu(int çeviri, const QString& ifade) {
  return ArapçaMı(ifade) ? ArapçaTümSurelerdeAramaSorgusu(ifade)
                         : TümSurelerdeAramaSorgusu(çeviri, ifade);
}

QString İfadeninSonuçAyetleriSorgusu(const QString& sure, int çeviri, const QString& ifade) {
  return ArapçaMı(ifade) ? ArapçaSonuçAyetleriSorgusu(sure, ifade)
                         : SonuçAyetleriSorgusu(sure, çeviri, ifade);
}

std::optional<QString> AramaİfadesiSorunu(const QString& ifade) {
  // Plain Arabic and Turkish phrases fall to default and are searched.
  switch (İfadeTürünüBul(ifade)) {
    case İfadeTürü::Karışık:
      return KarışıkİfadeMesajı;
    case İfadeTürü::KısaArapça:
      return KısaArapçaİfadeMesajı;
    default:
      return std::nullopt;
  }
}
