#pragma once

// Where a verse stands in the units a reader counts in: its sura, the cüz and the page of the
// Medina Mushaf, and whether it is a sajda verse.  Built from plain lists, so the arithmetic is
// tested without a database; MushafYerleriniOku fills it from the open one.

#include <QString>
#include <compare>
#include <optional>
#include <vector>

#include "ayet_yeri.h"
#include "birim.h"

// The first and the last verse of a unit, in Quran order; they may lie in different suras.
struct BirimAralığı {
  AyetYeri ilk;
  AyetYeri son;
  friend bool operator==(const BirimAralığı&, const BirimAralığı&) = default;
};

class MushafYerleri {
 public:
  MushafYerleri() = default;
  // sureAyetSayıları: the verse count of sura 1, 2, ...; the beginnings of cüz 1, 2, ... and of
  // page 1, 2, ... in order (both empty for data built without the Mushaf's units).
  MushafYerleri(const std::vector<int>& sureAyetSayıları, const std::vector<AyetYeri>& cüzBaşları,
                const std::vector<AyetYeri>& sayfaBaşları, const std::vector<AyetYeri>& secdeler);

  // Whether the data holds the cüz and pages (the suras are always there).
  bool birimlerVar() const { return !cüzBaşları_.empty() && !sayfaBaşları_.empty(); }
  int BirimSayısı(Birim birim) const;
  int AyetSayısı(int sure) const;

  // The unit of birim that holds the verse, from 1; 0 for a verse the data does not hold or a
  // unit it lacks.
  int BirimNo(Birim birim, AyetYeri ayet) const;
  std::optional<BirimAralığı> Aralık(Birim birim, int no) const;
  bool SecdeMi(AyetYeri ayet) const;

  // The verses in Quran order, from 0.
  std::optional<int> Sıra(AyetYeri ayet) const;
  AyetYeri Ayet(int sıra) const;
  int ToplamAyet() const { return sureBaşları_.empty() ? 0 : sureBaşları_.back(); }

 private:
  const std::vector<int>& Başlar(Birim birim) const;

  std::vector<int> sureBaşları_;  // the place of each sura's first verse, and the total at the end
  std::vector<int> cüzBaşları_;   // the place of each cüz's first verse
  std::vector<int> sayfaBaşları_;
  std::vector<int> secdeler_;  // places, ascending
};

// From the open Quran database.
MushafYerleri MushafYerleriniOku();

// "Cüz 3", "Sayfa 42": the unit's name and number, as the window's rules and titles say it.
QString BirimAdı(Birim birim, int no);
