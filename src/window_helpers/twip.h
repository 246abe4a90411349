#pragma once

// Layout and window positions are kept in twips, 15 to the pixel.

#include <QRect>

inline constexpr int TwipBirPiksel = 15;

constexpr int Piksel(int twip) { return twip / TwipBirPiksel; }
constexpr int Twip(int piksel) { return piksel * TwipBirPiksel; }

inline QRect TwipAlanı(int sol, int üst, int genişlik, int yükseklik) {
  return {Piksel(sol), Piksel(üst), Piksel(genişlik), Piksel(yükseklik)};
}

// Places a control at its layout rectangle, given in twips.
template <typename Denetim>
Denetim* Yerleştir(Denetim* denetim, int sol, int üst, int genişlik, int yükseklik) {
  denetim->setGeometry(TwipAlanı(sol, üst, genişlik, yükseklik));
  return denetim;
}
