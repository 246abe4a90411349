/*
 * Tests the Quran measures and the hatim progress texts. It walks every cüz's page range to check
 * that they cover pages 1 to SayfaSayısı in order. It compares SureninAyetSayısı with verse counts
 * read through SQLite from the built data file. Finally it checks the progress and today's-share
 * texts for a Hatim built in memory, with cüz and page marks dated relative to Başlangıç.
 */
#include "hatim_ilerlemesi.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <QFile>

#include "kuran_olculeri.h"
#include "veri_kopyasi.h"

namespace {

// Start date from which every hatim and goal in these tests is counted.
const QDate Başlangıç(2026, 2, 18);

TEST(KuranÖlçüleri, CüzlerSayfalarıBoşlukveÖrtüşmeOlmadanKaplar) {
  int sonraki = 1;
  // sonraki is the page where the next cüz must begin; every page of a cüz must map back to it, so
  // after the last cüz sonraki stands one past SayfaSayısı.
  for (int c = 1; c <= CüzSayısı; ++c) {
    const auto [ilk, son] = CüzünSayfaları(c);
    EXPECT_EQ(ilk, sonraki) << c;
    for (int s = ilk; s <= son; ++s) EXPECT_EQ(SayfanınCüzü(s), c) << s;
    sonraki = son + 1;
  }
  EXPECT_EQ(sonraki, SayfaSayısı + 1);
  EXPECT_EQ(CüzünSayfaları(2), std::pair(22, 41));
  // Sura 2 has 286 verses; sura 115 and verse 0 lie outside.
  EXPECT_TRUE(KurandaMı(2, 286));
  EXPECT_FALSE(KurandaMı(2, 287));
  EXPECT_FALSE(KurandaMı(115, 1));
  EXPECT_FALSE(KurandaMı(1, 0));
}

// The table the import checks against is the built data's own.
TEST(KuranÖlçüleri, AyetSayılarıVeriDosyasınınkilerle) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open_v2(QFile::encodeName(VeriKlasörü() + "Zedoz.mde").constData(), &db,
                            SQLITE_OPEN_READONLY, nullptr),
            SQLITE_OK);
  sqlite3_stmt* deyim = nullptr;
  // Counts rows per sura number; the loop also checks that the numbers run 1, 2, 3 without a gap.
  sqlite3_prepare_v2(db,
                     "SELECT KurandakiSirasi, count(*) FROM AyetMetinleriTablosu "
                     "GROUP BY KurandakiSirasi ORDER BY KurandakiSirasi",
                     -1, &deyim, nullptr);
  int sure = 0;
  while (sqlite3_step(deyim) == SQLITE_ROW) {
    ++sure;
    EXPECT_EQ(sqlite3_column_int(deyim, 0), sure);
    EXPECT_EQ(SureninAyetSayısı(sure), sqlite3_column_int(deyim, 1)) << sure;
  }
  sqlite3_finalize(deyim);
  sqlite3_close(db);
  // The number of suras seen must equal SureSayısı.
  EXPECT_EQ(sure, SureSayısı);
}

TEST(Hatimİlerlemesi, CüzVeSayfaİşaretleriBirbiriniSayar) {
  Hatim h{0, Başlangıç, {}, {}, {}, {}};
  for (int c = 1; c <= 11; ++c) h.okunanCüzler.insert(c, Başlangıç);
  // Cüz 12 read page by page; and some of 13.
  for (int s = 222; s <= 241; ++s) h.okunanSayfalar.insert(s, Başlangıç);
  // Pages 222 to 241 make up cüz 12, so it counts as read: 12 cüz. Pages are 221 for cüz 1 to 11,
  // plus 20, plus 7, giving 248.
  for (int s = 242; s <= 248; ++s) h.okunanSayfalar.insert(s, Başlangıç);
  // A page of a cüz already marked does not count twice.
  h.okunanSayfalar.insert(5, Başlangıç);
  EXPECT_EQ(İlerlemeMetni(h), QStringLiteral("Hatim: 12 / 30 cüz · 248 / 604 sayfa"));
  EXPECT_FALSE(HatimBittiMi(h));
}

struct GünDurumu {
  const char* ad;
  int hedefGünü;    // days after the start; -1: no goal
  int bugün;        // days after the start
  int okunan;       // cüz 1..okunan marked read, on the day before today
  int bugünOkunan;  // then as many more marked today
  const char* beklenen;
};
void PrintTo(const GünDurumu& d, std::ostream* os) { *os << d.ad; }

class BugününPayı : public ::testing::TestWithParam<GünDurumu> {};

TEST_P(BugününPayı, HedefeKalanGünlereBölünür) {
  const GünDurumu& d = GetParam();
  Hatim h{0, Başlangıç, {}, {}, {}, {}};
  if (d.hedefGünü >= 0) h.hedef = Başlangıç.addDays(d.hedefGünü);
  const QDate bugün = Başlangıç.addDays(d.bugün);
  for (int c = 1; c <= d.okunan; ++c) h.okunanCüzler.insert(c, bugün.addDays(-1));
  // Cüz read before today are dated yesterday and those read today are dated today, so the share
  // can tell them apart.
  for (int c = d.okunan + 1; c <= d.okunan + d.bugünOkunan; ++c) h.okunanCüzler.insert(c, bugün);
  EXPECT_EQ(BugünMetni(h, bugün), QString::fromUtf8(d.beklenen));
}

// The expected texts fit the cüz left at the start of today spread over the days to the goal,
// today included. With 17 left over days 13 to 29, 17 days, that is one cüz a day. With 19 left
// over 17 days it rounds up to two. Past the goal, all that is left is due; with no goal or
// nothing left, the text is empty.
INSTANTIATE_TEST_SUITE_P(
    Durumlar, BugününPayı,
    ::testing::Values(GünDurumu{"RamazandaGundeBirCuz", 29, 13, 13, 0, "Bugün: 14. cüz"},
                      GünDurumu{"BugunOkunanPayiDegistirmez", 29, 13, 13, 1, "Bugün: 14. cüz"},
                      GünDurumu{"GeridekalanIkiCuzOkur", 29, 13, 11, 0, "Bugün: 12., 13. cüz"},
                      GünDurumu{"OndeOlanBirCuzOkur", 29, 13, 16, 0, "Bugün: 17. cüz"},
                      GünDurumu{"HedefGectiyseHepsi", 2, 5, 27, 0, "Bugün: 28., 29., 30. cüz"},
                      GünDurumu{"HedefYoksaPayYok", -1, 3, 2, 0, ""},
                      GünDurumu{"HepsiOkunduysaPayYok", 29, 29, 30, 0, ""}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
