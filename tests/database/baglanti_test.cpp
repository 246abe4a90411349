/*
 * Exercises BağlantıyıAç and BağlantıyıKapat against the Zedoz workgroup and Zedoz.mde in a fresh
 * VeriKopyası. Opening sets KuranVeritabanı and adds the account Inpzvpt once; closing removes it.
 * Other tests check that a leftover account is reused with its own password, that the account is
 * kept when the other accounts are only admin and Creator, that a query leaves Zedoz.mde's digest
 * unchanged, that a forked process gets DosyaKullanımda, and that each kind of damaged file or
 * credential maps to its own HataNo.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>

#include "baglanti.h"
#include "kucuk_veri.h"
#include "motor_yardimcisi.h"
#include "veri_kopyasi.h"

namespace {

class Bağlantı : public ::testing::Test {
 protected:
  // Runs after every test, failing ones included, so an open connection does not carry into the
  // next test.
  void TearDown() override { BağlantıyıKapat(EtkinKimlik()); }
  VeriKopyası veri;
  // Declared after veri, so veri is built before this reads its Zedoz.kimlik.
  Kimlik kimlik = KimlikOku(veri.yol("Zedoz.kimlik"));
};

}  // namespace

TEST_F(Bağlantı, ProgramHesabıBirKezEklenirVeÇıkıştaSilinir) {
  // The accounts present before opening, in the order HesapAdları returns them.
  const QStringList yerleşik{"admin", "Creator", "Engine"};
  ASSERT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), yerleşik);
  BağlantıyıAç(veri.klasör(), kimlik);
  ASSERT_NE(KuranVeritabanı, nullptr);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), yerleşik + QStringList{"Inpzvpt"});
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), yerleşik);
}

TEST_F(Bağlantı, BulunanHesapOlduğuGibiKullanılır) {
  // A leftover account (a killed session) is reused, not duplicated.
  BağlantıyıAç(veri.klasör(), kimlik);
  // Closing the workspace directly skips BağlantıyıKapat, leaving Inpzvpt in the workgroup as a
  // killed session would.
  KuranÇalışmaAlanı->Close();
  BağlantıyıAç(veri.klasör(), kimlik);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik).count("Inpzvpt"), 1);

  // Its password is not set again: an account made with another one cannot log on.
  BağlantıyıKapat(kimlik);
  Motor().SetSystemDB(veri.yol("Zedoz"));
  {
    auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
    // Recreates the account with a password of its own choosing. The reopen must fail with
    // GeçersizHesap, which proves that the existing account is used unchanged.
    alan->Users().Append(Hesap{kimlik.programHesabı, "1", "başka"});
  }
  EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }), HataNo::GeçersizHesap);
}

TEST_F(Bağlantı, ÜçHesaplaÇıkıştaSilinmez) {
  Motor().SetSystemDB(veri.yol("Zedoz"));
  // With Engine deleted, opening leaves just three accounts, and closing must keep Inpzvpt.
  Motor()
      .CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası)
      ->Users()
      .Delete("Engine");
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), (QStringList{"admin", "Creator", "Inpzvpt"}));
}

TEST_F(Bağlantı, VeritabanıDosyasıHiçDeğişmez) {
  const QByteArray önce = DosyaÖzeti(veri.yol("Zedoz.mde"));
  BağlantıyıAç(veri.klasör(), kimlik);
  KuranVeritabanı->OpenRecordset(
      "SELECT * FROM [AyetMetinleriTablosu] WHERE [AyetMetni-1] LIKE '*rahman*'");
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(DosyaÖzeti(veri.yol("Zedoz.mde")), önce);
}

TEST_F(Bağlantı, BaşkaBirSüreçVeritabanınıAçamaz) {
  BağlantıyıAç(veri.klasör(), kimlik);
  // The child tries to open the file while the parent holds it. _exit ends the child without
  // running the parent's copy of exit handlers and destructors. The status is 42 only for
  // DosyaKullanımda, 1 for any other MotorHatası, and 0 if the open succeeds.
  const pid_t çocuk = fork();
  if (çocuk == 0) {
    int kod = 0;
    try {
      Motor().SetSystemDB(veri.yol("Zedoz"));
      auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
      alan->OpenDatabase(veri.yol("Zedoz.mde"), true, true, ";PWD=" + kimlik.veritabanıParolası);
    } catch (const MotorHatası& hata) {
      kod = hata.numara() == HataNo::DosyaKullanımda ? 42 : 1;
    }
    _exit(kod);
  }
  int durum = 0;
  ASSERT_EQ(waitpid(çocuk, &durum, 0), çocuk);
  EXPECT_EQ(WEXITSTATUS(durum), 42);
}

TEST(BağlantıHataları, HerBozuklukAnlamlıBirNumaraVerir) {
  struct Durum {
    const char* ad;
    std::function<void(VeriKopyası&, Kimlik&)> boz;
    int numara;
  };
  // Cuts the file to 50 bytes. An ASSERT failure inside the lambda returns only from the lambda.
  auto kırp = [](const QString& yol) {
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::ReadWrite));
    dosya.resize(50);
  };
  auto çöpYaz = [](const QString& yol) {
    QFile dosya(yol);
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
    dosya.write(QByteArray(4096, 'x'));
  };
  const Durum durumlar[] = {
      {"yanlış veritabanı parolası", [](VeriKopyası&, Kimlik& k) { k.veritabanıParolası += "x"; },
       HataNo::GeçersizParola},
      {"yanlış yönetici parolası", [](VeriKopyası&, Kimlik& k) { k.yöneticiParolası += "x"; },
       HataNo::GeçersizHesap},
      {"kırpılmış veritabanı", [&](VeriKopyası& v, Kimlik&) { kırp(v.yol("Zedoz.mde")); },
       HataNo::TanınmayanBiçim},
      {"bozuk veritabanı", [&](VeriKopyası& v, Kimlik&) { çöpYaz(v.yol("Zedoz.mde")); },
       HataNo::TanınmayanBiçim},
      {"bozuk çalışma grubu", [&](VeriKopyası& v, Kimlik&) { çöpYaz(v.yol("Zedoz")); },
       HataNo::ÇalışmaGrubuAçılamadı},
      {"klasör olan çalışma grubu",
       [](VeriKopyası& v, Kimlik&) {
         QFile::remove(v.yol("Zedoz"));
         QDir().mkdir(v.yol("Zedoz"));
       },
       HataNo::ÇalışmaGrubuAçılamadı},
      {"eksik veritabanı", [](VeriKopyası& v, Kimlik&) { QFile::remove(v.yol("Zedoz.mde")); },
       HataNo::DosyaBulunamadı},
  };
  for (const auto& d : durumlar) {
    // Each damage case gets its own copy and credentials, so one case's damage cannot affect the
    // next.
    VeriKopyası veri;
    Kimlik kimlik = KimlikOku(veri.yol("Zedoz.kimlik"));
    d.boz(veri, kimlik);
    EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }), d.numara) << d.ad;
    // Runs after every attempt, whether or not the open succeeded.
    BağlantıyıKapat(kimlik);
  }
}
