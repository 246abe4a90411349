#pragma once

// What the fuzz targets share: turning the input into text, reporting a finding, and a small
// data file built once per process with the program's own writer.

#include <QString>
#include <cstddef>
#include <cstdint>
#include <vector>

// The input read as UTF-8 (invalid sequences become U+FFFD, as a paste would give).
QString Utf8Metin(const uint8_t* veri, size_t boyut);

// Prints what went wrong with the input that showed it, then aborts so that libFuzzer keeps it.
[[noreturn]] void Bulgu(const char* ne, const QString& ayrıntı);

struct FiksturAyeti {
  int sure;
  int ayet;
  QString metin[2];  // the two translations
};

// Verses in sura and verse order; texts full of Turkish letters, apostrophe forms, pattern and
// SQL characters.
const std::vector<FiksturAyeti>& FiksturAyetleri();
// Every sura of the file, one of them without verses.
const std::vector<int>& FiksturSureleri();

// Builds the file and opens the program's connection to it (KuranVeritabanı) the first time.
// Returns the data file's path.
const QString& FiksturuAç();
