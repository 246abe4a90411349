// Writing whole or not at all: a full disk leaves the earlier file as it was and says it was
// the disk; files of the wrong kind are told apart without opening them.

#include "guvenli_yazim.h"

#include <gtest/gtest.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <sched.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

// Returns a fixed marker when the file cannot be opened, so an unreadable file never compares
// equal to an empty expectation.
QByteArray Oku(const QString& yol) {
  QFile dosya(yol);
  return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray("<okunamadı>");
}

// Keeps only the permission bits; for example, a regular file of mode 0100640 gives 0640. Returns
// 0 when stat fails.
mode_t Kip(const QString& yol) {
  struct stat durum {};
  return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? durum.st_mode & 07777 : 0;
}

TEST(GüvenliYazım, YeniDosyaKipiyleEskiDosyaKendiKipiyleYazılırGeçiciKalmaz) {
  QTemporaryDir klasör;
  const QString yeni = klasör.filePath("yeni.ini");
  ASSERT_TRUE(DosyayıGüvenleYaz(yeni, "a=1\n", 0640).tamamMı());
  EXPECT_EQ(Oku(yeni), "a=1\n");
  EXPECT_EQ(Kip(yeni), 0640u);

  const QString eski = klasör.filePath("eski.ini");
  ASSERT_TRUE(DosyayıGüvenleYaz(eski, "önce", 0600).tamamMı());
  // 0604 differs from both the earlier and the requested 0600, so the mode checked after the
  // rewrite shows that the existing file's mode wins over the argument.
  ASSERT_EQ(::chmod(QFile::encodeName(eski).constData(), 0604), 0);
  ASSERT_TRUE(DosyayıGüvenleYaz(eski, QByteArray(10000, 'x'), 0600).tamamMı());
  EXPECT_EQ(Oku(eski), QByteArray(10000, 'x'));
  EXPECT_EQ(Kip(eski), 0604u);
  // Hidden files are listed as well, so any leftover temporary file beside the two targets fails
  // the test.
  EXPECT_EQ(QDir(klasör.path()).entryList(QDir::Files | QDir::Hidden),
            (QStringList{"eski.ini", "yeni.ini"}));
}

TEST(GüvenliYazım, YazılamayanKlasördeHataYerYokDeğil) {
  QTemporaryDir klasör;
  // The folder yok is never made, so the write cannot begin; this must be the general Hata with a
  // detail text, not YerYok.
  const QString yol = klasör.filePath("yok/ayar.ini");
  const YazımSonucu sonuç = DosyayıGüvenleYaz(yol, "x");
  EXPECT_EQ(sonuç.durum, YazımDurumu::Hata);
  EXPECT_FALSE(sonuç.ayrıntı.isEmpty());
  EXPECT_FALSE(QFile::exists(yol));
}

// In a child of its own mount namespace: a small tmpfs, an old file on it, the rest filled
// (leaving boşSayfa free pages), then the write.  The child's exit code says what it found.
enum Bulgu {
  // Each value is an exit code of the child in DoluDiskteYaz; Kurulmadı means the setup failed
  // before the write under test.
  Yazıldı = 0,
  EskisiKaldı = 1,
  BaşkaHata = 2,
  Bozuldu = 3,
  GeçiciKaldı = 4,
  Kurulmadı = 5
};

