#include "okuyucu_deposu.h"

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QTemporaryDir>

#include "depo_acilisi.h"
#include "hatim_ilerlemesi.h"
#include "okuyucu_fiksturu.h"

namespace {

// Fixed UTC time, so the timestamps read back compare equal to those written.
const QDateTime Zaman(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);

// Returns the permission bits including setuid, setgid and sticky (mask 07777), or -1 when stat
// fails, as for a missing file.
int Kip(const QString& yol) {
  struct stat durum {};
  return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? (durum.st_mode & 07777) : -1;
}

// Opens its own read-only connection, so it sees only what another process would see. It returns
// the first column of the first row, or an empty string if there is no row.
QString Pragma(const QString& yol, const char* pragma) {
  sqlite3* db = nullptr;
  sqlite3_open_v2(QFile::encodeName(yol).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
  sqlite3_stmt* deyim = nullptr;
  sqlite3_prepare_v2(db, pragma, -1, &deyim, nullptr);
  QString değer;
  if (sqlite3_step(deyim) == SQLITE_ROW)
    değer = QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(deyim, 0)));
  sqlite3_finalize(deyim);
  sqlite3_close(db);
  return değer;
}

TEST(OkuyucuDeposu, YeniDepoSahibineÖzelWalKipindeVeKlasörüSahibine) {
  QTemporaryDir kök;
  // The nested folders do not exist yet; the open has to create them.
  const QString yol = kök.filePath(QStringLiteral("Pirimtel/Selvaran/okuyucu.sqlite"));
  {
    DepoAçılışı açılış = OkuyucuDeposunuAç(yol, Zaman);
    ASSERT_TRUE(açılış.depo);
    EXPECT_TRUE(açılış.mesaj.isEmpty()) << açılış.mesaj.toStdString();
    açılış.depo->YerİmiEkle({2, 255, {}, Zaman});
    EXPECT_EQ(Kip(yol + "-wal"), 0600);
    EXPECT_EQ(Kip(yol + "-shm"), 0600);
    // Every change is in the file when it returns: another connection sees it at once.
    EXPECT_EQ(Pragma(yol, "SELECT count(*) FROM yer_imleri"), "1");
    EXPECT_EQ(Pragma(yol, "PRAGMA journal_mode"), "wal");
  }
  EXPECT_EQ(Kip(yol), 0600);
  // The folder the open created is owner-only too.
  EXPECT_EQ(Kip(kök.filePath(QStringLiteral("Pirimtel/Selvaran"))), 0700);
  // user_version 2 marks the current schema.
  EXPECT_EQ(Pragma(yol, "PRAGMA user_version"), "2");
}

// The window keeps its list of bookmarks by the same change it asks of the store, without
// reading the store again: after each change the list is the store's own, order included.
TEST(OkuyucuDeposu, YerindeDeğişenListeDeponunOkuduğunaEşit) {
  QTemporaryDir kök;
  OkuyucuDeposu depo(kök.filePath(QStringLiteral("okuyucu.sqlite")));
  QList<Yerİmi> liste;
  struct Adım {
    bool ekle;
    int sure, ayet;
    const char* ad;
  };
  // Into an empty list, before the first, after the last, between, on a verse already marked
  // (replaced), the same verse number in another sura, and out again, the missing one too.
  const Adım adımlar[] = {
      {true, 18, 10, "a"}, {true, 2, 255, "b"}, {true, 114, 6, "c"}, {true, 18, 9, "d"},
      {true, 18, 11, "e"}, {true, 18, 10, "f"}, {true, 3, 10, ""},   {false, 18, 10, ""},
      {false, 1, 1, ""},   {false, 114, 6, ""}, {true, 1, 1, "g"},   {false, 2, 255, ""},
  };
  for (const Adım& a : adımlar) {
    if (a.ekle) {
      // The time grows with the list's size, so each added bookmark gets a different time.
      const Yerİmi y{a.sure, a.ayet, QString::fromUtf8(a.ad), Zaman.addSecs(liste.size())};
      depo.YerİmiEkle(y);
      // KuranSırasınaKoy puts y at its Quran-order place, replacing the entry for the same verse;
      // the assert after each step compares this list with the store's.
      KuranSırasınaKoy(liste, y);
    } else {
      depo.YerİminiSil(a.sure, a.ayet);
      // Removing 1:1 before it exists checks that both the store and the list leave a missing item
      // alone.
      KuranSırasındanÇıkar(liste, a.sure, a.ayet);
    }
    ASSERT_EQ(liste, depo.YerİmleriniOku()) << a.sure << ":" << a.ayet << " " << a.ad;
  }
  // Left are 1:1, 3:10, 18:9 and 18:11; 18:10, 114:6 and 2:255 were removed.
  EXPECT_EQ(liste.size(), 4);
  // The same for notes.
  QList<AyetNotu> notlar;
  // Note 5:3 is written twice, so the second replaces the first and two notes remain.
  for (const auto& [sure, ayet] : {std::pair(5, 3), std::pair(2, 7), std::pair(5, 3)}) {
    const AyetNotu n{sure, ayet, QStringLiteral("not %1").arg(notlar.size()), Zaman};
    depo.NotuYaz(n);
    KuranSırasınaKoy(notlar, n);
    ASSERT_EQ(notlar, depo.NotlarıOku());
  }
}

