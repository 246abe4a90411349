#include "dosya_yerleri.h"

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

#include "motor_hatasi.h"

namespace {

bool yazabilir(const QString& yol) {
  return ::access(QFile::encodeName(yol).constData(), W_OK) == 0;
}

MotorHatası kopyaYapılamadı(const QString& kopya) {
  return MotorHatası(
      HataNo::ÇalışmaGrubuAçılamadı,
      "Çalışma grubu bilgi dosyasının kullanıcı kopyası (" + kopya + ") oluşturulamadı.");
}

}  // namespace

QString KullanıcıVeriKlasörü() {
  return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) +
         QStringLiteral("/Pirimtel/" SELVARAN_URUN_ADI);
}

bool YerindeYazılabilirMi(const QString& yol) {
  struct stat durum {};
  if (::stat(QFile::encodeName(yol).constData(), &durum) != 0) return false;
  if ((durum.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  return yazabilir(yol) && yazabilir(QFileInfo(yol).absolutePath());
}

ÇalışmaGrubuYeri ÇalışmaGrubunuBul(const QString& kurulan) {
  if (YerindeYazılabilirMi(kurulan)) return {kurulan, false};
  const QString kopya = KullanıcıVeriKlasörü() + QStringLiteral("/Zedoz");
  if (!QFileInfo(kopya).isFile()) KopyayıYenile(kurulan, kopya);
  return {kopya, true};
}

void KopyayıYenile(const QString& kurulan, const QString& kopya) {
  if (!QDir().mkpath(QFileInfo(kopya).absolutePath())) throw kopyaYapılamadı(kopya);
  QFile kaynak(kurulan);
  if (!kaynak.open(QIODevice::ReadOnly)) throw kopyaYapılamadı(kopya);
  const QByteArray içerik = kaynak.readAll();
  // A log left by the old copy would be replayed onto the new one.
  for (const char* ek : {"-wal", "-shm"}) QFile::remove(kopya + QLatin1String(ek));
  QSaveFile yeni(kopya);
  if (!yeni.open(QIODevice::WriteOnly) || yeni.write(içerik) != içerik.size() || !yeni.commit())
    throw kopyaYapılamadı(kopya);
  // The copy is the user's to change, whatever the installed file's mode.
  QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
}

QString ÖzelKilitDosyası(const QString& veritabanı) {
  const QString klasör = KullanıcıVeriKlasörü();
  if (!QDir().mkpath(klasör)) return {};
  // Named by the data file's place, so each installation has one lock and it stays the same
  // file from one run to the next.
  const QFileInfo bilgi(veritabanı);
  const QString yer =
      bilgi.canonicalFilePath().isEmpty() ? bilgi.absoluteFilePath() : bilgi.canonicalFilePath();
  const QByteArray özet =
      QCryptographicHash::hash(QFile::encodeName(yer), QCryptographicHash::Sha1).toHex().left(16);
  return klasör + u'/' + bilgi.fileName() + u'.' + QLatin1String(özet) + QStringLiteral(".kilit");
}
