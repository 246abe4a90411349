#pragma once

#include <QString>

// A whole number written in digits only (no sign, no blanks), or -1; so is one too large for
// an int.  What a reader types on the terminal for a sura, a verse or a translation.
// Arabic-Indic and Persian digits count as the digits they are.
int RakamlıSayı(const QString& metin);

// metin with its Arabic-Indic and Persian digits (٢٥٥, ۲۵۵) written as ASCII digits.
QString LatinRakamlarla(QString metin);
