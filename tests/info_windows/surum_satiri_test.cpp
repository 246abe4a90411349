/*
 * Checks SürümSatırı's text for version triples, and the message-page and mail addresses built
 * from the maker's constants.
 */
#include <gtest/gtest.h>

#include "adresler.h"
#include "surum_satiri.h"

namespace {

struct SürümDurumu {
  int büyük, küçük, revizyon;
  const char* satır;
};

class SürümSatırıTesti : public ::testing::TestWithParam<SürümDurumu> {};

TEST_P(SürümSatırıTesti, MinorAndRevisionRunTogetherAfterTheOnlyDot) {
  const SürümDurumu& d = GetParam();
  EXPECT_EQ(SürümSatırı(d.büyük, d.küçük, d.revizyon), QString::fromUtf8(d.satır));
}

// Minor and revision are written side by side after the one dot, unpadded: 2, 1, 1 gives "Sürüm
// 2.11" and 10, 12, 3 gives "Sürüm 10.123".
INSTANTIATE_TEST_SUITE_P(Tablo, SürümSatırıTesti,
                         ::testing::Values(SürümDurumu{2, 1, 1, "Sürüm 2.11"},
                                           SürümDurumu{2, 0, 5, "Sürüm 2.05"},
                                           SürümDurumu{10, 12, 3, "Sürüm 10.123"},
                                           SürümDurumu{0, 0, 0, "Sürüm 0.00"}));

TEST(Adresler, MessagePageNamesTheProgramUnencodedAndMailGoesToTheMaker) {
  EXPECT_EQ(MesajSayfasıAdresi(), ÜreticiWebSitesi + "/asp/mesaj/mesaj.asp?ProgramAdi=Selvaran");
  EXPECT_EQ(EPostaAdresi(), "mailto:" + ÜreticiEPostaAdresi);
}

}  // namespace
