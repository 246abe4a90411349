/*
 * Checks how opening the reader's store handles a damaged file and how it keeps daily backups. The
 * main test fills a store and opens it a day early so one backup exists. It then damages the file
 * in one of four ways. Opening again must set the damaged file aside under a name built from the
 * time, start an empty working store, name both paths in its message, and restore the backup on
 * request. Two more tests check backup rotation over ten days and refuse a backup that is not a
 * database.
 */
#include "depo_acilisi.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <functional>

#include "okuyucu_fiksturu.h"

namespace {

// Fixed clock passed to every open, so the names of the set-aside file and of the backups can be
// predicted; its hour, minute and second appear as 070509 in the name expected below.
const QDateTime Şimdi(QDate(2026, 3, 10), QTime(7, 5, 9));

// A store of several pages, closed (its log folded in), with its bookmarks.
void DoluDepo(const QString& yol, int sayı) {
  OkuyucuDeposu depo(yol);
  OkuyucuVerisi veri;
  // Each note is padded with 200 characters, so 100 notes spread over many pages of the file and
  // the mid-file overwrite lands among them.
  for (int i = 1; i <= sayı; ++i)
    veri.notlar.append({2, i, QStringLiteral("Not %1: ").arg(i) + QString(200, u'ş'), Şimdi});
  veri.yerİmleri.append({2, 255, QStringLiteral("Kürsî"), Şimdi});
  depo.Birleştir(veri);
}

// One way of damaging the file: ad names the test instance, boz gets the file already opened
// read-write.
struct Bozulma {
  const char* ad;
  std::function<void(QFile&)> boz;
};
// Lets gtest print the parameter by its name instead of its raw bytes.
void PrintTo(const Bozulma& b, std::ostream* os) { *os << b.ad; }

class BozukDepo : public ::testing::TestWithParam<Bozulma> {};

TEST_P(BozukDepo, KenaraAlınırİkiDosyaAdlanırYeniDepoBaşlarYedekSunulur) {
  QTemporaryDir kök;
  const QString yol = kök.filePath(QStringLiteral("okuyucu.sqlite"));
  DoluDepo(yol, 100);
  // Yesterday's backup, made by a start of the program.
  {
    // Opening a day before Şimdi makes the backup for that day; the block ends this open before
    // the file is touched.
    DepoAçılışı dün = OkuyucuDeposunuAç(yol, Şimdi.addDays(-1));
    ASSERT_TRUE(dün.depo);
  }
  ASSERT_EQ(Yedekler(yol).size(), 1);
  const QByteArray sağlam = Baytlar(yol);
  {
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadWrite));
    GetParam().boz(dosya);
  }
  const QByteArray bozuk = Baytlar(yol);
  // A damage that left the bytes unchanged would let the open succeed without ever setting a file
  // aside, so the test stops here instead.
  ASSERT_NE(bozuk, sağlam);

  DepoAçılışı açılış = OkuyucuDeposunuAç(yol, Şimdi);
  ASSERT_TRUE(açılış.depo) << açılış.mesaj.toStdString();
  // The set-aside file sits next to the store: its base name, then -bozuk-, then Şimdi's date and
  // time.
  const QString kenar = kök.filePath(QStringLiteral("okuyucu-bozuk-2026-03-10-070509.sqlite"));
  EXPECT_EQ(açılış.kenaraAlınan, kenar);
  EXPECT_EQ(Baytlar(kenar), bozuk) << "the damaged file is kept as it was";
  EXPECT_TRUE(açılış.mesaj.contains(kenar)) << açılış.mesaj.toStdString();
  EXPECT_TRUE(açılış.mesaj.contains(yol)) << açılış.mesaj.toStdString();
  // The new store works.
  EXPECT_TRUE(açılış.depo->YerİmleriniOku().isEmpty());
  açılış.depo->YerİmiEkle({1, 1, {}, Şimdi});
  EXPECT_EQ(açılış.depo->YerİmleriniOku().size(), 1);

  // sonYedek is the backup made by the open a day earlier, the newest one.
  ASSERT_EQ(açılış.sonYedek, kök.filePath(QStringLiteral("okuyucu-yedek-2026-03-09.sqlite")));
  // After the restore the store holds DoluDepo's contents again, 100 notes and one bookmark named
  // Kürsî; the bookmark added at the fresh store is gone.
  ASSERT_TRUE(YedeğiGeriYükle(açılış, açılış.sonYedek));
  EXPECT_EQ(açılış.depo->NotlarıOku().size(), 100);
  EXPECT_EQ(açılış.depo->YerİmleriniOku().size(), 1);
  EXPECT_EQ(açılış.depo->YerİmleriniOku()[0].ad, QStringLiteral("Kürsî"));
}

