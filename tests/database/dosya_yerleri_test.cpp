// An installed program's folder cannot be written by its users: the account steps work on the
// user's own copy of the workgroup, the exclusive opening holds per user, and a credentials file
// the user may not read says so.

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

#include "baglanti.h"
#include "dosya_yerleri.h"
#include "motor_yardimcisi.h"
#include "sqlite_tutamagi.h"
#include "veri_kopyasi.h"
#include "veri_yazici.h"

namespace {

// An ordinary user for the cases that need one; the tests run as root here and in CI.
constexpr uid_t BaşkaKullanıcı = 64011;

const QStringList Yerleşik{"admin", "Creator", "Engine"};

// Runs iş in a child process as BaşkaKullanıcı with its own home; the child's exit code is
// iş's answer.
int BaşkaKullanıcıOlarak(const std::function<int()>& iş) {
  QTemporaryDir ev;
  if (::chown(QFile::encodeName(ev.path()).constData(), BaşkaKullanıcı, BaşkaKullanıcı) != 0)
    return -1;
  const pid_t çocuk = fork();
  if (çocuk == 0) {
    qputenv("HOME", QFile::encodeName(ev.path()));
    // The user's places follow the user's home, not this process's.
    for (const char* ad : {"XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"}) qunsetenv(ad);
    if (::setgid(BaşkaKullanıcı) != 0 || ::setuid(BaşkaKullanıcı) != 0) _exit(99);
    int kod = 98;
    try {
      kod = iş();
    } catch (...) {
    }
    _exit(kod);
  }
  int durum = 0;
  if (waitpid(çocuk, &durum, 0) != çocuk || !WIFEXITED(durum)) return -1;
  return WEXITSTATUS(durum);
}

class DosyaYerleri : public ::testing::Test {
 protected:
  void SetUp() override { QDir(KullanıcıVeriKlasörü()).removeRecursively(); }
  void TearDown() override {
    BağlantıyıKapat(EtkinKimlik());
    QDir(KullanıcıVeriKlasörü()).removeRecursively();
  }
  // The workgroup as the package ships it: readable by all, no write bit, which binds root too.
  void SaltOkunurKur() { SaltOkunurKur(veri); }
  static void SaltOkunurKur(const VeriKopyası& kurulum) {
    QFile::setPermissions(kurulum.yol("Zedoz"),
                          QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
  }
  QString kopya() const { return kopya(veri); }
  static QString kopya(const VeriKopyası& kurulum) {
    return KullanıcıVeriKlasörü() + "/" + KurulumKlasörüAdı(kurulum.klasör()) + "/Zedoz";
  }
  // Adds an account of the test's own to a workgroup, to tell a kept copy from a new one.
  void İşaretKoy(const QString& çalışmaGrubu) {
    Motor().SetSystemDB(çalışmaGrubu);
    auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
    Hesap hesap = alan->CreateUser("Isaret");
    hesap.Password = "p";
    alan->Users().Append(hesap);
    alan->Close();
  }

  VeriKopyası veri;
  Kimlik kimlik = KimlikOku(veri.yol("Zedoz.kimlik"));
};

}  // namespace

TEST_F(DosyaYerleri, YazılabilenÇalışmaGrubuYerindeDeğişirKopyaYapılmaz) {
  BağlantıyıAç(veri.klasör(), kimlik);
  EXPECT_EQ(Motor().SystemDB(), veri.yol("Zedoz"));
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), Yerleşik + QStringList{kimlik.programHesabı});
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), Yerleşik);
  EXPECT_FALSE(QFile::exists(kopya()));
}

