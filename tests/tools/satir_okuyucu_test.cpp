// Splitting a source line into fields and reading its numbers.

#include <gtest/gtest.h>

#include "satir_okuyucu.h"

namespace {

// A line, the number of fields wanted, and the expected split, or nullopt when the line has too
// few separators.
struct Bölme {
  const char* satır;
  int alanSayısı;
  std::optional<QStringList> beklenen;
};

class AlanlaraBölmeTesti : public testing::TestWithParam<Bölme> {};

// Only the first alanSayısı - 1 separators split: the rest, '|' and empty parts included, is the
// last field, so "1|2|a|b||" gives "1", "2", "a|b||". Empty fields are kept, too few separators
// give nullopt, and one field takes the whole line.
TEST_P(AlanlaraBölmeTesti, SplitsOnTheFirstSeparatorsOnly) {
  EXPECT_EQ(AlanlaraBöl(QString::fromUtf8(GetParam().satır), GetParam().alanSayısı),
            GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(Satirlar, AlanlaraBölmeTesti,
                         testing::Values(Bölme{"1|2|metin", 3, QStringList{"1", "2", "metin"}},
                                         Bölme{"1|2|a|b||", 3, QStringList{"1", "2", "a|b||"}},
                                         Bölme{"1|2|", 3, QStringList{"1", "2", ""}},
                                         Bölme{"||", 3, QStringList{"", "", ""}},
                                         Bölme{"1|2", 3, std::nullopt},
                                         Bölme{"metin", 3, std::nullopt},
                                         Bölme{"tek", 1, QStringList{"tek"}}));

// A text and the number it must give, or nullopt when it must be refused.
struct Sayı {
  const char* metin;
  std::optional<int> beklenen;
};

class SayıOkumaTesti : public testing::TestWithParam<Sayı> {};

// Only plain ASCII digits are read: signs, spaces, a non-ASCII digit and the empty text all give
// nullopt. Leading zeros are accepted ("0286" gives 286); 999999999 is accepted and the ten-digit
// 1234567890 refused.
TEST_P(SayıOkumaTesti, AcceptsAsciiDigitsOnly) {
  EXPECT_EQ(SayıOku(QString::fromUtf8(GetParam().metin)), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(Metinler, SayıOkumaTesti,
                         testing::Values(Sayı{"0", 0}, Sayı{"7", 7}, Sayı{"0286", 286},
                                         Sayı{"999999999", 999999999}, Sayı{"", std::nullopt},
                                         Sayı{"-1", std::nullopt}, Sayı{"+1", std::nullopt},
                                         Sayı{" 1", std::nullopt}, Sayı{"1 ", std::nullopt},
                                         Sayı{"1a", std::nullopt}, Sayı{"٣", std::nullopt},
                                         Sayı{"1234567890", std::nullopt}));

}  // namespace
