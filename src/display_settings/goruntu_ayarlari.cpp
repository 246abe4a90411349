/*
 * Holds the process-wide display values and the fixed tables behind the dialog's size and colour
 * lists. Each lookup checks a stored index against its table with İçinde and returns that entry's
 * field, or a zero or empty value when the index falls outside. The default font name is the
 * family the window's font actually resolves to.
 */
#include "goruntu_ayarlari.h"

#include <QFontInfo>
#include <QWidget>
#include <array>

// Definition of the one shared instance; its size index starts at 2, which PuntoDeğeri turns into
// 11 points ("Orta").
GörüntüDeğerleri GörüntüAyarları;

namespace {

struct Boyut {
  const char* ad;
  std::int32_t punto;
};
// The steps are uneven on purpose: 8, 10, 11, 12, 14.
constexpr std::array<Boyut, BoyutSayısı> Boyutlar{{
    {"En Küçük", 8},
    {"Küçük", 10},
    {"Orta", 11},
    {"Büyük", 12},
    {"En Büyük", 14},
}};

struct Renk {
  const char* ad;
  std::uint32_t değer;
};
// "Turuncu" has always been magenta; the stored index, not the name, is what users rely on.
constexpr std::array<Renk, RenkSayısı> Renkler{{
    {"Beyaz", 0xFFFFFF},
    {"Turuncu", 0xFF00FF},
    {"Turkuaz", 0xFFFF00},
    {"Yeşil", 0xFF00},
    {"Sarı", 0xFFFF},
    {"Gri", DüğmeYüzüRengi},
}};

// Serves both tables, so sizes and colours share one range rule: 0 up to the table size minus one.
template <typename Tablo>
bool İçinde(const Tablo& tablo, int sıra) {
  return sıra >= 0 && sıra < static_cast<int>(tablo.size());
}

}  // namespace

// Example: index 4 gives 14, while 5 or -1 gives 0.
std::int32_t PuntoDeğeri(std::int16_t sıra) {
  return İçinde(Boyutlar, sıra) ? Boyutlar[sıra].punto : 0;
}

std::uint32_t RenkDeğeri(std::int16_t sıra) {
  return İçinde(Renkler, sıra) ? Renkler[sıra].değer : 0;
}

// The list entry names; an index outside the table gives an empty name.
const char* BoyutAdı(int sıra) { return İçinde(Boyutlar, sıra) ? Boyutlar[sıra].ad : ""; }

const char* RenkAdı(int sıra) { return İçinde(Renkler, sıra) ? Renkler[sıra].ad : ""; }

// QFontInfo reports the family the font matched, not the one requested.
QString VarsayılanYazıTipiAdı(const QWidget& pencere) { return QFontInfo(pencere.font()).family(); }