TEST_F(DosyaYerleri, SaltOkunurÇalışmaGrubuYerineKullanıcınınKopyasıDeğişir) {
  SaltOkunurKur();
  const QByteArray önce = DosyaÖzeti(veri.yol("Zedoz"));
  BağlantıyıAç(veri.klasör(), kimlik);
  EXPECT_EQ(Motor().SystemDB(), kopya());
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik + QStringList{kimlik.programHesabı});
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik);
  EXPECT_EQ(DosyaÖzeti(veri.yol("Zedoz")), önce);
  // Nothing beside the installed files either: no log of the workgroup.
  EXPECT_EQ(QDir(veri.klasör()).entryList(QDir::Files),
            (QStringList{"Zedoz", "Zedoz.kimlik", "Zedoz.mde"}));
}

std::function<QByteArray(const QByteArray&)> BaytÇevir(qsizetype sıra) {
  return [sıra](QByteArray k) {
    k[sıra] = char(~k[sıra]);
    return k;
  };
}

TEST_F(DosyaYerleri, BozukKopyaKurulanDosyadanYenilenir) {
  const struct {
    const char* ad;
    std::function<QByteArray(const QByteArray&)> boz;
  } bozukluklar[] = {
      {"çöp", [](const QByteArray&) { return QByteArray(4096, 'x'); }},
      {"boş", [](const QByteArray&) { return QByteArray(); }},
      {"yarısı", [](const QByteArray& k) { return k.left(k.size() / 2); }},
      // One byte of the header: the format versions (the engine then only reads the file), the
      // page's reserved space, the payload fractions, the schema format, the text encoding.
      {"bayt 18", BaytÇevir(18)},
      {"bayt 19", BaytÇevir(19)},
      {"bayt 20", BaytÇevir(20)},
      {"bayt 16", BaytÇevir(16)},
      {"bayt 21", BaytÇevir(21)},
      {"bayt 44", BaytÇevir(44)},
      {"bayt 56", BaytÇevir(56)},
      {"ikinci sayfa",
       [](QByteArray k) {
         for (qsizetype i = 4096; i < 4096 + 512 && i < k.size(); ++i) k[i] = char(k[i] ^ 0x5A);
         return k;
       }},
  };
  SaltOkunurKur();
  QFile kurulan(veri.yol("Zedoz"));
  ASSERT_TRUE(kurulan.open(QIODevice::ReadOnly));
  const QByteArray özgün = kurulan.readAll();
  // A copy made from this very installed file, then damaged: only the damage remakes it.
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  for (const auto& b : bozukluklar) {
    SCOPED_TRACE(b.ad);
    QFile bozuk(kopya());
    ASSERT_TRUE(bozuk.open(QIODevice::WriteOnly | QIODevice::Truncate));
    bozuk.write(b.boz(özgün));
    bozuk.close();

    EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }), 0);
    EXPECT_NE(KuranVeritabanı, nullptr);
    BağlantıyıKapat(kimlik);
    EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik);
  }
}

namespace {
ino_t Düğüm(const QString& yol) {
  struct stat durum {};
  return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? durum.st_ino : 0;
}
}  // namespace

