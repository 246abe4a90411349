#pragma once

#include <QString>

// A whole number written in digits only (no sign, no blanks), or -1; so is one too large for
// an int.  What a reader types on the terminal for a sura, a verse or a translation.
int RakamlıSayı(const QString& metin);
