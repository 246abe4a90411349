/*
 * Builds the query texts the program runs from fixed table and field names, putting every caller
 * value through sorgu_degerleri first: numbers as plain digits, names with doubled quotes, search
 * phrases as LIKE patterns.
 */
#include "sorgular.h"

#include "sorgu_degerleri.h"

// Translation index 1 picks AyetMetni-2; any other number, not only 0, picks AyetMetni-1.
QString ÇeviriAlanı(int çeviri) {
  return çeviri == 1 ? QStringLiteral("AyetMetni-2") : QStringLiteral("AyetMetni-1");
}

namespace {
// The phrase is wrapped in * on both sides, so a verse matches wherever the phrase stands in it;
// escaping first keeps the phrase's own pattern characters literal, so a*b becomes LIKE '*a[*]b*'.
QString desen(const QString& ifade) { return "LIKE '*" + DesenDeğeri(ifade) + "*'"; }
}  // namespace

QString KurandakiSırayaGöreSurelerSorgusu() {
  return QStringLiteral("SELECT * FROM [SureListesiTablosu] ORDER BY [KurandakiSirasi]");
}

QString İnişSırasınaGöreSurelerSorgusu() {
  return QStringLiteral("SELECT * FROM [SureListesiTablosu] ORDER BY [InisSirasi]");
}

QString AdaGöreSureSorgusu(const QString& ad) {
  return "SELECT * FROM [SureListesiTablosu] WHERE[SureAdi]='" + MetinDeğeri(ad) + "'";
}

// The sura is read as a number, so ' 007x' gives [KurandakiSirasi]=7, and text with no leading
// digit gives 0.
QString SureninAyetleriSorgusu(const QString& sure) {
  return "SELECT * FROM [AyetMetinleriTablosu] WHERE [KurandakiSirasi]=" + SayıDeğeri(sure);
}

QString NoyaGöreSureSorgusu(const QString& sure) {
  return "SELECT * FROM [SureListesiTablosu] WHERE[KurandakiSirasi]=" + SayıDeğeri(sure);
}

QString AyetSorgusu(const QString& sure, const QString& ayet) {
  return "SELECT * FROM [AyetMetinleriTablosu] WHERE[KurandakiSirasi]=" + SayıDeğeri(sure) +
         " AND [AyetNo]=" + SayıDeğeri(ayet);
}

QString SonuçAyetSorgusu(const QString& sure, const QString& ayet) {
  return "SELECT * FROM [AyetMetinleriTablosu] WHERE [KurandakiSirasi]=" + SayıDeğeri(sure) +
         " AND [AyetNo]=" + SayıDeğeri(ayet);
}

// An int already prints as plain digits, so it needs no escaping.
QString SonuçSureAdıSorgusu(int sure) {
  return "SELECT * FROM [SureListesiTablosu] WHERE [KurandakiSirasi]= " + QString::number(sure);
}

QString SuredeAramaSorgusu(int çeviri, const QString& ifade, const QString& sure) {
  return "SELECT * FROM [AyetMetinleriTablosu] WHERE [" + ÇeviriAlanı(çeviri) + "] " +
         desen(ifade) + "AND [KurandakiSirasi]=" + SayıDeğeri(sure) + " ORDER BY [AyetNo] ASC";
}

QString TümSurelerdeAramaSorgusu(int çeviri, const QString& ifade) {
  return "SELECT DISTINCT [KurandakiSirasi] FROM [AyetMetinleriTablosu] WHERE  [" +
         ÇeviriAlanı(çeviri) + "] " + desen(ifade) + " ORDER BY [KurandakiSirasi]";
}

QString SonuçAyetleriSorgusu(const QString& sure, int çeviri, const QString& ifade) {
  return "SELECT * FROM [AyetMetinleriTablosu] WHERE [KurandakiSirasi]= " + SayıDeğeri(sure) +
         " AND [" + ÇeviriAlanı(çeviri) + "] " + desen(ifade) + " ORDER BY [AyetNo]";
}
