#pragma once

// The texts and the length rule of the keyword area.

#include <QString>

inline const QString AnahtarSözcükBaşlığı = QStringLiteral("Bulunacak Söz&cük");
inline const QString AyetBulunamadı = QStringLiteral("Ayet bulunamadı!");
inline const QString SureBulunamadı = QStringLiteral("Sure bulunamadı!");
inline const QString KısaİfadeMesajı = QStringLiteral("Lütfen, en az 2 harf giriniz!");

// A phrase of 2 characters or more can be searched (two spaces count).
inline bool AranabilirMi(const QString& ifade) { return ifade.size() >= 2; }

// "N ayet bulundu!"
inline QString AyetBulunduBaşlığı(int sayı) { return QString::number(sayı) + " ayet bulundu!"; }

// The centred information box that explains why a short phrase is not searched.
void KısaİfadeUyarısı();
// Whether the phrase can be searched; when not, the centred information box says why (too
// short, Arabic and other letters mixed, Arabic marks alone).
bool İfadeAranabilirMi(const QString& ifade);
