// The installed program run by ordinary users, as a Debian package or `make install` leaves it:
// the program's folder belongs to root and stays as installed, each user's accounts go to a
// copy of the workgroup of their own, two users run it at once, and the terminal search works
// beside the open window.

#include <sys/stat.h>

#include <QDeadlineTimer>
#include <QFile>
#include <QRegularExpression>
#include <QThread>

#include "kurulu_kopya.h"

namespace {
// Ordinary users with no entry in the password file: the program must not need one.
constexpr uid_t Ayşe = 64021;
constexpr uid_t Mehmet = 64022;

// Waits until n main windows show; their ids.
QStringList AnaPencereleriBekle(const XEkranı& ekran, int n) {
  const QDeadlineTimer süre(30000);
  QStringList pencereler;
  do {
    pencereler = ekran.Pencereler(AnaPencereDeseni());
    if (pencereler.size() >= n) break;
    QThread::msleep(100);
  } while (!süre.hasExpired());
  return pencereler;
}

// Every line a hit: sura|verse|text.
bool BulguSatırları(const QString& çıktı) {
  static const QRegularExpression satır(QStringLiteral("^\\d+\\|\\d+\\|.+$"));
  const QStringList satırlar = çıktı.split(u'\n', Qt::SkipEmptyParts);
  return !satırlar.isEmpty() && std::all_of(satırlar.begin(), satırlar.end(), [](const QString& s) {
    return satır.match(s).hasMatch();
  });
}
}  // namespace

TEST_F(KuruluKopya, SıradanKullanıcıAçarKapatırKurulumDeğişmez) {
  const Kullanıcı ayşe(Ayşe);
  auto program = Başlat(ayşe);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window: " << BitişMetni(*program);
  Görüntü(QStringLiteral("ana-pencere"));
  SimgeyiDenetle(ana);
  // While it runs, the user's copy holds the program's account.
  EXPECT_TRUE(QFile::exists(çalışmaGrubu(ayşe)));

  ekran_->Tuşla(QStringLiteral("Escape"));
  const QString soru = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(soru.isEmpty()) << "Escape asked nothing";
  SimgeyiDenetle(soru);
  ekran_->Odakla(soru);
  ekran_->Tuşla(QStringLiteral("Return"));
  ASSERT_TRUE(BitmesiniBekle(*program));
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);

  EXPECT_EQ(Özetler(), kurulumdaki_) << "the installation changed";
  EXPECT_EQ(Hesaplar(ayşe), YerleşikHesaplar());
  struct stat durum {};
  ASSERT_EQ(::stat(QFile::encodeName(çalışmaGrubu(ayşe)).constData(), &durum), 0);
  EXPECT_EQ(durum.st_uid, Ayşe);
}

TEST_F(KuruluKopya, İkiKullanıcıAynıAndaKendiProgramlarınıÇalıştırır) {
  const Kullanıcı ayşe(Ayşe);
  const Kullanıcı mehmet(Mehmet);
  auto birinci = Başlat(ayşe);
  ASSERT_FALSE(AnaPencereyiBekle().isEmpty()) << BitişMetni(*birinci);
  auto ikinci = Başlat(mehmet);
  const QStringList pencereler = AnaPencereleriBekle(*ekran_, 2);
  Görüntü(QStringLiteral("iki-kullanici"));
  ASSERT_EQ(pencereler.size(), 2) << "the second user's program: " << BitişMetni(*ikinci);

  for (const QString& pencere : pencereler) {
    ekran_->Odakla(pencere);
    ekran_->Tuşla(QStringLiteral("Escape"));
    const QString soru = ekran_->PencereBekle(MesajKutusuDeseni());
    ASSERT_FALSE(soru.isEmpty()) << "Escape asked nothing";
    ekran_->Odakla(soru);
    ekran_->Tuşla(QStringLiteral("Return"));
    ASSERT_TRUE(ekran_->KaybolmasınıBekle(MesajKutusuDeseni()));
  }
  for (QProcess* süreç : {birinci.get(), ikinci.get()}) {
    ASSERT_TRUE(BitmesiniBekle(*süreç));
    EXPECT_EQ(süreç->exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(süreç->exitCode(), 0) << BitişMetni(*süreç);
  }
  EXPECT_EQ(Hesaplar(ayşe), YerleşikHesaplar());
  EXPECT_EQ(Hesaplar(mehmet), YerleşikHesaplar());
  EXPECT_EQ(Özetler(), kurulumdaki_) << "the installation changed";
}

TEST_F(KuruluKopya, UçbirimAramasıAçıkPencereninYanındaÇalışır) {
  const Kullanıcı ayşe(Ayşe);
  auto program = Başlat(ayşe);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);

  const QStringList arama{"Rabbi", "--ceviri", "2"};
  const KomutSonucu açıkken = Ara(ayşe, arama);
  EXPECT_EQ(açıkken.kod, 0) << açıkken.hata.toStdString();
  EXPECT_TRUE(BulguSatırları(açıkken.çıktı)) << açıkken.çıktı.left(500).toStdString();
  EXPECT_EQ(program->state(), QProcess::Running);

  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  // The same search with the window closed finds the same.
  const KomutSonucu kapalıyken = Ara(ayşe, arama);
  EXPECT_EQ(kapalıyken.kod, 0);
  EXPECT_EQ(açıkken.çıktı, kapalıyken.çıktı);
  EXPECT_EQ(Hesaplar(ayşe), YerleşikHesaplar());
  EXPECT_EQ(Özetler(), kurulumdaki_) << "the installation changed";
}

