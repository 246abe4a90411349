#pragma once

// The suras' Arabic names and where each was revealed, beside the sura file.

#include <QDir>
#include <QString>
#include <vector>

#include "kaynak_verisi.h"

inline constexpr const char* KünyeDosyası = "sure_kunyeleri.txt";  // number|Arabic name|place

struct SureKünyesi {
  int sure;
  QString arapçaAd;
  QString indiğiYer;  // "Mekke" or "Medine"
};

// Reads the file from klasör: one line a sura, 1 to 114 in order, every name in Arabic letters
// and unique, every place "Mekke" or "Medine".  A folder without the file gives none (a data
// file built from other texts); a faulty file fails naming its line.
std::vector<SureKünyesi> KünyeleriOku(const QDir& klasör);
