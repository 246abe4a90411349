#pragma once

// Numbers in the settings store are text; they are read the way the store has always read them.

#include <QString>
#include <optional>

// The leading decimal number of the text: leading blanks skipped, an optional sign, digits
// with an optional decimal point and exponent.  A text without a number gives 0.
double BaştakiSayı(const QString& metin);

// The nearest whole number, halves going to the even neighbour (2.5 -> 2, 3.5 -> 4).
double ÇifteYuvarla(double sayı);

// The text read as above and rounded; none when the result lies outside [enAz, enÇok].
std::optional<int> AralıktakiTamSayı(const QString& metin, int enAz, int enÇok);