// Root may write anything, so the mode alone does not keep it off an installation: a folder
// that is not the user's own is never written in place.
TEST_F(DosyaYerleri, YalnızKendiKlasöründekiYazılabilenDosyaYerindeDeğişir) {
  const bool kök = geteuid() == 0;
  const struct {
    const char* ad;
    mode_t dosya;
    uid_t klasörSahibi;  // 0 stands for the user running the test
    bool yerinde;
  } durumlar[] = {
      {"kendi klasörü, yazılabilir", 0644, 0, true},
      {"kendi klasörü, paketteki gibi salt okunur", 0444, 0, false},
      {"başkasının klasörü, yazılabilir", 0666, BaşkaKullanıcı, false},
      {"başkasının klasörü, salt okunur", 0444, BaşkaKullanıcı, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (d.klasörSahibi != 0 && !kök) continue;  // giving a folder away needs root
    VeriKopyası kurulum;
    const QByteArray yol = QFile::encodeName(kurulum.yol("Zedoz"));
    ASSERT_EQ(::chmod(yol.constData(), d.dosya), 0);
    if (d.klasörSahibi != 0) {
      const QByteArray klasör = QFile::encodeName(kurulum.klasör());
      ASSERT_EQ(::chown(klasör.constData(), d.klasörSahibi, d.klasörSahibi), 0);
      ASSERT_EQ(::chmod(klasör.constData(), 0777), 0);
    }
    EXPECT_EQ(YerindeYazılabilirMi(kurulum.yol("Zedoz")), d.yerinde);
    const ÇalışmaGrubuYeri yer = ÇalışmaGrubunuBul(kurulum.yol("Zedoz"));
    EXPECT_EQ(yer.kopya, !d.yerinde);
    EXPECT_EQ(yer.yol, d.yerinde ? kurulum.yol("Zedoz") : kopya(kurulum));
  }
}

TEST_F(DosyaYerleri, SağlamKopyaKalırYeniKurulanDosyaEskisindenYapılanıDeğiştirir) {
  SaltOkunurKur();
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  İşaretKoy(kopya());
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik + QStringList{"Isaret"}) << "a sound copy went";

  // A new version installs a workgroup of its own (same accounts, new bytes).
  ASSERT_TRUE(QFile::remove(veri.yol("Zedoz")));
  ÇalışmaGrubuOluştur(veri.yol("Zedoz"), kimlik.yöneticiParolası);
  SaltOkunurKur();
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik) << "the old version's copy stayed";
  const QByteArray yeni = DosyaÖzeti(veri.yol("Zedoz"));
  İşaretKoy(kopya());
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik + QStringList{"Isaret"});
  EXPECT_EQ(DosyaÖzeti(veri.yol("Zedoz")), yeni);
}

// A copy another process holds locked is waited for and then reported; it is the same file,
// with the same accounts, afterwards.
TEST_F(DosyaYerleri, KilitliKopyaBeklenirBildirilirDeğiştirilmez) {
  SaltOkunurKur();
  BağlantıyıAç(veri.klasör(), kimlik);
  BağlantıyıKapat(kimlik);
  İşaretKoy(kopya());
  const ino_t önce = Düğüm(kopya());
  ASSERT_NE(önce, 0u);
  {
    SqliteBağlantısı tutan(kopya(), SQLITE_OPEN_READWRITE, 0, {});
    tutan.çalıştır("PRAGMA locking_mode=EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }), HataNo::DosyaKullanımda);
    BağlantıyıKapat(kimlik);
    EXPECT_EQ(Düğüm(kopya()), önce) << "a locked copy was replaced";
    tutan.çalıştır("COMMIT");
  }
  EXPECT_EQ(Düğüm(kopya()), önce);
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik + QStringList{"Isaret"});
}

TEST_F(DosyaYerleri, İkiKurulumunKopyasıVeKilidiAyrı) {
  VeriKopyası ikinci;
  SaltOkunurKur();
  SaltOkunurKur(ikinci);
  BağlantıyıAç(veri.klasör(), kimlik);
  EXPECT_EQ(Motor().SystemDB(), kopya());
  EXPECT_FALSE(QFile::exists(kopya(ikinci)));
  // The other installation's data file opens exclusively beside this one's.
  auto alan = Motor().CreateWorkspace("", kimlik.programHesabı, kimlik.programParolası);
  EXPECT_EQ(HataNumarası([&] {
              alan->OpenDatabase(ikinci.yol("Zedoz.mde"), true, true,
                                 ";PWD=" + kimlik.veritabanıParolası);
            }),
            0);
  alan->Close();
  BağlantıyıKapat(kimlik);

  BağlantıyıAç(ikinci.klasör(), kimlik);
  EXPECT_EQ(Motor().SystemDB(), kopya(ikinci));
  BağlantıyıKapat(kimlik);
  EXPECT_NE(kopya(), kopya(ikinci));
  EXPECT_EQ(HesapAdları(kopya(), kimlik), Yerleşik);
  EXPECT_EQ(HesapAdları(kopya(ikinci), kimlik), Yerleşik);
}