TEST(OkuyucuDeposu, YerİmleriNotlarVeYerKalıcıVeKuranSırasında) {
  QTemporaryDir kök;
  const QString yol = kök.filePath(QStringLiteral("okuyucu.sqlite"));
  {
    OkuyucuDeposu depo(yol);
    depo.YerİmiEkle({18, 10, QStringLiteral("Kehf"), Zaman});
    depo.YerİmiEkle({2, 255, {}, Zaman.addSecs(60)});
    depo.YerİmiEkle({2, 7, QStringLiteral("silinecek"), Zaman});
    // Renaming keeps the bookmark's time (Zaman plus 60 seconds) as checked below.
    depo.YerİminiAdlandır(2, 255, QStringLiteral("Âyetü'l-Kürsî"));
    depo.YerİminiSil(2, 7);
    depo.NotuYaz({36, 1, QStringLiteral("birinci satır\nikinci satır"), Zaman});
    depo.NotuYaz({1, 1, QStringLiteral("boşalacak"), Zaman});
    depo.NotuYaz({1, 1, QStringLiteral("  \n"), Zaman});  // an empty text removes it
    depo.YeriYaz({Birim::Cüz, 3, 2, 253});
  }
  OkuyucuDeposu depo(yol);
  // 2:255 comes before 18:10 although it was added later: the order is the Quran's.
  EXPECT_EQ(depo.YerİmleriniOku(),
            (QList<Yerİmi>{{2, 255, QStringLiteral("Âyetü'l-Kürsî"), Zaman.addSecs(60)},
                           {18, 10, QStringLiteral("Kehf"), Zaman}}));
  EXPECT_EQ(depo.NotlarıOku(),
            (QList<AyetNotu>{{36, 1, QStringLiteral("birinci satır\nikinci satır"), Zaman}}));
  EXPECT_EQ(depo.YeriOku(), (OkumaYeri{Birim::Cüz, 3, 2, 253}));
  // The deleted bookmark is not found.
  EXPECT_FALSE(depo.YerİmiBul(2, 7));
}

TEST(OkuyucuDeposu, HatimSonSayfaOkununcaBiterVeİşaretKalkıncaSürer) {
  QTemporaryDir kök;
  OkuyucuDeposu depo(kök.filePath(QStringLiteral("okuyucu.sqlite")));
  const QDate gün(2026, 3, 1);
  const qint64 kimlik = depo.HatimBaşlat(gün, gün.addDays(29));
  for (int c = 1; c <= 29; ++c) depo.Okundu(kimlik, HatimParçası::Cüz, c, gün.addDays(c - 1));
  // Cüz 30 spans pages 582 to 604; all but the last page are marked, so the hatim is not finished
  // yet.
  const auto [ilk, son] = std::pair{582, 604};
  for (int s = ilk; s < son; ++s) depo.Okundu(kimlik, HatimParçası::Sayfa, s, gün.addDays(29));
  EXPECT_FALSE(depo.HatimleriOku().first().bitiş);
  // The last page completes it; bitiş takes the date of the mark that did so, day 30.
  depo.Okundu(kimlik, HatimParçası::Sayfa, son, gün.addDays(30));
  Hatim h = depo.HatimleriOku().first();
  EXPECT_EQ(h.bitiş, gün.addDays(30));
  EXPECT_EQ(İlerlemeMetni(h), QStringLiteral("Hatim: 30 / 30 cüz · 604 / 604 sayfa"));
  EXPECT_EQ(SüregelenHatim(depo.HatimleriOku()), nullptr);
  // Passing false removes cüz 5's mark: the hatim is open again and 20 pages drop from 604 to 584.
  depo.Okundu(kimlik, HatimParçası::Cüz, 5, gün, false);
  h = depo.HatimleriOku().first();
  EXPECT_FALSE(h.bitiş);
  EXPECT_EQ(İlerlemeMetni(h), QStringLiteral("Hatim: 29 / 30 cüz · 584 / 604 sayfa"));
  depo.HatmiSil(kimlik);
  EXPECT_TRUE(depo.HatimleriOku().isEmpty());
  // Deleting a hatim removes its marks from hatim_okunanlar too.
  EXPECT_EQ(Pragma(depo.Yol(), "SELECT count(*) FROM hatim_okunanlar"), "0");
}

