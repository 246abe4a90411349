#pragma once

// The searches of a phrase written in Arabic letters, on the Arabic text's table: their rows
// carry every column of the verse table as well, so a window reads them as it reads a
// translation's hits.

#include <QString>
#include <optional>

QString ArapçaSuredeAramaSorgusu(const QString& ifade, const QString& sure);
QString ArapçaTümSurelerdeAramaSorgusu(const QString& ifade);
QString ArapçaSonuçAyetleriSorgusu(const QString& sure, const QString& ifade);
// One sura's verses with their Arabic text, in verse order.
QString SureninArapçaAyetleriSorgusu(const QString& sure);
inline const char* const ArapçaMetinAlanı = "ArapcaMetin";

// The three searches for any phrase: one in Arabic letters searches the Arabic text, any other
// the translation çeviri (0 or 1) with the queries of the translations.
QString İfadeyiSuredeAramaSorgusu(int çeviri, const QString& ifade, const QString& sure);
QString İfadeyiTümSurelerdeAramaSorgusu(int çeviri, const QString& ifade);
QString İfadeninSonuçAyetleriSorgusu(const QString& sure, int çeviri, const QString& ifade);

// Why a phrase is not searched at all, in Turkish: Arabic and other letters mixed, or Arabic
// that keeps fewer than two letters (it would find nearly
// every verse).  Nothing for a phrase that can be searched.
std::optional<QString> AramaİfadesiSorunu(const QString& ifade);
inline const QString KarışıkİfadeMesajı = QStringLiteral(
    "Arapça harflerle başka harfler bir arada aranamaz. Lütfen, ifadeyi yalnızca Arapça ya da "
    "yalnızca Türkçe harflerle yazınız!");
inline const QString KısaArapçaİfadeMesajı = QStringLiteral(
    "Arapça ifadede en az iki harf olmalıdır: harekeler, tatvil ve hemze aramada sayılmaz. "
    "Lütfen, daha uzun bir ifade yazınız!");
