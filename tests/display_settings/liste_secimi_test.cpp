#include "liste_secimi.h"

#include <gtest/gtest.h>

namespace {

// Entry 0 begins with none of the names below, so a match is told apart from the fallback; a
// longer name comes before the whole name it begins with.
const QStringList Aileler{"Z003",        "Nimbus Sans Narrow", "DejaVu Sans Mono", "Nimbus Sans",
                          "DejaVu Sans", "İnce Yazı",          "DejaVu Sans"};

struct YazıTipiDurumu {
  const char* ad;
  int beklenen;
};

class YazıTipiSeçimi : public ::testing::TestWithParam<YazıTipiDurumu> {};

TEST_P(YazıTipiSeçimi, AdıTutanİlkAileYoksaBununlaBaşlayanİlkAileYoksaSıfır) {
  EXPECT_EQ(SeçilecekYazıTipi(Aileler, QString::fromUtf8(GetParam().ad)), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Adlar, YazıTipiSeçimi,
    ::testing::Values(YazıTipiDurumu{"DejaVu Sans", 4},    // not the longer name listed first
                      YazıTipiDurumu{"dejavu sans", 4},    // case does not count
                      YazıTipiDurumu{"NİMBUS SANS", 3},    // İ pairs with i
                      YazıTipiDurumu{"dejavu sans m", 2},  // only a prefix: the first it begins
                      YazıTipiDurumu{"DejaVu", 2}, YazıTipiDurumu{"Nimbus Sans ", 1},
                      YazıTipiDurumu{"NIMBUS SANS", 0},  // I pairs with ı, not with i
                      YazıTipiDurumu{"ince", 5}, YazıTipiDurumu{"Times", 0}, YazıTipiDurumu{"", 0},
                      YazıTipiDurumu{"DejaVu Sans Mono Bold", 0}));

TEST(YazıTipiSeçimiBoşListe, HiçbirŞeySeçilmez) {
  EXPECT_EQ(SeçilecekYazıTipi({}, "DejaVu Sans"), -1);
  EXPECT_EQ(SeçilecekYazıTipi({}, ""), -1);
}

TEST(EşitOlanİlkSıra, BüyükKüçükHarfSaymadanTamAd) {
  EXPECT_EQ(EşitOlanİlkSıra(Aileler, "dejavu sans"), 4);
  EXPECT_EQ(EşitOlanİlkSıra(Aileler, "İNCE YAZI"), 5);
  EXPECT_EQ(EşitOlanİlkSıra(Aileler, "DejaVu"), -1);
  EXPECT_EQ(EşitOlanİlkSıra({}, "DejaVu Sans"), -1);
}

TEST(GeçerliSıra, ListedeOlmayanSıraVarsayılanOlur) {
  const struct {
    int sıra, sayı, varsayılan, beklenen;
  } durumlar[] = {{0, 5, 2, 0}, {4, 5, 2, 4}, {5, 5, 2, 2}, {-1, 6, 0, 0}, {32767, 6, 0, 0}};
  for (const auto& d : durumlar)
    EXPECT_EQ(GeçerliSıra(d.sıra, d.sayı, d.varsayılan), d.beklenen) << d.sıra << "/" << d.sayı;
}

}  // namespace
