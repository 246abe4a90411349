/*
 * Installs the package and runs it as other users for end-to-end tests that need root.
 * PaketKurulumu installs the .deb with dpkg into a temporary root that has its own package
 * database, and Kullanıcı gives a uid a private home that it owns. KuruluKopya's SetUp installs
 * the package for each test and records the tree's hashes. Its runs then build a per-user
 * environment and start the launcher through setpriv under that uid, and Hesaplar and
 * SimgeyiDenetle read back the accounts and window icon a run leaves.
 */
#include "kurulu_kopya.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QRegularExpression>
#include <stdexcept>

#include "dosya_yerleri.h"
#include "kimlik.h"
#include "motor.h"

namespace {
// How long Başlat waits for setpriv to start, not for the program to end.
constexpr int BeklemeMs = 30000;

// Gives the path to uid as both owner and group, matching komut's use of the uid as gid; a failure
// throws.
void sahiplen(const QString& yol, uid_t uid) {
  if (::chown(QFile::encodeName(yol).constData(), uid, uid) != 0)
    throw std::runtime_error("chown failed");
}
}  // namespace

Kullanıcı::Kullanıcı(uid_t uid) : uid_(uid) {
  if (!ev_.isValid()) throw std::runtime_error("no temporary folder");
  for (const char* klasör : {"calisma", "gecici"}) {
    QDir(ev()).mkdir(QString::fromLatin1(klasör));
    sahiplen(ev() + u'/' + QString::fromLatin1(klasör), uid);
  }
  // A runtime folder must be its owner's alone.
  QFile::setPermissions(ev() + QStringLiteral("/calisma"),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  // The home goes to the user last, once both folders have been made inside it and handed over.
  sahiplen(ev(), uid);
}

PaketKurulumu::PaketKurulumu() {
  if (!kök_.isValid()) throw std::runtime_error("no temporary folder");
  ::chmod(QFile::encodeName(kök()).constData(), 0755);
  // An empty status file plus the updates and info folders let dpkg use this root as a database
  // with nothing installed.
  const QString veritabanı = kök() + QStringLiteral("/var/lib/dpkg");
  for (const char* alt : {"updates", "info"}) QDir().mkpath(veritabanı + u'/' + alt);
  QFile durum(veritabanı + QStringLiteral("/status"));
  if (!durum.open(QIODevice::WriteOnly)) throw std::runtime_error("no package database");
  durum.close();
  // The libraries it depends on are the machine's, unknown to the private database; the log
  // stays in the private root too.
  const KomutSonucu kurma = Çalıştır(
      QStringLiteral("dpkg"), {"--root=" + kök(), "--log=" + kök() + "/dpkg.log", "--force-depends",
                               "--force-script-chrootless", "-i", QStringLiteral(SELVARAN_PAKET)});
  if (kurma.kod != 0)
    throw std::runtime_error("dpkg -i failed: " + (kurma.çıktı + kurma.hata).toStdString());
}

// An empty ad gives the data folder itself with a trailing slash, which is how çalışmaGrubu uses
// it.
QString PaketKurulumu::kurulu(const QString& ad) const {
  return kök() + QStringLiteral("/usr/share/selvaran/") + ad;
}

QMap<QString, QByteArray> PaketKurulumu::Özetler() const {
  QMap<QString, QByteArray> özetler;
  const QString usr = kök() + QStringLiteral("/usr");
  QDirIterator it(usr, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                  QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QFileInfo bilgi(it.next());
    // Keys drop the root prefix: with kök /tmp/k, /tmp/k/usr/bin/x becomes /usr/bin/x, so maps
    // taken before and after a run compare key by key.
    const QString yer = bilgi.filePath().mid(kök().size());
    // A link is recorded by its target rather than followed; folders get no entry, and a file that
    // cannot be opened is left out.
    if (bilgi.isSymLink()) {
      özetler.insert(yer, QFile::encodeName(bilgi.symLinkTarget()));
    } else if (bilgi.isFile()) {
      QFile dosya(bilgi.filePath());
      if (dosya.open(QIODevice::ReadOnly))
        özetler.insert(yer, QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256));
    }
  }
  return özetler;
}

KomutSonucu PaketKurulumu::Doğrula() const {
  return Çalıştır(QStringLiteral("dpkg"), {"--root=" + kök(), "--verify", "selvaran"});
}

