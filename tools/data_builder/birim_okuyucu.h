#pragma once

// The Medina Mushaf's units beside the texts: where each cüz and each page begins, and the
// sajda verses.

#include <QDir>
#include <vector>

#include "kaynak_verisi.h"

inline constexpr const char* CüzDosyası = "cuzler.txt";      // cüz|sura|aya, its first verse
inline constexpr const char* SayfaDosyası = "sayfalar.txt";  // page|sura|aya, its first verse
inline constexpr const char* SecdeDosyası = "secdeler.txt";  // sura|aya
inline constexpr int CüzSayısı = 30;
inline constexpr int SayfaSayısı = 604;
inline constexpr int SecdeSayısı = 14;
// The Mushaf's units count the verses of the Hafs reading.
inline constexpr int MushafAyetSayısı = 6236;

struct MushafAyeti {
  int sure;
  int ayet;
  friend bool operator==(const MushafAyeti&, const MushafAyeti&) = default;
};

struct MushafBirimleri {
  std::vector<MushafAyeti> cüzBaşları;    // cüz n begins at [n - 1]
  std::vector<MushafAyeti> sayfaBaşları;  // page n begins at [n - 1]
  std::vector<MushafAyeti> secdeler;      // in Quran order
};

// Reads the three files from klasör and checks them against the suras: each unit's number in
// turn from 1, 30 cüz and 604 pages, the first beginning at 1:1, every beginning a verse that
// exists and after the one before (so the units cover every verse in order), the known
// beginnings (cüz 2 at 2:142, cüz 30 at 78:1, page 2 at 2:1, page 604 at 112:1) and 14 sajdas
// in order, 22:77 not among them.  A folder with none of the three files gives no units (a
// translation built without the Mushaf's); one with only some of them fails.  Fails with a
// DerlemeHatası naming the file and line.
MushafBirimleri BirimleriOku(const QDir& klasör, const SureBilgileri& sureler);