// A user whose data folder cannot be made still runs a program from a folder of their own; an
// installation needs the folder for the copy, and says so.
TEST_F(DosyaYerleri, VeriKlasörüYapılamayanKullanıcı) {
  QTemporaryDir yer;
  QFile engel(yer.filePath("dosya"));
  ASSERT_TRUE(engel.open(QIODevice::WriteOnly));
  engel.close();
  const QByteArray eski = qgetenv("XDG_DATA_HOME");
  qputenv("XDG_DATA_HOME", QFile::encodeName(engel.fileName()));
  EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }), 0);
  BağlantıyıKapat(kimlik);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), Yerleşik);
  SaltOkunurKur();
  EXPECT_EQ(HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); }),
            HataNo::ÇalışmaGrubuAçılamadı);
  BağlantıyıKapat(kimlik);
  if (eski.isNull())
    qunsetenv("XDG_DATA_HOME");
  else
    qputenv("XDG_DATA_HOME", eski);
}

TEST_F(DosyaYerleri, ÖzelAçılışKullanıcıBaşınaGeçerli) {
  BağlantıyıAç(veri.klasör(), kimlik);
  const QString pwd = ";PWD=" + kimlik.veritabanıParolası;
  Motor().SetSystemDB(veri.yol("Zedoz"));
  auto alan = Motor().CreateWorkspace("", kimlik.programHesabı, kimlik.programParolası);
  // The same user: a second exclusive opening is refused, a plain one reads beside it.
  EXPECT_EQ(HataNumarası([&] { alan->OpenDatabase(veri.yol("Zedoz.mde"), true, true, pwd); }),
            HataNo::DosyaKullanımda);
  Veritabanı& okuyucu = alan->OpenDatabase(veri.yol("Zedoz.mde"), false, true, pwd);
  EXPECT_EQ(okuyucu.OpenRecordset("SELECT * FROM [SureListesiTablosu] WHERE [KurandakiSirasi]=1")
                ->Alan("SureAdi"),
            QString("Fatiha"));
  alan->Close();

  if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
  // Another user runs the program through the same files at the same time.
  ::chmod(QFile::encodeName(veri.klasör()).constData(), 0755);
  for (const char* ad : {"Zedoz", "Zedoz.mde", "Zedoz.kimlik"})
    ::chmod(QFile::encodeName(veri.yol(ad)).constData(), 0644);
  const int kod = BaşkaKullanıcıOlarak([&] {
    const int numara = HataNumarası([&] { BağlantıyıAç(veri.klasör(), kimlik); });
    BağlantıyıKapat(kimlik);
    return numara == 0 ? 0 : numara == HataNo::DosyaKullanımda ? 42 : 1;
  });
  EXPECT_EQ(kod, 0);
  EXPECT_EQ(HesapAdları(veri.yol("Zedoz"), kimlik), Yerleşik + QStringList{kimlik.programHesabı});
}

TEST(KimlikOkuma, OkunamayanDosyaKendiMesajıylaYokDenmez) {
  if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
  VeriKopyası veri;
  ::chmod(QFile::encodeName(veri.klasör()).constData(), 0711);
  const QString yol = veri.yol(KimlikDosyasıAdı);
  const QString yok = veri.yol("yok.kimlik");
  const int kod = BaşkaKullanıcıOlarak([&] {
    if (KimlikDosyasınıOku(yol).durum != KimlikOkuması::İzinYok) return 1;
    if (KimlikDosyasınıOku(yok).durum != KimlikOkuması::Okunamadı) return 2;
    try {
      KimlikOku(yol);
    } catch (const MotorHatası& h) {
      if (h.numara() != HataNo::İzinYok) return 3;
      if (h.açıklama() !=
          "Kurulum ayarları dosyası (Zedoz.kimlik) var, ancak bu kullanıcının onu okuma izni yok.")
        return 4;
      return 0;
    }
    return 5;
  });
  EXPECT_EQ(kod, 0);
}
