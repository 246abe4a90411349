// With no runtime folder ($XDG_RUNTIME_DIR unset) the program looks for its running copy under
// $TMPDIR/selvaran-<uid>, a name anyone can take first.  Whatever another user plants there,
// the first start works and a second start hands over to it: no fatal message, exit code 0.

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <cstring>

#include "duzenek.h"

namespace {
// Every planted entry is handed to this uid, and the test later reads it back from the entry's
// owner to show that the program left the entry where it was.
constexpr uid_t Başkası = 64033;

// lchown acts on a symbolic link itself, not on its target, so a planted link belongs to the other
// uid while its target keeps the owner it was made with.
bool Sahiplen(const QString& yol) {
  return ::lchown(QFile::encodeName(yol).constData(), Başkası, Başkası) == 0;
}

// mkdir applies the umask, so chmod sets the exact mode afterwards: under umask 022, mkdir with
// 01777 would leave 01755.
bool Klasör(const QString& yol, mode_t kip) {
  return ::mkdir(QFile::encodeName(yol).constData(), kip) == 0 &&
         ::chmod(QFile::encodeName(yol).constData(), kip) == 0 && Sahiplen(yol);
}

// Binding leaves a socket file at the path, and closing the descriptor right away means nothing
// listens on it. The path is cut to one byte less than sun_path so the name keeps its terminating
// zero.
bool Soket(const QString& yol) {
  const int soket = ::socket(AF_UNIX, SOCK_STREAM, 0);
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  std::strncpy(adres.sun_path, QFile::encodeName(yol).constData(), sizeof adres.sun_path - 1);
  const bool bağlandı = ::bind(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0;
  ::close(soket);
  return bağlandı && Sahiplen(yol);
}

// yer: the name the program would use; ortak: the shared temporary folder.
struct Dikilen {
  const char* ad;
  // Returns false if any step fails, and the test stops on that before the program starts.
  bool (*dik)(const QString& yer, const QString& ortak);
};

void PrintTo(const Dikilen& d, std::ostream* çıktı) { *çıktı << d.ad; }

const Dikilen Dikilenler[] = {
    {"Klasor0700", [](const QString& y, const QString&) { return Klasör(y, 0700); }},
    {"Klasor0755", [](const QString& y, const QString&) { return Klasör(y, 0755); }},
    {"Klasor0777", [](const QString& y, const QString&) { return Klasör(y, 0777); }},
    {"Klasor1777", [](const QString& y, const QString&) { return Klasör(y, 01777); }},
    {"BaskasininKlasorunaBag",
     [](const QString& y, const QString& o) {
       // A link to a folder that belongs to the other uid and that anyone may write into.
       return Klasör(o + "/hedef", 0777) && QFile::link(o + "/hedef", y) && Sahiplen(y);
     }},
    {"KendiKlasorunaBag",
     [](const QString& y, const QString& o) {
       // Here the target is made by the test's own uid with mode 0700; only the link belongs to
       // the other uid.
       return QDir().mkdir(o + "/kendi") &&
              QFile::setPermissions(o + "/kendi",
                                    QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner) &&
              QFile::link(o + "/kendi", y) && Sahiplen(y);
     }},
    {"BosBag",
     [](const QString& y, const QString& o) { return QFile::link(o + "/yok", y) && Sahiplen(y); }},
    {"Dosya",
     [](const QString& y, const QString&) {
       QFile dosya(y);
       return dosya.open(QIODevice::WriteOnly) && Sahiplen(y);
     }},
    {"Fifo",
     [](const QString& y, const QString&) {
       return ::mkfifo(QFile::encodeName(y).constData(), 0666) == 0 && Sahiplen(y);
     }},
    {"Soket", [](const QString& y, const QString&) { return Soket(y); }},
};

class DikilenÇalışmaKlasörü : public UçtanUçDüzenek,
                              public ::testing::WithParamInterface<Dikilen> {};
}  // namespace

TEST_P(DikilenÇalışmaKlasörü, İkinciBaşlatmaDevrederÖlümcülHataYok) {
  // Only root may give a file to another uid, as Sahiplen does.
  if (::geteuid() != 0) GTEST_SKIP() << "planting as another user needs root";
  QTemporaryDir ortak;
  // QTemporaryDir makes a private folder; mode 01777 makes it shared and sticky, as /tmp is.
  ASSERT_EQ(::chmod(QFile::encodeName(ortak.path()).constData(), 01777), 0);
  // The name the program would take for itself, e.g. selvaran-0 when the test runs as root.
  const QString yer = ortak.path() + QStringLiteral("/selvaran-%1").arg(::geteuid());
  ASSERT_TRUE(GetParam().dik(yer, ortak.path()));

  Kurulum kurulum;
  // Both starts get the same environment, so the second one looks where the first one settled.
  const QMap<QString, QString> ortam{{"XDG_RUNTIME_DIR", QString()}, {"TMPDIR", ortak.path()}};
  auto ilk = kurulum.Başlat(*ekran_, ortam);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "the first start: " << BitişMetni(*ilk);

  auto ikinci = kurulum.Başlat(*ekran_, ortam);
  ASSERT_TRUE(BitmesiniBekle(*ikinci)) << "the second start did not end";
  Görüntü(QStringLiteral("ikinci-baslatmadan-sonra"));
  EXPECT_EQ(ikinci->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ikinci->exitCode(), 0) << BitişMetni(*ikinci);
  EXPECT_TRUE(ekran_->Pencereler(MesajKutusuDeseni()).isEmpty()) << "a message came up";
  // One main window means the second start opened none of its own.
  EXPECT_EQ(ekran_->Pencereler(AnaPencereDeseni()).size(), 1);
  EXPECT_EQ(ilk->state(), QProcess::Running);

  EscapeİleKapat(ana, *ilk);
  EXPECT_EQ(ilk->exitCode(), 0) << BitişMetni(*ilk);
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
  // What was planted is left as it was; the program's own folder holds no socket any more.
  struct stat durum {};
  // lstat looks at a planted link itself rather than its target; an owner that is still the other
  // uid shows the entry was not removed and made again.
  ASSERT_EQ(::lstat(QFile::encodeName(yer).constData(), &durum), 0);
  EXPECT_EQ(durum.st_uid, Başkası);
  // The program's own folder has the planted name plus a suffix; exactly one such folder must
  // exist.
  const QStringList kendi =
      QDir(ortak.path()).entryList({QStringLiteral("selvaran-%1-*").arg(::geteuid())}, QDir::Dirs);
  ASSERT_EQ(kendi.size(), 1) << kendi.join(u' ').toStdString();
  // QDir::System makes sockets and fifos count, so a socket left behind would make the folder
  // non-empty.
  EXPECT_TRUE(QDir(ortak.filePath(kendi.first()))
                  .isEmpty(QDir::AllEntries | QDir::System | QDir::NoDotAndDotDot));
}

INSTANTIATE_TEST_SUITE_P(, DikilenÇalışmaKlasörü, ::testing::ValuesIn(Dikilenler),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
