#pragma once

// A verse by its sura and its number, in Quran order.

#include <compare>

struct AyetYeri {
  int sure = 0;
  int ayet = 0;
  friend auto operator<=>(const AyetYeri&, const AyetYeri&) = default;
};
