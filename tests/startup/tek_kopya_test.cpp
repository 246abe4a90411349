#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMainWindow>
#include <QProcess>
#include <QTemporaryDir>
#include <csignal>
#include <cstring>

#include "tek_kopya.h"

namespace {
// Guards against a hang only; nothing here measures time.
constexpr int Bekleme = 30000;
// Another user, for the cases that need one; the tests run as root here and in CI.
constexpr uid_t BaşkaKullanıcı = 64012;

// Sets a variable for one scope.
class Değişken {
 public:
  Değişken(const char* ad, const QByteArray& değer) : ad_(ad), eski_(qgetenv(ad)) {
    qputenv(ad, değer);
  }
  ~Değişken() { qputenv(ad_, eski_); }

 private:
  const char* ad_;
  QByteArray eski_;
};

QString YeniBaşlık() {
  static int sıra = 0;
  return QString("Pirimtel - Selvaran deneme %1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(++sıra);
}

// Starts the helper and waits for the given line on its output.
bool SatırıBekle(QProcess& süreç, const QByteArray& satır) {
  while (true) {
    while (süreç.canReadLine()) {
      if (süreç.readLine().trimmed() == satır) return true;
    }
    if (süreç.state() == QProcess::NotRunning || !süreç.waitForReadyRead(Bekleme)) return false;
  }
}

void Başlat(QProcess& süreç, const QString& başlık) {
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert("QT_QPA_PLATFORM", "offscreen");
  süreç.setProcessEnvironment(ortam);
  süreç.start(SELVARAN_TEK_KOPYA_YARDIMCISI, {başlık});
}

void Bitir(QProcess& süreç) {
  süreç.kill();
  süreç.waitForFinished(Bekleme);
}

QString SoketYolu(const QString& başlık) {
  QLocalServer sunucu;
  if (!sunucu.listen(TekKopyaAdı(başlık))) return {};
  const QString yol = sunucu.fullServerName();
  sunucu.close();
  return yol;
}
}  // namespace

TEST(TekKopya, İkinciBaşlangıçBirincininPenceresiniÖneGetirirSessizceBiter) {
  const QString başlık = YeniBaşlık();
  QProcess birinci;
  Başlat(birinci, başlık);
  ASSERT_TRUE(SatırıBekle(birinci, "hazir"));

  QProcess ikinci;
  Başlat(ikinci, başlık);
  ASSERT_TRUE(ikinci.waitForFinished(Bekleme));
  EXPECT_EQ(ikinci.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ikinci.exitCode(), 0);
  EXPECT_TRUE(ikinci.readAllStandardOutput().isEmpty());

  EXPECT_TRUE(SatırıBekle(birinci, "normal"));
  Bitir(birinci);
}

TEST(TekKopya, ÖldürülenKopyanınBıraktığıSoketKaldırılırYeniBaşlangıçSürer) {
  const QString başlık = YeniBaşlık();
  const QString soket = SoketYolu(başlık);
  ASSERT_FALSE(soket.isEmpty());
  QProcess birinci;
  Başlat(birinci, başlık);
  ASSERT_TRUE(SatırıBekle(birinci, "hazir"));
  Bitir(birinci);
  ASSERT_TRUE(QFileInfo::exists(soket));

  QProcess ikinci;
  Başlat(ikinci, başlık);
  EXPECT_TRUE(SatırıBekle(ikinci, "hazir"));
  EXPECT_EQ(ikinci.state(), QProcess::Running);
  Bitir(ikinci);
  QLocalServer::removeServer(TekKopyaAdı(başlık));
}

TEST(TekKopya, ÇalışanKopyaYoksaDevredilmez) { EXPECT_FALSE(ÖncekiKopyayaDevret(YeniBaşlık())); }

// Two users logged in at once each keep a copy of their own; one user's starts meet.
TEST(TekKopya, AdKullanıcıyaVeBaşlığaÖzgüdür) {
  const QString başlık = YeniBaşlık();
  const struct {
    QString başlık;
    unsigned kullanıcı;
  } adlar[] = {{başlık, 1000}, {başlık, 1001}, {başlık, 10000}, {başlık, 0}, {başlık + "1", 1000}};
  for (const auto& a : adlar) {
    EXPECT_EQ(TekKopyaAdı(a.başlık, a.kullanıcı), TekKopyaAdı(QString(a.başlık), a.kullanıcı));
    for (const auto& b : adlar) {
      if (&a == &b) continue;
      EXPECT_NE(TekKopyaAdı(a.başlık, a.kullanıcı), TekKopyaAdı(b.başlık, b.kullanıcı))
          << a.kullanıcı << " " << b.kullanıcı;
    }
  }
  EXPECT_EQ(QFileInfo(TekKopyaAdı(başlık)).fileName(), TekKopyaAdı(başlık, geteuid()));
  EXPECT_EQ(QFileInfo(TekKopyaAdı(başlık)).absolutePath(), TekKopyaKlasörü());
}

// The socket lives only in a folder no one else may enter or change: $XDG_RUNTIME_DIR when it
// is such a folder, else one of the same kind in the temporary folder.
TEST(TekKopya, SoketYalnızKullanıcınınKapalıKlasöründe) {
  const bool kök = geteuid() == 0;
  const struct {
    const char* ad;
    mode_t kip;
    bool başkasının;
    bool bağlantı;
    bool kullanılır;
  } durumlar[] = {
      {"kendi, 0700", 0700, false, false, true},
      {"kendi, herkese açık", 0755, false, false, false},
      {"kendi, grubuna yazılabilir", 0770, false, false, false},
      {"kendi klasörüne bağlantı", 0700, false, true, false},
      {"başkasının, 0700", 0700, true, false, false},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    if (d.başkasının && !kök) continue;  // giving a folder away needs root
    QTemporaryDir kök_, geçici;
    const QString klasör = kök_.filePath("calisma");
    ASSERT_EQ(::mkdir(QFile::encodeName(klasör).constData(), d.kip), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(klasör).constData(), d.kip), 0);
    if (d.başkasının) {
      ASSERT_EQ(::chown(QFile::encodeName(klasör).constData(), BaşkaKullanıcı, BaşkaKullanıcı), 0);
    }
    QString verilen = klasör;
    if (d.bağlantı) {
      verilen = kök_.filePath("baglanti");
      ASSERT_TRUE(QFile::link(klasör, verilen));
    }
    const Değişken çalışma("XDG_RUNTIME_DIR", QFile::encodeName(verilen));
    const Değişken tmp("TMPDIR", QFile::encodeName(geçici.path()));
    const QString beklenen =
        d.kullanılır ? verilen : geçici.path() + QStringLiteral("/selvaran-%1").arg(geteuid());
    EXPECT_EQ(TekKopyaKlasörü(), beklenen);
    struct stat durum {};
    ASSERT_EQ(::lstat(QFile::encodeName(beklenen).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 0777, 0700u);
    EXPECT_EQ(durum.st_uid, geteuid());
  }
  // Relative and empty values are no folder at all.
  for (const char* değer : {"", "calisma"}) {
    QTemporaryDir geçici;
    const Değişken çalışma("XDG_RUNTIME_DIR", değer);
    const Değişken tmp("TMPDIR", QFile::encodeName(geçici.path()));
    EXPECT_EQ(TekKopyaKlasörü(), geçici.path() + QStringLiteral("/selvaran-%1").arg(geteuid()));
  }
}

// Another user made the fallback folder first, open to all: the program makes a folder of its
// own under a name no one can guess, finds the same one at the next start, and hands over to
// no one.
TEST(TekKopya, BaşkasınınKlasörüKullanılmazBaşlangıçSürer) {
  if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
  QTemporaryDir geçici;
  const QString yer = geçici.path() + QStringLiteral("/selvaran-%1").arg(geteuid());
  ASSERT_EQ(::mkdir(QFile::encodeName(yer).constData(), 0777), 0);
  ASSERT_EQ(::chmod(QFile::encodeName(yer).constData(), 0777), 0);
  ASSERT_EQ(::chown(QFile::encodeName(yer).constData(), BaşkaKullanıcı, BaşkaKullanıcı), 0);
  const Değişken çalışma("XDG_RUNTIME_DIR", "");
  const Değişken tmp("TMPDIR", QFile::encodeName(geçici.path()));
  const QString kendi = TekKopyaKlasörü();
  EXPECT_TRUE(kendi.startsWith(yer + u'-')) << kendi.toStdString();
  struct stat durum {};
  ASSERT_EQ(::lstat(QFile::encodeName(kendi).constData(), &durum), 0);
  EXPECT_TRUE(S_ISDIR(durum.st_mode));
  EXPECT_EQ(durum.st_mode & 0777, 0700u);
  EXPECT_EQ(durum.st_uid, geteuid());
  EXPECT_EQ(TekKopyaKlasörü(), kendi) << "a later start would not find the running copy";
  EXPECT_TRUE(TekKopyaAdı(YeniBaşlık()).startsWith(kendi + u'/'));
  EXPECT_FALSE(ÖncekiKopyayaDevret(YeniBaşlık()));
}

namespace {
// A process of another user that listens where this user's program would and answers every
// connection as the running copy does.  The socket is bound as root in this user's folder and
// then listens as the other user, whose credentials its connections see.  It ends with this
// object, or with the test process.
class YabancıSunucu {
 public:
  explicit YabancıSunucu(const QString& yol) : yol_(yol) {
    const int soket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (soket < 0) return;
    sockaddr_un adres{};
    adres.sun_family = AF_UNIX;
    const QByteArray ad = QFile::encodeName(yol);
    std::strncpy(adres.sun_path, ad.constData(), sizeof adres.sun_path - 1);
    if (::bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres) != 0) {
      ::close(soket);
      return;
    }
    int hazır[2];
    if (::pipe2(hazır, O_CLOEXEC) != 0) {
      ::close(soket);
      return;
    }
    süreç_ = fork();
    if (süreç_ == 0) {
      ::prctl(PR_SET_PDEATHSIG, SIGKILL);
      // Nothing of the test's output is held open: a runner waits for it to close.
      for (int fd : {STDIN_FILENO, STDOUT_FILENO, STDERR_FILENO}) ::close(fd);
      if (::setgid(BaşkaKullanıcı) != 0 || ::setuid(BaşkaKullanıcı) != 0) _exit(99);
      if (::listen(soket, 8) != 0) _exit(98);
      (void)!::write(hazır[1], "h", 1);
      for (;;) {
        const int bağlantı = ::accept(soket, nullptr, nullptr);
        if (bağlantı < 0) continue;
        char tampon[64];
        (void)!::read(bağlantı, tampon, sizeof tampon);
        (void)!::write(bağlantı, "tamam\n", 6);
        ::close(bağlantı);
      }
    }
    ::close(soket);
    ::close(hazır[1]);
    char işaret = 0;
    if (süreç_ > 0 && ::read(hazır[0], &işaret, 1) != 1) {
      ::kill(süreç_, SIGKILL);
      ::waitpid(süreç_, nullptr, 0);
      süreç_ = -1;
    }
    ::close(hazır[0]);
  }
  ~YabancıSunucu() {
    if (süreç_ > 0) {
      ::kill(süreç_, SIGKILL);
      ::waitpid(süreç_, nullptr, 0);
    }
    QFile::remove(yol_);
  }
  bool başladı() const { return süreç_ > 0; }

