/*
 * Checks the main window's helper functions without opening a window: the letter mapping of the
 * name box, the character filter of the verse box and the keyword box's apostrophe. It also checks
 * prefix and exact search over a name list, and keeping a window position on its screen. Each case
 * passes plain values and compares the result.
 */
#include <gtest/gtest.h>

#include "ekranda_tut.h"
#include "liste_arama.h"
#include "tus_kurallari.h"

namespace {

struct KarakterDurumu {
  const char* girilen;
  const char* görünen;
};

class AdKutusuKarakteriTesti : public ::testing::TestWithParam<KarakterDurumu> {};

TEST_P(AdKutusuKarakteriTesti, BüyükHarfeÇevrilir) {
  EXPECT_EQ(AdKutusuKarakteri(QString::fromUtf8(GetParam().girilen)),
            QString::fromUtf8(GetParam().görünen));
}

INSTANTIATE_TEST_SUITE_P(Harfler, AdKutusuKarakteriTesti,
                         ::testing::Values(KarakterDurumu{"ı", "I"}, KarakterDurumu{"i", "İ"},
                                           KarakterDurumu{"a", "A"}, KarakterDurumu{"ş", "Ş"},
                                           KarakterDurumu{"ğ", "Ğ"}, KarakterDurumu{"ç", "Ç"},
                                           KarakterDurumu{"ö", "Ö"}, KarakterDurumu{"ü", "Ü"},
                                           KarakterDurumu{"Y", "Y"}, KarakterDurumu{"İ", "İ"},
                                           KarakterDurumu{"-", "-"}, KarakterDurumu{"7", "7"},
                                           KarakterDurumu{"ß", "ß"}, KarakterDurumu{"\b", "\b"}));

struct AyetKutusuDurumu {
  const char* karakter;
  bool girer;
};

class AyetKutusuTesti : public ::testing::TestWithParam<AyetKutusuDurumu> {};

TEST_P(AyetKutusuTesti, YalnızRakamGeriSilVeTireGirer) {
  EXPECT_EQ(AyetKutusunaGirerMi(QString::fromUtf8(GetParam().karakter)), GetParam().girer);
}

// Only ASCII digits, the dash and backspace pass; an Arabic-Indic digit, a control character and
// the empty string are refused.
INSTANTIATE_TEST_SUITE_P(
    Karakterler, AyetKutusuTesti,
    ::testing::Values(AyetKutusuDurumu{"0", true}, AyetKutusuDurumu{"9", true},
                      AyetKutusuDurumu{"-", true}, AyetKutusuDurumu{"\b", true},
                      AyetKutusuDurumu{"a", false}, AyetKutusuDurumu{"+", false},
                      AyetKutusuDurumu{" ", false}, AyetKutusuDurumu{"٣", false},
                      AyetKutusuDurumu{"\x16", false}, AyetKutusuDurumu{"", false}));

TEST(AnahtarSözcükKarakteri, KesmeİşaretiDüzAksanOlur) {
  // The straight apostrophe becomes an acute accent; the typographic apostrophe is not touched.
  EXPECT_EQ(AnahtarSözcükKarakteri("'"), QStringLiteral("´"));
  EXPECT_EQ(AnahtarSözcükKarakteri("a"), QStringLiteral("a"));
  EXPECT_EQ(AnahtarSözcükKarakteri(QStringLiteral("’")), QStringLiteral("’"));
}

TEST(ListeArama, ÖnekBüyükKüçükHarfGözetmedenİlkEşleşeniBulur) {
  const QStringList sureler{"Bakara", "Fatır", "Fatiha", "Nasr", "Nas"};
  // Matching ignores case and follows Turkish letters: FATİ reaches only Fatiha, FATI only Fatır,
  // and FAT takes the first in list order, Fatır at 1. NAS finds Nasr at 3 by prefix but Nas at 4
  // by equality, and -1 means no match.
  EXPECT_EQ(ÖnekleBaşlayanİlk(sureler, "FAT"), 1);
  EXPECT_EQ(ÖnekleBaşlayanİlk(sureler, "FATİ"), 2);
  EXPECT_EQ(ÖnekleBaşlayanİlk(sureler, "FATI"), 1);
  EXPECT_EQ(ÖnekleBaşlayanİlk(sureler, "NAS"), 3);
  EXPECT_EQ(ÖnekleBaşlayanİlk(sureler, "Yasin"), -1);
  EXPECT_EQ(EşitOlanİlk(sureler, "NAS"), 4);
  EXPECT_EQ(EşitOlanİlk(sureler, "Na"), -1);
}

struct KonumDurumu {
  QPoint konum;
  QPoint beklenen;
};

class EkrandaTutmaTesti : public ::testing::TestWithParam<KonumDurumu> {};

// A 1280 by 720 screen and the 12000 by 9000 twip window: flush right at 7200, bottom at 1800.
TEST_P(EkrandaTutmaTesti, YüzTwipPayDışındaKenaraÇeker) {
  const QRect ekran(0, 0, 19200, 10800);
  EXPECT_EQ(EkrandaTutulanKonum(GetParam().konum, QSize(12000, 9000), ekran), GetParam().beklenen);
}

// The window may pass the right or bottom edge by up to 100 twips: 7300 and 1900 stay, while 7301
// and 1901 snap to 7200 and 1800. Negative positions go to 0 with no allowance.
INSTANTIATE_TEST_SUITE_P(
    Konumlar, EkrandaTutmaTesti,
    ::testing::Values(KonumDurumu{{7300, 500}, {7300, 500}}, KonumDurumu{{7301, 500}, {7200, 500}},
                      KonumDurumu{{500, 1900}, {500, 1900}}, KonumDurumu{{500, 1901}, {500, 1800}},
                      KonumDurumu{{-1, 500}, {0, 500}}, KonumDurumu{{500, -1}, {500, 0}},
                      KonumDurumu{{9000, -300}, {7200, 0}}, KonumDurumu{{0, 0}, {0, 0}}));

TEST(EkrandaTutma, İkinciEkrandaKendiKöşesineGöreÇalışır) {
  const QRect ekran(19200, 0, 19200, 10800);
  // On a screen starting at x 19200 the left limit is 19200 and the flush-right position is 19200
  // + 7200 = 26400, so 26500 stays and 26501 snaps back.
  EXPECT_EQ(EkrandaTutulanKonum({19100, 10}, QSize(12000, 9000), ekran), QPoint(19200, 10));
  EXPECT_EQ(EkrandaTutulanKonum({26500, 10}, QSize(12000, 9000), ekran), QPoint(26500, 10));
  EXPECT_EQ(EkrandaTutulanKonum({26501, 10}, QSize(12000, 9000), ekran), QPoint(26400, 10));
}

}  // namespace
