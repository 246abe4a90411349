/*
 * Starts the installed program as a child process with its own folders and environment, and reads
 * the installation's workgroup and data files back for checks. Each public Başlat overload
 * forwards to the private five-argument one. That one points the XDG config, runtime and cache
 * paths and TMPDIR at the installation's folders, applies the caller's changes after them, and
 * starts the binary directly or behind a wrapper. The constructor copies the program and makes
 * those folders before any start.
 */
#include "kurulum.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include <unistd.h>

#include "giris_modulu.h"
#include "kimlik.h"
#include "motor.h"
#include "tek_kopya.h"
#include "x_ekrani.h"

namespace {
// Upper bound on the start in Başlat and on the end in BitmesiniBekle.
constexpr int BeklemeMs = 30000;

// An unopenable or missing file yields an empty hash, so two missing files compare equal; addData
// reads the open device to its end.
QByteArray DosyaÖzeti(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash özet(QCryptographicHash::Sha256);
  özet.addData(&dosya);
  return özet.result().toHex();
}
}  // namespace

Kurulum::Kurulum() {
  veri_.ProgramıKopyala(QStringLiteral(SELVARAN_PROGRAMI));
  // The mkdir results are not checked; a folder that already exists is left as it is.
  for (const char* klasör : {"ayarlar", "calisma", "gecici", "onbellek"})
    QDir(yol("")).mkdir(klasör);
  // The runtime folder must be the owner's alone, or Qt warns and picks another.
  QFile::setPermissions(yol(QStringLiteral("calisma")),
                        QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

std::unique_ptr<QProcess> Kurulum::Başlat(const XEkranı& ekran) const {
  return Başlat(ekran.ortam());
}

// Forwards with no environment changes, no wrapper and no program arguments.
std::unique_ptr<QProcess> Kurulum::Başlat(QProcessEnvironment ortam,
                                          QProcess::ProcessChannelMode kanallar) const {
  return Başlat(ortam, {}, {}, kanallar);
}

std::unique_ptr<QProcess> Kurulum::Başlat(const XEkranı& ekran,
                                          const QMap<QString, QString>& değişiklik,
                                          const QStringList& sarmalayıcı,
                                          QProcess::ProcessChannelMode kanallar,
                                          const QStringList& argümanlar) const {
  return Başlat(ekran.ortam(), değişiklik, sarmalayıcı, kanallar, argümanlar);
}

std::unique_ptr<QProcess> Kurulum::Başlat(QProcessEnvironment ortam,
                                          const QMap<QString, QString>& değişiklik,
                                          const QStringList& sarmalayıcı,
                                          QProcess::ProcessChannelMode kanallar,
                                          const QStringList& argümanlar) const {
  auto süreç = std::make_unique<QProcess>();
  // These four are set before the caller's changes below, so a change naming one of them overrides
  // it.
  ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), ayarKökü());
  ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), yol(QStringLiteral("calisma")));
  ortam.insert(QStringLiteral("TMPDIR"), yol(QStringLiteral("gecici")));
  // A start clears old exports from the cache folder: this installation's own, not the user's.
  ortam.insert(QStringLiteral("XDG_CACHE_HOME"), yol(QStringLiteral("onbellek")));
  for (auto it = değişiklik.cbegin(); it != değişiklik.cend(); ++it) {
    // Only a null QString removes the variable; an empty but non-null string sets it to empty.
    if (it->isNull())
      ortam.remove(it.key());
    else
      ortam.insert(it.key(), *it);
  }
  süreç->setProcessEnvironment(ortam);
  süreç->setWorkingDirectory(yol(""));
  süreç->setProcessChannelMode(kanallar);
  const QString program = yol(QStringLiteral("selvaran"));
  if (sarmalayıcı.isEmpty())
    süreç->start(program, argümanlar);
  else
    süreç->start(sarmalayıcı.first(), sarmalayıcı.mid(1) << program << argümanlar);
  // Throws instead of returning a process that never ran.
  if (!süreç->waitForStarted(BeklemeMs)) throw std::runtime_error("the program did not start");
  return süreç;
}

QString Kurulum::soketYolu() const {
  // The name is built from the version caption and the effective user id, so different users or
  // versions get different sockets.
  return yol(QStringLiteral("calisma/")) +
         TekKopyaAdı(ProgramBaşlığıOluştur(SELVARAN_SURUM_BUYUK, SELVARAN_SURUM_KUCUK,
                                           SELVARAN_SURUM_REVIZYON),
                     ::geteuid());
}

QStringList Kurulum::Hesaplar() const {
  const Kimlik kimlik = KimlikOku(yol(QString::fromUtf8(KimlikDosyasıAdı)));
  // The engine is pointed at this installation's workgroup before the workspace opens, and the
  // workspace is closed after the names are read.
  Motor().SetSystemDB(yol(QStringLiteral("Zedoz")));
  auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  const QStringList adlar = alan->Users().Adlar();
  alan->Close();
  return adlar;
}

QString Kurulum::programHesabı() const {
  return KimlikOku(yol(QString::fromUtf8(KimlikDosyasıAdı))).programHesabı;
}

QByteArray Kurulum::Özet(const QString& ad) const { return DosyaÖzeti(yol(ad)); }

QStringList YerleşikHesaplar() { return {"admin", "Creator", "Engine"}; }

// Hashes the built data file under VeriKlasörü, not the installation's copy; VeriKlasörü must end
// with a separator.
QByteArray ÖzgünVeriÖzeti() { return DosyaÖzeti(VeriKlasörü() + QStringLiteral("Zedoz.mde")); }

QString AnaPencereDeseni() {
  // Anchored at both ends; the revision follows the minor number with no separator between them.
  return QStringLiteral("^Pirimtel - Selvaran %1\\.%2%3$")
      .arg(SELVARAN_SURUM_BUYUK)
      .arg(SELVARAN_SURUM_KUCUK)
      .arg(SELVARAN_SURUM_REVIZYON);
}

// The product name goes into the pattern unescaped, so any regex characters in it act as pattern
// syntax.
QString MesajKutusuDeseni() { return QStringLiteral("^" SELVARAN_URUN_ADI "$"); }

bool BitmesiniBekle(QProcess& süreç) {
  // Checks the state first because waitForFinished returns false for a process that has already
  // ended.
  return süreç.state() == QProcess::NotRunning || süreç.waitForFinished(BeklemeMs);
}
