#pragma once

#include <QString>

// A whole number written in digits only (no sign, no blanks), or -1; so is one too large for
// an int.  What a reader types on the terminal for a sura, a verse or a translation.
// Arabic-Indic and Persian digits count as the digits they are.
int RakamlıSayı(const QString& metin);

// The text with every Arabic-Indic digit (٠-٩, ۰-۹) written as its Latin digit.
QString LatinRakamlarla(const QString& metin);
