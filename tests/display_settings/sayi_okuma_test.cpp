/*
 * Checks three number readers. BaştakiSayı takes the number at the start of a text. ÇifteYuvarla
 * rounds halves to the even neighbour. AralıktakiTamSayı, as its cases show, reads a leading
 * number, rounds it that way, and returns nothing when the result falls outside the given range.
 */
#include "sayi_okuma.h"

#include <gtest/gtest.h>

namespace {

struct SayıDurumu {
  const char* metin;
  double sayı;
};

class BaştakiSayıTesti : public ::testing::TestWithParam<SayıDurumu> {};

TEST_P(BaştakiSayıTesti, MetninBaşındakiSayıyıOkur) {
  EXPECT_DOUBLE_EQ(BaştakiSayı(QString::fromUtf8(GetParam().metin)), GetParam().sayı);
}

// Leading spaces and tabs are skipped and trailing text is ignored; a text with no leading number
// gives 0. An exponent without digits is dropped, so "1e" is 1, while "2E-1x" is 0.2. A bare "-"
// or "." gives 0.
INSTANTIATE_TEST_SUITE_P(
    Metinler, BaştakiSayıTesti,
    ::testing::Values(SayıDurumu{"12", 12}, SayıDurumu{"   7", 7}, SayıDurumu{"\t 9", 9},
                      SayıDurumu{"", 0}, SayıDurumu{"abc", 0}, SayıDurumu{"x12", 0},
                      SayıDurumu{"3.5 twip", 3.5}, SayıDurumu{"-2", -2}, SayıDurumu{"+4", 4},
                      SayıDurumu{".5", 0.5}, SayıDurumu{"1e3", 1000}, SayıDurumu{"1e", 1},
                      SayıDurumu{"2E-1x", 0.2}, SayıDurumu{"12 34", 12}, SayıDurumu{"-", 0},
                      SayıDurumu{".", 0}, SayıDurumu{"4500.", 4500}));

struct YuvarlamaDurumu {
  double sayı;
  double sonuç;
};

class ÇifteYuvarlaTesti : public ::testing::TestWithParam<YuvarlamaDurumu> {};

// Halves go to the even neighbour: 2.5 gives 2, 3.5 gives 4, -2.5 gives -2; other values go to the
// nearest integer.
TEST_P(ÇifteYuvarlaTesti, YarımlarÇiftKomşuyaGider) {
  EXPECT_EQ(ÇifteYuvarla(GetParam().sayı), GetParam().sonuç);
}

INSTANTIATE_TEST_SUITE_P(Sayılar, ÇifteYuvarlaTesti,
                         ::testing::Values(YuvarlamaDurumu{2.5, 2}, YuvarlamaDurumu{3.5, 4},
                                           YuvarlamaDurumu{0.5, 0}, YuvarlamaDurumu{-2.5, -2},
                                           YuvarlamaDurumu{-3.5, -4}, YuvarlamaDurumu{1.4, 1},
                                           YuvarlamaDurumu{1.6, 2}, YuvarlamaDurumu{7, 7}));

struct AralıkDurumu {
  const char* metin;
  int enAz;
  int enÇok;
  std::optional<int> sonuç;
};

class AralıktakiTamSayıTesti : public ::testing::TestWithParam<AralıkDurumu> {};

TEST_P(AralıktakiTamSayıTesti, AralıkDışıYokSayılır) {
  const AralıkDurumu& d = GetParam();
  EXPECT_EQ(AralıktakiTamSayı(QString::fromUtf8(d.metin), d.enAz, d.enÇok), d.sonuç);
}

// "2.5" rounds to 2 and "4.5" rounds to 4, both inside 0..4, but "4.51" rounds to 5 and is
// refused. "yok" reads as 0, which 0..5 accepts. "1e10" is beyond the upper bound and gives
// nothing.
INSTANTIATE_TEST_SUITE_P(Metinler, AralıktakiTamSayıTesti,
                         ::testing::Values(AralıkDurumu{"2", 1, 2, 2}, AralıkDurumu{"2.5", 0, 4, 2},
                                           AralıkDurumu{"4.5", 0, 4, 4},
                                           AralıkDurumu{"4.51", 0, 4, std::nullopt},
                                           AralıkDurumu{"300", 1, 2, std::nullopt},
                                           AralıkDurumu{"0", 1, 2, std::nullopt},
                                           AralıkDurumu{"yok", 0, 5, 0},
                                           AralıkDurumu{"-1", 0, 5, std::nullopt},
                                           AralıkDurumu{"1e10", 0, 2147483647, std::nullopt}));

}  // namespace
