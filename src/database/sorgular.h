#pragma once

// Every query text the program runs, composed from fixed literals and safely embedded values.

#include <QString>

// Translation index 0 or 1, as everywhere in the program.
QString ÇeviriAlanı(int çeviri);  // "AyetMetni-1" or "AyetMetni-2"

QString KurandakiSırayaGöreSurelerSorgusu();                         // 1
QString İnişSırasınaGöreSurelerSorgusu();                            // 2
QString AdaGöreSureSorgusu(const QString& ad);                       // 3
QString SureninAyetleriSorgusu(const QString& sure);                 // 4
QString NoyaGöreSureSorgusu(const QString& sure);                    // 5
QString AyetSorgusu(const QString& sure, const QString& ayet);       // 6
QString SonuçAyetSorgusu(const QString& sure, const QString& ayet);  // 7
QString SonuçSureAdıSorgusu(int sure);                               // 8

// Search in the current sura: its hits in verse order.
QString SuredeAramaSorgusu(int çeviri, const QString& ifade, const QString& sure);
// Search in all suras: the distinct suras, in Quran order.
QString TümSurelerdeAramaSorgusu(int çeviri, const QString& ifade);
// The result window's hits of one sura, in verse order.
QString SonuçAyetleriSorgusu(const QString& sure, int çeviri, const QString& ifade);
