#pragma once

#include "kaynak_verisi.h"

// Reads the sura file, "number|order of revelation|name|verse count" one sura a line in Quran
// order, and checks it: exactly 114 suras numbered 1 to 114, the order of revelation a
// permutation of 1 to 114, names unique, not empty and free of single quotes (the program puts
// a name between single quotes in a query), every verse count at least 1.
SureBilgileri SureleriOku(const QString& yol);