// The four damages overwrite the middle, cut the file to a third, zero its start, or replace it
// with a line of text; the last lambda names each instance by ad.
INSTANTIATE_TEST_SUITE_P(Bozulmalar, BozukDepo,
                         ::testing::Values(Bozulma{"BaytlarUzerineYazilmis",
                                                   [](QFile& f) {
                                                     // Inside the pages that hold the notes, past
                                                     // the header.
                                                     f.seek(f.size() / 2);
                                                     // Overwrites 3000 bytes, starting at the middle of
                                                     // the file, with one repeated byte.
                                                     f.write(QByteArray(3000, '\xA5'));
                                                   }},
                                           Bozulma{"Kesilmis",
                                                   [](QFile& f) { f.resize(f.size() / 3); }},
                                           Bozulma{"BasliginUzerineYazilmis",
                                                   [](QFile& f) {
                                                     f.seek(0);
                                                     // 100 zero bytes from offset 0 cover the header at
                                                     // the start of the file.
                                                     f.write(QByteArray(100, '\0'));
                                                   }},
                                           Bozulma{"VeritabaniDegil",
                                                   [](QFile& f) {
                                                     // Empties the file first, so only the line of text
                                                     // remains.
                                                     f.resize(0);
                                                     f.write("Bu bir veritabanı değil.\n");
                                                   }}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Ten days with two opens each. Only the first open of a day makes a backup, and only the newest
// YedekSayısı backups remain. The list runs from newest (day 9 after Şimdi) to oldest kept (day
// 3).
TEST(GünlükYedek, GündeBirKezAlınırSonYedisiKalır) {
  QTemporaryDir kök;
  const QString yol = kök.filePath(QStringLiteral("okuyucu.sqlite"));
  for (int gün = 0; gün < 10; ++gün) {
    for (int açılış = 0; açılış < 2; ++açılış) {
      DepoAçılışı a = OkuyucuDeposunuAç(yol, Şimdi.addDays(gün));
      ASSERT_TRUE(a.depo);
      // Each open adds a bookmark at a verse no other open uses (gün*2+açılış+1), so the count in
      // a backup shows how many opens came before it.
      a.depo->YerİmiEkle({1, gün * 2 + açılış + 1, {}, Şimdi});
    }
  }
  const QStringList yedekler = Yedekler(yol);
  ASSERT_EQ(yedekler.size(), YedekSayısı);
  EXPECT_EQ(QFileInfo(yedekler.first()).fileName(), "okuyucu-yedek-2026-03-19.sqlite");
  EXPECT_EQ(QFileInfo(yedekler.last()).fileName(), "okuyucu-yedek-2026-03-13.sqlite");
  // The day's first start made it: it holds what was there before that start.
  OkuyucuDeposu son(yedekler.first());
  // Day 9's first open backed up before its own bookmark: 9 days times 2 opens gives 18.
  EXPECT_EQ(son.YerİmleriniOku().size(), 18);
  // Masks the group and other permission bits; all must be zero.
  EXPECT_EQ(QFile::permissions(yedekler.first()) & 0x0077, 0) << "owner-only";
  // No file ending in .yeni is left in the folder.
  EXPECT_TRUE(QDir(kök.path()).entryList({"*.yeni"}).isEmpty());
}

// A restore from a file that is not a database returns false, and the open store keeps its single
// bookmark.
TEST(GünlükYedek, BozukYedekGeriYüklenmezYeniDepoKalır) {
  QTemporaryDir kök;
  const QString yol = kök.filePath(QStringLiteral("okuyucu.sqlite"));
  DepoAçılışı açılış = OkuyucuDeposunuAç(yol, Şimdi);
  açılış.depo->YerİmiEkle({3, 3, {}, Şimdi});
  const QString yedek = kök.filePath(QStringLiteral("bozuk-yedek.sqlite"));
  QFile dosya(yedek);
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.write("değil");
  dosya.close();
  EXPECT_FALSE(YedeğiGeriYükle(açılış, yedek));
  ASSERT_TRUE(açılış.depo);
  EXPECT_EQ(açılış.depo->YerİmleriniOku().size(), 1);
}

}  // namespace
