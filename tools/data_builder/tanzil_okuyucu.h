#pragma once

#include "kaynak_verisi.h"

// Reads a translation in Tanzil's plain format, "sura|aya|text" one verse a line, and checks
// that it is well formed on its own.  Fails with a DerlemeHatası naming the file and line.
Çeviri TanzilOku(const QString& yol);
