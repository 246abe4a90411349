/*
 * Holds the sura verse counts in a table checked at compile time to total 6236, and finds cüz page
 * ranges by arithmetic. Cüz 1 is pages 1 to 21, cüz 2 to 29 are 20 pages each from page 22, and
 * cüz 30 runs from 582 to the last page.
 */
#include "kuran_olculeri.h"

#include <array>
#include <numeric>

namespace {

constexpr std::array<short, SureSayısı> AyetSayıları{
    7,   286, 200, 176, 120, 165, 206, 75, 129, 109, 123, 111, 43, 52, 99, 128, 111, 110, 98,
    135, 112, 78,  118, 64,  77,  227, 93, 88,  69,  60,  34,  30, 73, 54, 45,  83,  182, 88,
    75,  85,  54,  53,  89,  59,  37,  35, 38,  29,  18,  45,  60, 49, 62, 55,  78,  96,  29,
    22,  24,  13,  14,  11,  11,  18,  12, 12,  30,  52,  52,  44, 28, 28, 20,  56,  40,  31,
    50,  40,  46,  42,  29,  19,  36,  25, 22,  17,  19,  26,  30, 20, 15, 21,  11,  8,   8,
    19,  5,   8,   8,   11,  11,  8,   3,  9,   5,   4,   7,   3,  6,  3,  5,   4,   5,   6};
static_assert(std::accumulate(AyetSayıları.begin(), AyetSayıları.end(), 0) == 6236);

}  // namespace

int SureninAyetSayısı(int sure) {
  return sure >= 1 && sure <= SureSayısı ? AyetSayıları[sure - 1] : 0;
}

bool KurandaMı(int sure, int ayet) { return ayet >= 1 && ayet <= SureninAyetSayısı(sure); }

std::pair<int, int> CüzünSayfaları(int cüz) {
  // Numbers below 1 fall to the first cüz and numbers above 30 to the last.
  if (cüz <= 1) return {1, 21};
  if (cüz >= CüzSayısı) return {582, SayfaSayısı};
  // Cüz 3 starts at 22 + 20 = 42 and ends at 61.
  const int ilk = 22 + 20 * (cüz - 2);
  return {ilk, ilk + 19};
}

int SayfanınCüzü(int sayfa) {
  if (sayfa <= 21) return 1;
  if (sayfa >= 582) return CüzSayısı;
  // The inverse of CüzünSayfaları: page 42 gives 2 + 20 / 20 = 3.
  return 2 + (sayfa - 22) / 20;
}
