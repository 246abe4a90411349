#pragma once

// The display values of the verse boxes and the two lookups that turn the stored indices into a
// point size and a colour value.

#include <QString>
#include <cstdint>

class QWidget;

struct GörüntüDeğerleri {
  QString YazıTipiAdı;
  std::int16_t YazıBoyutuSırası = 2;
  std::int16_t ZeminRengiSırası = 0;
};

// The one instance of the process: filled when the main window loads, changed by the dialog.
extern GörüntüDeğerleri GörüntüAyarları;

// The default font name: the family a window's font really resolves to, so that it is one the
// font list can hold ("Sans Serif" and the like are only aliases).
QString VarsayılanYazıTipiAdı(const QWidget& pencere);

inline constexpr int BoyutSayısı = 5;
inline constexpr int RenkSayısı = 6;

// Colour values are 0x00BBGGRR; the top bit names a system colour by its index.
inline constexpr std::uint32_t DüğmeYüzüRengi = 0x8000000F;
inline constexpr std::uint32_t DüğmeGölgesiRengi = 0x80000010;

// Point size of a size index; an index outside the table gives 0.
std::int32_t PuntoDeğeri(std::int16_t sıra);
// Colour value of a colour index; an index outside the table gives 0 (black).
std::uint32_t RenkDeğeri(std::int16_t sıra);

// The entries of the dialog's size and colour lists, at their indices.
const char* BoyutAdı(int sıra);
const char* RenkAdı(int sıra);
