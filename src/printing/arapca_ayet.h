#pragma once

// The Arabic verse as a printed Quran closes it: the end-of-verse sign U+06DD with the verse's
// number in Arabic-Indic digits, which a Quran font draws inside the sign.

#include <QString>

// The Quran font the Arabic text asks for first, on the screen and in files for other programs.
inline constexpr const char* AmiriQuran = "Amiri Quran";

// The number in Arabic-Indic digits (٠١٢٣٤٥٦٧٨٩), most significant first.
QString ArapçaRakamlarla(int sayı);
// U+06DD followed by the number's digits.
QString AyetSonuİşareti(int ayetNo);
// The verse's text, a no-break space and its end sign: the sign never starts a line alone.
QString ArapçaAyetMetni(const QString& metin, int ayetNo);
