/*
 * Exercises the settings store: where its INI file lives, defaults taken from the definition
 * table, how stored text is read as a number, batched writes through AyarYazımı, deletion, and a
 * full disk. Every test clears the store before and after it runs. Dosyadaki reads the file
 * through a separate QSettings, so checks see only what reached the disk. The full-disk case runs
 * in a forked child with its own mount namespace and reports its finding through its exit code.
 */
#include "ayar_deposu.h"

#include <gtest/gtest.h>

#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

#include "guvenli_yazim.h"
#include "mesaj_kutusu.h"

namespace {

class AyarDeposuTesti : public ::testing::Test {
 protected:
  // Clearing on both sides keeps one test's saved values from showing up in the next.
  void SetUp() override { AyarlarıSil(); }
  void TearDown() override { AyarlarıSil(); }

  // The file as another program would read it.
  static QVariant Dosyadaki(const QString& anahtar) {
    // A fresh QSettings on the file sees only saved values, never what the store holds unsaved.
    QSettings dosya(AyarDosyası(), QSettings::IniFormat);
    return dosya.value(anahtar);
  }
};

TEST_F(AyarDeposuTesti, DeponunYeriTestKlasöründeVeAdıPirimtelSelvaran) {
  const QString test = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  // The file must sit under Qt's generic config location, at Pirimtel/Selvaran.ini.
  EXPECT_TRUE(AyarDosyası().startsWith(test)) << AyarDosyası().toStdString();
  EXPECT_TRUE(AyarDosyası().endsWith("Pirimtel/Selvaran.ini")) << AyarDosyası().toStdString();
}

struct VarsayılanDurumu {
  Ayar ayar;
  const char* anahtar;
  int varsayılan;
};

class VarsayılanTesti : public AyarDeposuTesti,
                        public ::testing::WithParamInterface<VarsayılanDurumu> {};

TEST_P(VarsayılanTesti, BoşDepoTablonunVarsayılanınıVerir) {
  EXPECT_STREQ(Tanım(GetParam().ayar).anahtar, GetParam().anahtar);
  // An empty store has no text for the key, so TamSayıOku falls back to the table's default.
  EXPECT_FALSE(AyarMetni(GetParam().ayar).has_value());
  EXPECT_EQ(TamSayıOku(GetParam().ayar), GetParam().varsayılan);
}

INSTANTIATE_TEST_SUITE_P(Anahtarlar, VarsayılanTesti,
                         ::testing::Values(VarsayılanDurumu{Ayar::SıralamaSeç, "Siralama Sec", 1},
                                           VarsayılanDurumu{Ayar::SonSure, "Son Sure", 0},
                                           VarsayılanDurumu{Ayar::SonAyet, "Son Ayet", 0},
                                           VarsayılanDurumu{Ayar::YazıBoyutu, "Yazi Boyutu", 2},
                                           VarsayılanDurumu{Ayar::ZeminRengi, "Zemin Rengi", 0}));

TEST_F(AyarDeposuTesti, AnahtarAdlarıTürkçeHarfsiz) {
  EXPECT_STREQ(Tanım(Ayar::Sol).anahtar, "Sol");
  EXPECT_STREQ(Tanım(Ayar::Ust).anahtar, "Ust");
  EXPECT_STREQ(Tanım(Ayar::YazıTipi).anahtar, "Yazi Tipi");
}

TEST_F(AyarDeposuTesti, YazılanDeğerMetinOlarakAyarlarBölümündeDurur) {
  // The number 1234.0 is stored as the text "1234", with no fractional part, under the Ayarlar
  // group.
  AyarıYaz(Ayar::Sol, 1234.0);
  AyarıYaz(Ayar::YazıTipi, QStringLiteral("DejaVu Şans"));
  ASSERT_TRUE(AyarlarıKaydet());
  EXPECT_EQ(Dosyadaki("Ayarlar/Sol").toString(), "1234");
  EXPECT_EQ(Dosyadaki("Ayarlar/Yazi Tipi").toString(), QStringLiteral("DejaVu Şans"));
  EXPECT_EQ(SayıOku(Ayar::Sol, -1), 1234);
  EXPECT_EQ(MetinOku(Ayar::YazıTipi, "x"), QStringLiteral("DejaVu Şans"));
}

struct OkumaDurumu {
  const char* saklanan;
  int beklenen;
};

class BoyutOkumaTesti : public AyarDeposuTesti,
                        public ::testing::WithParamInterface<OkumaDurumu> {};

// The size index: the leading number, half to even, and anything outside 0..4 as absent.
TEST_P(BoyutOkumaTesti, SaklananMetinSayıOlarakOkunur) {
  AyarıYaz(Ayar::YazıBoyutu, QString::fromUtf8(GetParam().saklanan));
  EXPECT_EQ(TamSayıOku(Ayar::YazıBoyutu), GetParam().beklenen);
}

// Worked cases: "  3" reads as 3 despite the leading spaces. "3.5 punto" takes the leading 3.5 and
// rounds half to even, giving 4, and "0.5" rounds to 0. "büyük" has no leading number and reads as
// 0. "9", "-1" and "70000" fall outside 0..4, so they count as absent and give the default 2.
INSTANTIATE_TEST_SUITE_P(Metinler, BoyutOkumaTesti,
                         ::testing::Values(OkumaDurumu{"4", 4}, OkumaDurumu{"  3", 3},
                                           OkumaDurumu{"0.5", 0}, OkumaDurumu{"3.5 punto", 4},
                                           OkumaDurumu{"büyük", 0}, OkumaDurumu{"9", 2},
                                           OkumaDurumu{"-1", 2}, OkumaDurumu{"70000", 2}));

// The file is replaced as a whole at each writing, so its identity tells how often it was.
TEST_F(AyarDeposuTesti, TopluYazımDosyayıBirKezYazarHerDeğeriTutar) {
  ASSERT_TRUE(AyarlarıKaydet());
  AyarıYaz(Ayar::Sol, 1.0);
  // Replacing the file gives it a new inode, so an unchanged inode means nothing was written. The
  // lambda returns 0 when the file is missing.
  const auto düğüm = [] {
    struct stat bilgi {};
    return ::stat(QFile::encodeName(AyarDosyası()).constData(), &bilgi) == 0 ? bilgi.st_ino : 0;
  };
  const ino_t önce = düğüm();
  ASSERT_NE(önce, 0u);
  {
    // While a batch is open, writes stay out of the file until AyarlarıKaydet is called or the
    // outermost AyarYazımı ends.
    const AyarYazımı toplu;
    AyarıYaz(Ayar::Sol, 120.0);
    AyarıYaz(Ayar::Ust, 240.0);
    {
      const AyarYazımı iç;  // nested: the outer one still writes
      AyarıYaz(Ayar::SonSure, 3.0);
    }
    AyarıYaz(Ayar::SonAyet, 4.0);
    EXPECT_EQ(düğüm(), önce) << "nothing written before the batch is saved";
    EXPECT_EQ(SayıOku(Ayar::SonSure, -1), 3) << "reads see the batch";
    ASSERT_TRUE(AyarlarıKaydet());
    const ino_t kaydedilen = düğüm();
    // The save inside the batch replaces the file.
    EXPECT_NE(kaydedilen, önce);
    // This write comes after the save but is still inside the batch, so the file stays as saved
    // until the batch ends.
    AyarıYaz(Ayar::SıralamaSeç, 2.0);
    EXPECT_EQ(düğüm(), kaydedilen);
  }
  // What came after the saving is written when the batch goes.
  const struct {
    const char* anahtar;
    const char* değer;
  } beklenen[] = {{"Ayarlar/Sol", "120"},
                  {"Ayarlar/Ust", "240"},
                  {"Ayarlar/Son Sure", "3"},
                  {"Ayarlar/Son Ayet", "4"},
                  {"Ayarlar/Siralama Sec", "2"}};
  // Once the batch ends, the file must hold both the values saved inside it and the one written
  // after the save.
  for (const auto& b : beklenen) EXPECT_EQ(Dosyadaki(b.anahtar).toString(), b.değer) << b.anahtar;
}

TEST_F(AyarDeposuTesti, SilmekHerDeğeriKaldırır) {
  AyarıYaz(Ayar::SonSure, 5.0);
  AyarlarıSil();
  EXPECT_FALSE(AyarMetni(Ayar::SonSure).has_value());
  EXPECT_FALSE(Dosyadaki("Ayarlar/Son Sure").isValid());
}

// In a child of its own mount namespace the settings folder is a full tmpfs: every change fails,
// the earlier file stays byte for byte, reads still see the changes, and the reader is told once.
// The child's exit code says what it found.
enum DoluDiskBulgusu {
  Doğru = 0,
  Kurulmadı,
  Kaydedildi,
  DosyaDeğişti,
  OkunmadıKayboldu,
  MesajSayısı
};

// The child does all the work, so the private mount and the full tmpfs never touch the test
// process. The parent returns the child's exit code, or -1 when the child did not exit normally.
int DoluDiskteAyarYaz() {
  const QString klasör = QFileInfo(AyarDosyası()).absolutePath();
  QDir().mkpath(klasör);
  const pid_t çocuk = ::fork();
  if (çocuk == 0) {
    // unshare gives the child its own mount namespace. Remounting / as recursively private keeps
    // the tmpfs from spreading outside it. A 64 KiB tmpfs then covers the settings folder. If any
    // step fails, the child exits with Kurulmadı.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", QFile::encodeName(klasör).constData(), "tmpfs", 0, "size=64k") != 0)
      ::_exit(Kurulmadı);
    // A known file with Son Sure set to 17 is written before the disk fills, so the test can check
    // it stays byte for byte.
    const QByteArray eski = "[Ayarlar]\nSon%20Sure=\"17\"\n";
    if (!DosyayıGüvenleYaz(AyarDosyası(), eski).tamamMı()) ::_exit(Kurulmadı);
    QFile dolgu(klasör + "/.dolgu");
    if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ::_exit(Kurulmadı);
    // Unbuffered 4 KiB blocks are written until one comes up short, which leaves the tmpfs full.
    while (dolgu.write(QByteArray(4096, 'd')) == 4096) {
    }
    int mesajlar = 0;
    // Only the disk-full message is counted, and each message is answered Tamam so nothing waits
    // on a user.
    MesajGöstericisiniDeğiştir([&](const Mesaj& m) {
      if (m.metin == QStringLiteral("Ayarlar kaydedilemedi: disk dolu")) ++mesajlar;
      return MesajYanıtı::Tamam;
    });
    // Two plain writes and one batched write are made, all on the full disk. Over these writes and
    // the save, the warning must appear exactly once.
    AyarıYaz(Ayar::SonSure, 3.0);
    AyarıYaz(Ayar::SonAyet, 4.0);
    {
      const AyarYazımı toplu;
      AyarıYaz(Ayar::YazıBoyutu, 1.0);
    }
    // Saving must fail, because the disk is full; success exits with Kaydedildi.
    if (AyarlarıKaydet()) ::_exit(Kaydedildi);
    QFile dosya(AyarDosyası());
    if (!dosya.open(QIODevice::ReadOnly) || dosya.readAll() != eski) ::_exit(DosyaDeğişti);
    // Even though writing failed, reads must still return the new values: Son Sure 3 and Yazı
    // Boyutu 1.
    if (SayıOku(Ayar::SonSure, -1) != 3 || SayıOku(Ayar::YazıBoyutu, -1) != 1)
      ::_exit(OkunmadıKayboldu);
    ::_exit(mesajlar == 1 ? Doğru : MesajSayısı);
  }
  int durum = 0;
  if (::waitpid(çocuk, &durum, 0) != çocuk || !WIFEXITED(durum)) return -1;
  return WEXITSTATUS(durum);
}

TEST_F(AyarDeposuTesti, DoluDiskteEskiDosyaKalırBirKezSöylenir) {
  // Making a private mount namespace needs root, so the test is skipped for other users.
  if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
  EXPECT_EQ(DoluDiskteAyarYaz(), Doğru);
}

}  // namespace