// Returns the child's Bulgu, or -1 if it could not be waited for or did not exit normally; the
// tmpfs covers klasör only inside the child's namespace.
int DoluDiskteYaz(int boşSayfa, const QByteArray& yeni) {
  QTemporaryDir klasör;
  const QByteArray bağlama = QFile::encodeName(klasör.path());
  const pid_t çocuk = ::fork();
  if (çocuk == 0) {
    // Making / private first keeps the tmpfs mount out of the parent's namespace; 64k is 16 pages
    // of 4096 bytes.
    if (::unshare(CLONE_NEWNS) != 0 ||
        ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
        ::mount("tmpfs", bağlama.constData(), "tmpfs", 0, "size=64k") != 0)
      ::_exit(Kurulmadı);
    const QString yol = klasör.filePath("Selvaran.ini");
    const QByteArray eski = "[Ayarlar]\nSon%20Sure=\"17\"\n";
    if (!DosyayıGüvenleYaz(yol, eski).tamamMı()) ::_exit(Kurulmadı);
    {
      QFile dolgu(klasör.filePath("dolgu"));
      if (!dolgu.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) ::_exit(Kurulmadı);
      const QByteArray sayfa(4096, 'd');
      // Unbuffered one-page writes go straight to the file until one comes back short, which means
      // the tmpfs is full.
      while (dolgu.write(sayfa) == sayfa.size()) {
      }
      dolgu.close();
      // Shrinking the filler frees exactly boşSayfa pages; for example, 1 cuts 4096 bytes.
      if (boşSayfa > 0 && !dolgu.resize(dolgu.size() - 4096 * boşSayfa)) ::_exit(Kurulmadı);
    }
    const YazımSonucu sonuç = DosyayıGüvenleYaz(yol, yeni);
    // The temporary-file check runs before the content check, so a leftover file reports
    // GeçiciKaldı even when the content is right.
    const QStringList kalan = QDir(klasör.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    if (kalan != QStringList{"Selvaran.ini", "dolgu"}) ::_exit(GeçiciKaldı);
    const QByteArray şimdi = Oku(yol);
    // A reported success must leave the new bytes and a failure the old ones, or else the result
    // is Bozuldu; only then does the failure's kind separate a full disk from any other error.
    if (sonuç.tamamMı()) ::_exit(şimdi == yeni ? Yazıldı : Bozuldu);
    if (şimdi != eski) ::_exit(Bozuldu);
    ::_exit(sonuç.durum == YazımDurumu::YerYok ? EskisiKaldı : BaşkaHata);
  }
  int durum = 0;
  if (::waitpid(çocuk, &durum, 0) != çocuk || !WIFEXITED(durum)) return -1;
  return WEXITSTATUS(durum);
}

struct DoluDisk {
  const char* ad;
  int boşSayfa;
  qsizetype boy;
  Bulgu beklenen;
};

void PrintTo(const DoluDisk& d, std::ostream* çıktı) { *çıktı << d.ad; }

class DoluDiskYazımı : public ::testing::TestWithParam<DoluDisk> {};

TEST_P(DoluDiskYazımı, EskiDosyaBütünKalırYaDaYenisiBütünYazılır) {
  if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
  EXPECT_EQ(DoluDiskteYaz(GetParam().boşSayfa, QByteArray(GetParam().boy, 'y')),
            GetParam().beklenen);
}

// Cases are named after ad, which gtest requires to be alphanumeric. With one free page, 200 bytes
// fit, but 9000 bytes need three pages, so the old file must stay.
INSTANTIATE_TEST_SUITE_P(, DoluDiskYazımı,
                         ::testing::Values(DoluDisk{"HicBosYok", 0, 200, EskisiKaldı},
                                           // one page: a small file fits, a larger one not
                                           DoluDisk{"BirSayfaKucukDosya", 1, 200, Yazıldı},
                                           DoluDisk{"BirSayfaBuyukDosya", 1, 9000, EskisiKaldı}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// Only the plain file is regular; the folder, the fifo and even the link to a regular file are the
// wrong kind, and a missing path is neither.
TEST(GüvenliYazım, DosyaTürleriAçılmadanAyrılır) {
  QTemporaryDir klasör;
  const QString dosya = klasör.filePath("dosya");
  ASSERT_TRUE(DosyayıGüvenleYaz(dosya, "x").tamamMı());
  ASSERT_TRUE(QDir(klasör.path()).mkdir("klasor"));
  ASSERT_EQ(::mkfifo(QFile::encodeName(klasör.filePath("fifo")).constData(), 0600), 0);
  ASSERT_TRUE(QFile::link(dosya, klasör.filePath("bag")));
  const struct {
    const char* ad;
    bool düzenli;
    bool yanlış;
  } durumlar[] = {{"dosya", true, false},
                  {"klasor", false, true},
                  {"fifo", false, true},
                  {"bag", false, true},
                  {"yok", false, false}};
  for (const auto& d : durumlar) {
    EXPECT_EQ(DüzenliDosyaMı(klasör.filePath(d.ad)), d.düzenli) << d.ad;
    EXPECT_EQ(YanlışTürdeMi(klasör.filePath(d.ad)), d.yanlış) << d.ad;
  }
}

}  // namespace