// Each earlier version's file opens with everything in it, brought to this version; this
// version's file opens unchanged.
TEST(OkuyucuDeposu, HerEskiSürümdenGüncellenirVeriKaybolmaz) {
  QTemporaryDir kök;
  const QString v1 = kök.filePath(QStringLiteral("v1.sqlite"));
  // Builds a version 1 file from the fixture's SQL text, with no store in between.
  FikstürdenKur(QStringLiteral("okuyucu_v1.sql"), v1);
  {
    OkuyucuDeposu depo(v1);
    EXPECT_EQ(depo.Sürüm(), 2);
    EXPECT_FALSE(depo.SaltOkunur());
    const QDateTime t1(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC);
    const QDateTime t2(QDate(2026, 3, 2), QTime(9, 30), Qt::UTC);
    EXPECT_EQ(depo.YerİmleriniOku(),
              (QList<Yerİmi>{{1, 1, {}, t2}, {2, 255, QStringLiteral("Âyetü'l-Kürsî"), t1}}));
    ASSERT_EQ(depo.NotlarıOku().size(), 1);
    EXPECT_EQ(depo.NotlarıOku()[0].metin, QStringLiteral("Ashab-ı Kehf.\nİkinci satır."));
    EXPECT_EQ(depo.YeriOku(), (OkumaYeri{Birim::Sure, 36, 36, 12}));
    // The new tables work.
    const qint64 h = depo.HatimBaşlat(QDate(2026, 3, 1), std::nullopt);
    depo.Okundu(h, HatimParçası::Cüz, 1, QDate(2026, 3, 1));
    EXPECT_EQ(depo.HatimleriOku()[0].okunanCüzler.size(), 1);
  }
  // The upgrade is written to the file itself.
  EXPECT_EQ(Pragma(v1, "PRAGMA user_version"), "2");

  const QString v2 = kök.filePath(QStringLiteral("v2.sqlite"));
  FikstürdenKur(QStringLiteral("okuyucu_v2.sql"), v2);
  OkuyucuDeposu depo(v2);
  EXPECT_EQ(depo.YeriOku(), (OkumaYeri{Birim::Cüz, 2, 2, 142}));
  ASSERT_EQ(depo.HatimleriOku().size(), 1);
  const Hatim hatim = depo.HatimleriOku()[0];
  EXPECT_EQ(hatim.hedef, QDate(2026, 3, 30));
  EXPECT_EQ(İlerlemeMetni(hatim), QStringLiteral("Hatim: 1 / 30 cüz · 22 / 604 sayfa"));
  EXPECT_EQ(depo.YerİmleriniOku().size(), 1);
  EXPECT_EQ(depo.NotlarıOku()[0].metin, QStringLiteral("Bakara'nın sonu"));
}

TEST(OkuyucuDeposu, DahaYeniSürümünDosyasıYalnızcaOkunurVeHiçDeğişmez) {
  QTemporaryDir kök;
  const QString yol = kök.filePath(QStringLiteral("okuyucu.sqlite"));
  FikstürdenKur(QStringLiteral("okuyucu_v2.sql"), yol);
  // Adds a table the store does not know and raises user_version to 7, past the store's 2.
  DoğrudanÇalıştır(yol, "CREATE TABLE gelecekte(x); PRAGMA user_version = 7;");
  const QByteArray önce = Baytlar(yol);
  {
    DepoAçılışı açılış = OkuyucuDeposunuAç(yol, Zaman);
    ASSERT_TRUE(açılış.depo);
    EXPECT_TRUE(açılış.depo->SaltOkunur());
    EXPECT_TRUE(açılış.mesaj.contains(yol)) << açılış.mesaj.toStdString();
    EXPECT_TRUE(açılış.mesaj.contains(QStringLiteral("daha yeni"))) << açılış.mesaj.toStdString();
    EXPECT_EQ(açılış.depo->YerİmleriniOku().size(), 1);
    // The write must throw OkuyucuHatası of type SaltOkunur; ADD_FAILURE is reached only if
    // nothing is thrown.
    try {
      açılış.depo->YerİmiEkle({1, 1, {}, Zaman});
      ADD_FAILURE() << "a newer store was written";
    } catch (const OkuyucuHatası& h) {
      EXPECT_EQ(h.tür(), OkuyucuHatası::Tür::SaltOkunur);
    }
  }
  // Opening, reading and the refused write leave the file identical byte for byte.
  EXPECT_EQ(Baytlar(yol), önce);
  EXPECT_TRUE(Yedekler(yol).isEmpty()) << "nor is it backed up as if it were ours";
}

}  // namespace