void KuruluKopya::SetUp() {
  // The check comes before the base SetUp, so nothing is prepared for a run that cannot drop to
  // another uid.
  if (geteuid() != 0) GTEST_SKIP() << "ordinary users are made with setpriv, which needs root";
  UçtanUçDüzenek::SetUp();
  if (IsSkipped()) return;
  ASSERT_TRUE(QFile::exists(QStringLiteral(SELVARAN_PAKET))) << "no package " SELVARAN_PAKET;
  kurulum_ = std::make_unique<PaketKurulumu>();
  // This is the baseline the tests compare Özetler() against to show that a run left the
  // installation unchanged.
  kurulumdaki_ = Özetler();
  // The data apart from the program: every run here finds it from the program's place.
  ASSERT_TRUE(kurulumdaki_.contains(QStringLiteral("/usr/share/selvaran/Zedoz")));
  ASSERT_TRUE(kurulumdaki_.contains(QStringLiteral("/usr/lib/selvaran/selvaran")));
  ASSERT_FALSE(kurulumdaki_.contains(QStringLiteral("/usr/lib/selvaran/Zedoz")));
}

QString KuruluKopya::çalışmaGrubu(const Kullanıcı& kullanıcı, const PaketKurulumu* kurulum) const {
  const PaketKurulumu& k = kurulum ? *kurulum : *kurulum_;
  return kullanıcı.ev() + QStringLiteral("/.local/share/Pirimtel/Selvaran/") +
         KurulumKlasörüAdı(k.kurulu(QString())) + QStringLiteral("/Zedoz");
}