 private:
  QString yol_;
  pid_t süreç_ = -1;
};
}  // namespace

TEST(TekKopya, BaşkaKullanıcınınSoketiBaşlangıcıBitirmez) {
  if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
  const QString başlık = YeniBaşlık();
  const QString yol = TekKopyaAdı(başlık);
  ASSERT_FALSE(yol.isEmpty());
  const YabancıSunucu sunucu(yol);
  ASSERT_TRUE(sunucu.başladı());
  // It does answer as the running copy would.
  QLocalSocket deneme;
  deneme.connectToServer(yol);
  ASSERT_TRUE(deneme.waitForConnected(Bekleme));
  EXPECT_EQ(EşinKullanıcısı(deneme.socketDescriptor()), BaşkaKullanıcı);
  deneme.write("goster\n");
  ASSERT_TRUE(deneme.waitForReadyRead(Bekleme));
  EXPECT_EQ(deneme.readAll(), "tamam\n");
  deneme.disconnectFromServer();

  EXPECT_FALSE(ÖncekiKopyayaDevret(başlık));
}

// The running copy of another user is asked by this process (root may reach its folder): the
// connection is closed unanswered; a start of its own user still hands over.
TEST(TekKopya, BaşkaKullanıcıyaYanıtVerilmez) {
  if (geteuid() != 0) GTEST_SKIP() << "another user needs root";
  QTemporaryDir ev;
  const QString çalışma = ev.filePath("calisma");
  ASSERT_EQ(::mkdir(QFile::encodeName(çalışma).constData(), 0700), 0);
  for (const QString& yol : {ev.path(), çalışma})
    ASSERT_EQ(::chown(QFile::encodeName(yol).constData(), BaşkaKullanıcı, BaşkaKullanıcı), 0);
  const auto başlat = [&](QProcess& süreç, const QString& başlık) {
    QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
    ortam.insert("QT_QPA_PLATFORM", "offscreen");
    ortam.insert("HOME", ev.path());
    ortam.insert("XDG_RUNTIME_DIR", çalışma);
    süreç.setProcessEnvironment(ortam);
    const QString kim = QString::number(BaşkaKullanıcı);
    süreç.start("setpriv", {"--reuid=" + kim, "--regid=" + kim, "--clear-groups", "--",
                            SELVARAN_TEK_KOPYA_YARDIMCISI, başlık});
  };
  const QString başlık = YeniBaşlık();
  QProcess birinci;
  başlat(birinci, başlık);
  ASSERT_TRUE(SatırıBekle(birinci, "hazir")) << birinci.readAllStandardError().toStdString();

  QLocalSocket bağlantı;
  bağlantı.connectToServer(çalışma + u'/' + TekKopyaAdı(başlık, BaşkaKullanıcı));
  ASSERT_TRUE(bağlantı.waitForConnected(Bekleme));
  bağlantı.write("goster\n");
  bağlantı.flush();
  if (bağlantı.state() == QLocalSocket::ConnectedState) bağlantı.waitForDisconnected(Bekleme);
  EXPECT_EQ(bağlantı.state(), QLocalSocket::UnconnectedState);
  EXPECT_EQ(bağlantı.readAll(), QByteArray());

  QProcess ikinci;
  başlat(ikinci, başlık);
  ASSERT_TRUE(ikinci.waitForFinished(Bekleme));
  EXPECT_EQ(ikinci.exitCode(), 0);
  EXPECT_TRUE(SatırıBekle(birinci, "normal"));
  Bitir(birinci);
}

TEST(TekKopya, BaşlığıTutanPencereNormalHalineGelir) {
  const QString başlık = YeniBaşlık();
  EXPECT_FALSE(PencereyiÖneGetir(başlık));
  QMainWindow pencere;
  pencere.setWindowTitle(başlık);
  pencere.showMinimized();
  ASSERT_TRUE(pencere.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(PencereyiÖneGetir(başlık));
  EXPECT_FALSE(pencere.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(pencere.isVisible());
}