TEST_F(KuruluKopya, OkunamayanKimlikDosyasıKendiMesajıylaBildirilir) {
  // Owner-only, as a build leaves it: there, but not for this user.
  ASSERT_TRUE(QFile::setPermissions(kurulu(QStringLiteral("Zedoz.kimlik")),
                                    QFile::ReadOwner | QFile::WriteOwner));
  const Kullanıcı ayşe(Ayşe);
  const KomutSonucu arama = Ara(ayşe, {"Rabbi"});
  EXPECT_EQ(arama.kod, 2);
  EXPECT_TRUE(arama.çıktı.isEmpty());
  EXPECT_EQ(
      arama.hata,
      QStringLiteral("Veritabanı kullanılamıyor: Kurulum ayarları dosyası (Zedoz.kimlik) var, "
                     "ancak bu kullanıcının onu okuma izni yok. (Hata Kodu: 3033)\n"));

  auto program = Başlat(ayşe);
  const QString mesaj = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(mesaj.isEmpty()) << "no message: " << BitişMetni(*program);
  Görüntü(QStringLiteral("kimlik-okunamiyor"), mesaj);
  EXPECT_TRUE(ekran_->Pencereler(AnaPencereDeseni()).isEmpty());
  ekran_->Odakla(mesaj);
  ekran_->Tuşla(QStringLiteral("Return"));
  ASSERT_TRUE(BitmesiniBekle(*program));
  EXPECT_NE(program->exitCode(), 0);
  EXPECT_FALSE(QFile::exists(çalışmaGrubu(ayşe))) << "the workgroup was touched";
}

// The installed data lies apart from the program: a file missing there is named where it was
// looked for, and the window does not open.
TEST_F(KuruluKopya, KurulumdaEksikVeriDosyasıYeriyleBildirilir) {
  const Kullanıcı ayşe(Ayşe);
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    SCOPED_TRACE(ad);
    const QString dosya = kurulu(QString::fromLatin1(ad));
    ASSERT_TRUE(QFile::rename(dosya, dosya + QStringLiteral(".yok")));
    const KomutSonucu arama = Ara(ayşe, {"Rabbi"});
    EXPECT_EQ(arama.kod, 2);
    EXPECT_TRUE(arama.çıktı.isEmpty());
    EXPECT_EQ(arama.hata, "Veri dosyası bulunamadı: " + dosya + u'\n');

    // The workgroup and the database are checked before the window; the credentials' own
    // message comes after them.
    auto program = Başlat(ayşe);
    const QString mesaj = ekran_->PencereBekle(MesajKutusuDeseni());
    ASSERT_FALSE(mesaj.isEmpty()) << "no message: " << BitişMetni(*program);
    Görüntü(QStringLiteral("eksik-") + QString::fromLatin1(ad), mesaj);
    EXPECT_TRUE(ekran_->Pencereler(AnaPencereDeseni()).isEmpty());
    ekran_->Odakla(mesaj);
    ekran_->Tuşla(QStringLiteral("Return"));
    ASSERT_TRUE(BitmesiniBekle(*program));
    EXPECT_NE(program->exitCode(), 0);
    ASSERT_TRUE(ekran_->KaybolmasınıBekle(MesajKutusuDeseni()));
    ASSERT_TRUE(QFile::rename(dosya + QStringLiteral(".yok"), dosya));
  }
  EXPECT_FALSE(QFile::exists(çalışmaGrubu(ayşe))) << "the workgroup was touched";
  EXPECT_EQ(Özetler(), kurulumdaki_) << "the installation changed";
}
