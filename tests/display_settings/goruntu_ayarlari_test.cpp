/*
 * Checks the tables behind the display values. Each size index gives its point size and name, and
 * each colour index gives its colour value and name. Indices outside the tables give 0 and an
 * empty name.
 */
#include "goruntu_ayarlari.h"

#include <gtest/gtest.h>

namespace {

struct BoyutDurumu {
  std::int16_t sıra;
  std::int32_t punto;
  const char* ad;
};

class PuntoDeğeriTesti : public ::testing::TestWithParam<BoyutDurumu> {};

TEST_P(PuntoDeğeriTesti, TablodakiPuntoyuVerir) {
  EXPECT_EQ(PuntoDeğeri(GetParam().sıra), GetParam().punto);
  EXPECT_STREQ(BoyutAdı(GetParam().sıra), GetParam().ad);
}

// Size indices 0..4 give 8, 10, 11, 12 and 14 pt; 5 and -1 lie just outside on either side.
INSTANTIATE_TEST_SUITE_P(Boyutlar, PuntoDeğeriTesti,
                         ::testing::Values(BoyutDurumu{0, 8, "En Küçük"},
                                           BoyutDurumu{1, 10, "Küçük"}, BoyutDurumu{2, 11, "Orta"},
                                           BoyutDurumu{3, 12, "Büyük"},
                                           BoyutDurumu{4, 14, "En Büyük"}, BoyutDurumu{5, 0, ""},
                                           BoyutDurumu{-1, 0, ""}));

struct RenkDurumu {
  std::int16_t sıra;
  std::uint32_t değer;
  const char* ad;
};

class RenkDeğeriTesti : public ::testing::TestWithParam<RenkDurumu> {};

TEST_P(RenkDeğeriTesti, TablodakiRengiVerir) {
  EXPECT_EQ(RenkDeğeri(GetParam().sıra), GetParam().değer);
  EXPECT_STREQ(RenkAdı(GetParam().sıra), GetParam().ad);
}

// Colour indices 0..5 are valid; 6 and -1 lie just outside on either side.
INSTANTIATE_TEST_SUITE_P(
    Renkler, RenkDeğeriTesti,
    ::testing::Values(RenkDurumu{0, 0xFFFFFF, "Beyaz"}, RenkDurumu{1, 0xFF00FF, "Turuncu"},
                      RenkDurumu{2, 0xFFFF00, "Turkuaz"}, RenkDurumu{3, 0x00FF00, "Yeşil"},
                      RenkDurumu{4, 0x00FFFF, "Sarı"}, RenkDurumu{5, 0x8000000F, "Gri"},
                      RenkDurumu{6, 0, ""}, RenkDurumu{-1, 0, ""}));

// Checks byte by byte: the low byte and the third byte must be 255 and the middle byte 0.
TEST(RenkDeğeri, TuruncuKırmızıVeMaviyiTamVerir) {
  const std::uint32_t renk = RenkDeğeri(1);
  EXPECT_EQ(renk & 0xFF, 255u);
  EXPECT_EQ((renk >> 8) & 0xFF, 0u);
  EXPECT_EQ((renk >> 16) & 0xFF, 255u);
}

}  // namespace
