#pragma once

// Layout and window positions are kept in twips, 15 to the pixel.

inline constexpr int TwipBirPiksel = 15;

constexpr int Piksel(int twip) { return twip / TwipBirPiksel; }
constexpr int Twip(int piksel) { return piksel * TwipBirPiksel; }
