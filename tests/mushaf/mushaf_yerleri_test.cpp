// The units of the real data: each cüz's and page's first and last verse, the unit of a verse,
// the sajdas; and the arithmetic on small lists where a unit crosses suras.

#include <gtest/gtest.h>

#include "baglanti.h"
#include "gercek_mushaf.h"
#include "kucuk_veri.h"
#include "mushaf_yerleri.h"

namespace {

// A unit, its number, and the first and last verse the real data must give it.
struct Birimİçeriği {
  Birim birim;
  int no;
  AyetYeri ilk;
  AyetYeri son;
};

// Names the case by its unit name in gtest output.
void PrintTo(const Birimİçeriği& b, std::ostream* os) {
  *os << BirimAdı(b.birim, b.no).toStdString();
}

const Birimİçeriği Birimler[] = {
    {Birim::Cüz, 1, {1, 1}, {2, 141}},       {Birim::Cüz, 2, {2, 142}, {2, 252}},
    {Birim::Cüz, 15, {17, 1}, {18, 74}},     {Birim::Cüz, 30, {78, 1}, {114, 6}},
    {Birim::Sayfa, 1, {1, 1}, {1, 7}},       {Birim::Sayfa, 2, {2, 1}, {2, 5}},
    {Birim::Sayfa, 293, {17, 105}, {18, 4}}, {Birim::Sayfa, 604, {112, 1}, {114, 6}},
    {Birim::Sure, 2, {2, 1}, {2, 286}},      {Birim::Sure, 114, {114, 1}, {114, 6}},
};

class BirimAralıkları : public testing::TestWithParam<Birimİçeriği> {};

TEST_P(BirimAralıkları, FirstAndLastVerseAndBackAgain) {
  const Birimİçeriği& b = GetParam();
  const MushafYerleri& yerler = GerçekYerler();
  EXPECT_EQ(yerler.Aralık(b.birim, b.no), (BirimAralığı{b.ilk, b.son}));
  EXPECT_EQ(yerler.BirimNo(b.birim, b.ilk), b.no);
  EXPECT_EQ(yerler.BirimNo(b.birim, b.son), b.no);
  // The verses either side belong to the units before and after.
  const int ilk = *yerler.Sıra(b.ilk);
  const int son = *yerler.Sıra(b.son);
  // Sıra gives a 0-based position across all verses. The first unit has no verse before it and the
  // last none after, so those checks are skipped, as for cüz 1 starting at 0 and cüz 30 ending at
  // 6235.
  if (ilk > 0) {
    EXPECT_EQ(yerler.BirimNo(b.birim, yerler.Ayet(ilk - 1)), b.no - 1);
  }
  if (son + 1 < yerler.ToplamAyet()) {
    EXPECT_EQ(yerler.BirimNo(b.birim, yerler.Ayet(son + 1)), b.no + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Gerçek, BirimAralıkları, testing::ValuesIn(Birimler));

TEST(MushafYerleri, CountsAndTheEnds) {
  const MushafYerleri& yerler = GerçekYerler();
  EXPECT_TRUE(yerler.birimlerVar());
  EXPECT_EQ(yerler.BirimSayısı(Birim::Sure), 114);
  EXPECT_EQ(yerler.BirimSayısı(Birim::Cüz), 30);
  EXPECT_EQ(yerler.BirimSayısı(Birim::Sayfa), 604);
  EXPECT_EQ(yerler.ToplamAyet(), 6236);
  for (const Birim birim : {Birim::Sure, Birim::Cüz, Birim::Sayfa}) {
    // Unit numbers run from 1 to the count, so 0 and count + 1 have no range.
    EXPECT_EQ(yerler.Aralık(birim, 0), std::nullopt);
    EXPECT_EQ(yerler.Aralık(birim, yerler.BirimSayısı(birim) + 1), std::nullopt);
  }
  // A verse the data lacks belongs to unit 0.
  EXPECT_EQ(yerler.BirimNo(Birim::Cüz, {2, 287}), 0);
  EXPECT_EQ(yerler.BirimNo(Birim::Sayfa, {115, 1}), 0);
}

// Every verse lies in exactly the unit whose range holds it, and the ranges follow each other.
TEST(MushafYerleri, UnitsCoverEveryVerseOnceInOrder) {
  const MushafYerleri& yerler = GerçekYerler();
  for (const Birim birim : {Birim::Sure, Birim::Cüz, Birim::Sayfa}) {
    // sonraki is the position where the next range must start; starting at 0 and ending at 6236
    // shows the ranges leave no gap and no overlap.
    int sonraki = 0;
    for (int no = 1; no <= yerler.BirimSayısı(birim); ++no) {
      const BirimAralığı aralık = *yerler.Aralık(birim, no);
      ASSERT_EQ(*yerler.Sıra(aralık.ilk), sonraki) << BirimAdı(birim, no).toStdString();
      sonraki = *yerler.Sıra(aralık.son) + 1;
    }
    EXPECT_EQ(sonraki, 6236);
  }
  // At every 97th position, Ayet and Sıra must undo each other.
  for (int sıra = 0; sıra < yerler.ToplamAyet(); sıra += 97)
    EXPECT_EQ(yerler.Sıra(yerler.Ayet(sıra)), sıra);
}

TEST(MushafYerleri, KnownVersesAndTheirCuzAndPage) {
  struct Durum {
    AyetYeri ayet;
    int cüz;
    int sayfa;
  };
  const Durum durumlar[] = {{{1, 1}, 1, 1},     {{2, 255}, 3, 42},  {{18, 1}, 15, 293},
                            {{36, 1}, 22, 440}, {{67, 1}, 29, 562}, {{114, 6}, 30, 604}};
  for (const Durum& d : durumlar) {
    EXPECT_EQ(GerçekYerler().BirimNo(Birim::Cüz, d.ayet), d.cüz)
        << d.ayet.sure << ":" << d.ayet.ayet;
    EXPECT_EQ(GerçekYerler().BirimNo(Birim::Sayfa, d.ayet), d.sayfa)
        << d.ayet.sure << ":" << d.ayet.ayet;
  }
}

TEST(MushafYerleri, FourteenSajdasAndNotTheSecondOfHac) {
  const MushafYerleri& yerler = GerçekYerler();
  EXPECT_TRUE(yerler.SecdeMi({7, 206}));
  EXPECT_TRUE(yerler.SecdeMi({22, 18}));
  EXPECT_TRUE(yerler.SecdeMi({96, 19}));
  EXPECT_FALSE(yerler.SecdeMi({22, 77}));
  EXPECT_FALSE(yerler.SecdeMi({7, 205}));
  int sayı = 0;
  // Each true result adds 1, so a scan of all positions must count 14.
  for (int sıra = 0; sıra < yerler.ToplamAyet(); ++sıra) sayı += yerler.SecdeMi(yerler.Ayet(sıra));
  EXPECT_EQ(sayı, 14);
}

// Three suras of 3, 2 and 4 verses in two cüz; a sura the data lacks counts no verses.
TEST(MushafYerleri, UnitsAcrossSurasOnSmallLists) {
  // The arguments are the verse counts per sura, then the first verses of each cüz, of each page,
  // and the sajda verses. Positions 0-2 are sura 1, 3-4 sura 2 and 5-8 sura 4, so position 5 is
  // 4:1. Cüz 1 ends at 2:1, the verse before cüz 2 starts, and cüz 2 runs to the last verse, 4:4.
  const MushafYerleri yerler({3, 2, 0, 4}, {{1, 1}, {2, 2}}, {{1, 1}, {1, 3}, {4, 1}}, {{4, 2}});
  EXPECT_EQ(yerler.Aralık(Birim::Cüz, 1), (BirimAralığı{{1, 1}, {2, 1}}));
  EXPECT_EQ(yerler.Aralık(Birim::Cüz, 2), (BirimAralığı{{2, 2}, {4, 4}}));
  EXPECT_EQ(yerler.Aralık(Birim::Sayfa, 2), (BirimAralığı{{1, 3}, {2, 2}}));
  EXPECT_EQ(yerler.Ayet(5), (AyetYeri{4, 1}));
  EXPECT_EQ(yerler.BirimNo(Birim::Sayfa, {4, 1}), 3);
  // Sura 3 has no verses, so 3:1 lies in no cüz.
  EXPECT_EQ(yerler.BirimNo(Birim::Cüz, {3, 1}), 0);
  EXPECT_TRUE(yerler.SecdeMi({4, 2}));
  EXPECT_FALSE(yerler.SecdeMi({4, 1}));
}

// A data file built without the Mushaf's units still knows its suras.
TEST(MushafYerleri, SmallDataWithoutUnits) {
  // Two suras, of two and three verses.
  KüçükVeri veri({{1, 1, "bir", "one"},
                  {1, 2, "iki", "two"},
                  {2, 1, "tek", "one"},
                  {2, 2, "çift", "two"},
                  {2, 3, "üç", "three"}});
  // MushafYerleriniOku runs between opening and closing the connection.
  BağlantıyıAç(veri.klasör(), veri.kimlik());
  const MushafYerleri yerler = MushafYerleriniOku();
  BağlantıyıKapat(EtkinKimlik());
  EXPECT_FALSE(yerler.birimlerVar());
  EXPECT_EQ(yerler.BirimSayısı(Birim::Cüz), 0);
  EXPECT_EQ(yerler.Aralık(Birim::Sayfa, 1), std::nullopt);
  EXPECT_EQ(yerler.BirimNo(Birim::Cüz, {1, 1}), 0);
  // Sura ranges come from the verses alone: sura 2 runs from 2:1 to 2:3, and there are five verses
  // in all.
  EXPECT_EQ(yerler.Aralık(Birim::Sure, 2), (BirimAralığı{{2, 1}, {2, 3}}));
  EXPECT_EQ(yerler.ToplamAyet(), 5);
}

}  // namespace