QProcessEnvironment KuruluKopya::ortam(const Kullanıcı& kullanıcı,
                                       const OrtamDeğişikliği& ek) const {
  // Starts from the private display's environment; the XDG variables are dropped so the program
  // falls back to places under the new HOME.
  QProcessEnvironment o = ekran_->ortam();
  // The user's own places, none of the test process's.
  for (const char* ad : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME"})
    o.remove(QString::fromLatin1(ad));
  o.insert(QStringLiteral("HOME"), kullanıcı.ev());
  o.insert(QStringLiteral("XDG_RUNTIME_DIR"), kullanıcı.ev() + QStringLiteral("/calisma"));
  o.insert(QStringLiteral("TMPDIR"), kullanıcı.ev() + QStringLiteral("/gecici"));
  // (No session bus: the test process's own "disabled:" address goes along.)
  // Under the sanitizers the leak suppressions must be readable by the user: a copy goes along
  // in the user's home.
  QString sızıntı = o.value(QStringLiteral("LSAN_OPTIONS"));
  static const QRegularExpression bastırma(QStringLiteral("suppressions=([^:]+)"));
  const auto eşleşme = bastırma.match(sızıntı);
  // Only the first suppressions path, up to a colon, is swapped: suppressions=/s/l.supp:x=1
  // becomes suppressions=<home>/lsan.supp:x=1. The copy is made once per home and left readable by
  // all.
  if (eşleşme.hasMatch()) {
    const QString kopya = kullanıcı.ev() + QStringLiteral("/lsan.supp");
    if (!QFile::exists(kopya)) QFile::copy(eşleşme.captured(1), kopya);
    QFile::setPermissions(kopya, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    o.insert(QStringLiteral("LSAN_OPTIONS"),
             sızıntı.replace(eşleşme.capturedStart(1), eşleşme.capturedLength(1), kopya));
  }
  // Applied last, so the caller's changes override everything above; a null value removes the
  // variable.
  for (auto it = ek.cbegin(); it != ek.cend(); ++it) {
    if (it->isNull())
      o.remove(it.key());
    else
      o.insert(it.key(), *it);
  }
  return o;
}

QStringList KuruluKopya::komut(const Kullanıcı& kullanıcı, const QStringList& argümanlar,
                               const PaketKurulumu& kurulum) const {
  const QString kim = QString::number(kullanıcı.uid());
  // For uid 64021 this gives --reuid=64021 and --regid=64021; --clear-groups drops root's
  // supplementary groups, and -- ends setpriv's options before the launcher link of the chosen
  // root.
  return QStringList{"--reuid=" + kim, "--regid=" + kim, "--clear-groups", "--",
                     kurulum.kök() + QStringLiteral("/usr/bin/selvaran")} +
         argümanlar;
}

std::unique_ptr<QProcess> KuruluKopya::Başlat(const Kullanıcı& kullanıcı,
                                              const OrtamDeğişikliği& ek,
                                              const PaketKurulumu* kurulum) const {
  auto süreç = std::make_unique<QProcess>();
  süreç->setProcessEnvironment(ortam(kullanıcı, ek));
  süreç->setWorkingDirectory(kullanıcı.ev());
  // Output goes straight to the test's own channels and cannot be read back from this QProcess.
  süreç->setProcessChannelMode(QProcess::ForwardedChannels);
  süreç->start(QStringLiteral("setpriv"), komut(kullanıcı, {}, kurulum ? *kurulum : *kurulum_));
  // Only the start is awaited; the caller owns the process and waits for its end.
  if (!süreç->waitForStarted(BeklemeMs)) throw std::runtime_error("the program did not start");
  return süreç;
}

KomutSonucu KuruluKopya::Ara(const Kullanıcı& kullanıcı, const QStringList& argümanlar,
                             const OrtamDeğişikliği& ek, const PaketKurulumu* kurulum) const {
  // Puts --ara before the caller's arguments and waits for the end under Çalıştır's deadline.
  return Çalıştır(
      QStringLiteral("setpriv"),
      komut(kullanıcı, QStringList{"--ara"} + argümanlar, kurulum ? *kurulum : *kurulum_),
      ortam(kullanıcı, ek));
}

std::unique_ptr<QProcess> KuruluKopya::AramayıBaşlat(const Kullanıcı& kullanıcı,
                                                     const QStringList& argümanlar) const {
  // Unlike Başlat, it neither waits for the start nor takes extra variables, and it always runs
  // the fixture's installation.
  auto süreç = std::make_unique<QProcess>();
  süreç->setProcessEnvironment(ortam(kullanıcı, {}));
  süreç->start(QStringLiteral("setpriv"),
               komut(kullanıcı, QStringList{"--ara"} + argümanlar, *kurulum_));
  return süreç;
}

QStringList KuruluKopya::Hesaplar(const Kullanıcı& kullanıcı, const PaketKurulumu* kurulum) const {
  const PaketKurulumu& k = kurulum ? *kurulum : *kurulum_;
  // The name and password come from the installation's credential file and open the user's own
  // copy.
  const Kimlik kimlik = KimlikOku(k.kurulu(QString::fromUtf8(KimlikDosyasıAdı)));
  Motor().SetSystemDB(çalışmaGrubu(kullanıcı, &k));
  auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  const QStringList adlar = alan->Users().Adlar();
  alan->Close();
  return adlar;
}

void KuruluKopya::SimgeyiDenetle(const QString& pencere) const {
  // The high -len makes xprop print the long property whole, and 32c prints each 32-bit value as a
  // decimal number after the '='.
  const KomutSonucu xprop = Çalıştır(
      QStringLiteral("xprop"),
      {"-notype", "-len", "4000000", "-id", pencere, "32c", "_NET_WM_ICON"}, ekran_->ortam());
  ASSERT_EQ(xprop.kod, 0) << xprop.hata.toStdString();
  const auto eşittir = xprop.çıktı.indexOf(u'=');
  ASSERT_GT(eşittir, 0) << "no icon: " << xprop.çıktı.toStdString();
  std::vector<quint32> değerler;
  for (const QString& s : xprop.çıktı.mid(eşittir + 1).split(u','))
    değerler.push_back(s.trimmed().toUInt());
  int resimler = 0;
  // Each picture is a width, a height, then width×height ARGB pixels. For example, 16,16 with 256
  // pixels followed by 32,32 with 1024 pixels makes two pictures, with i at 0, then 258, then 1284
  // at the end; a lone trailing value ends the loop.
  for (size_t i = 0; i + 2 <= değerler.size(); ++resimler) {
    const int g = static_cast<int>(değerler[i]);
    const int y = static_cast<int>(değerler[i + 1]);
    i += 2;
    ASSERT_LE(i + size_t(g) * size_t(y), değerler.size());
    // The rendered picture is found by width alone; a missing file loads as a null image, and its
    // size fails the next check.
    const QImage çizilen = QImage(QStringLiteral(SELVARAN_SIMGE_KLASORU "/%1.png").arg(g))
                               .convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(çizilen.size(), QSize(g, y)) << "a picture of a size never rendered: " << g;
    int fark = 0;
    for (int sy = 0; sy < y; ++sy)
      for (int sx = 0; sx < g; ++sx) {
        const QRgb a = değerler[i + size_t(sy) * size_t(g) + size_t(sx)];
        const QRgb b = çizilen.pixel(sx, sy);
        if (qAlpha(a) == 0 && qAlpha(b) == 0) continue;
        fark = std::max({fark, std::abs(qAlpha(a) - qAlpha(b)), std::abs(qRed(a) - qRed(b)),
                         std::abs(qGreen(a) - qGreen(b)), std::abs(qBlue(a) - qBlue(b))});
      }
    // Premultiplying and back may move a half-transparent edge by a step or two.
    EXPECT_LE(fark, 2) << "the " << g << "x" << y << " picture is not the program's icon";
    i += size_t(g) * size_t(y);
  }
  EXPECT_GT(resimler, 0);
}
