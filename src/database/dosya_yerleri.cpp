#include "dosya_yerleri.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QThread>

#include "motor_hatasi.h"
#include "xdg_klasorleri.h"

namespace {

// Long enough for every other process of the user's to finish its account steps, which take a
// few milliseconds each.
constexpr int KilitBeklemeMs = 20000;
constexpr int KilitYoklamaMs = 5;

const char* const KaynakKaydı = ".kaynak";

QString TersBölüsüz(QString klasör) {
  while (klasör.size() > 1 && klasör.endsWith(u'/')) klasör.chop(1);
  return klasör;
}

bool yazabilir(const QString& yol) {
  return ::access(QFile::encodeName(yol).constData(), W_OK) == 0;
}

MotorHatası kopyaYapılamadı(const QString& kopya) {
  return MotorHatası(
      HataNo::ÇalışmaGrubuAçılamadı,
      "Çalışma grubu bilgi dosyasının kullanıcı kopyası (" + kopya + ") oluşturulamadı.");
}

QString gerçekYol(const QString& yol) {
  const QFileInfo bilgi(yol);
  const QString gerçek = bilgi.canonicalFilePath();
  return gerçek.isEmpty() ? bilgi.absoluteFilePath() : gerçek;
}

// What tells one installed file from another: its bytes.
QByteArray kaynakKimliği(const QString& kurulan) {
  QFile dosya(kurulan);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  QCryptographicHash özet(QCryptographicHash::Sha256);
  if (!özet.addData(&dosya)) return {};
  return özet.result().toHex();
}

QByteArray kayıtlıKaynak(const QString& kopya) {
  QFile kayıt(kopya + QLatin1String(KaynakKaydı));
  return kayıt.open(QIODevice::ReadOnly) ? kayıt.readAll().trimmed() : QByteArray();
}

}  // namespace

QString KullanıcıVeriKlasörü() {
  return XdgVeriKlasörü() + QStringLiteral("/Pirimtel/" SELVARAN_URUN_ADI);
}

QString KurulumKlasörüAdı(const QString& programKlasörü) {
  const QByteArray özet = QCryptographicHash::hash(QFile::encodeName(gerçekYol(programKlasörü)),
                                                   QCryptographicHash::Sha256)
                              .toHex()
                              .left(16);
  return QStringLiteral("kurulum-") + QLatin1String(özet);
}

QString KurulumVeriKlasörü(const QString& programKlasörü) {
  const QString klasör = KullanıcıVeriKlasörü() + u'/' + KurulumKlasörüAdı(programKlasörü);
  if (QFileInfo(klasör).isDir()) return klasör;
  if (!QDir().mkpath(klasör)) return {};
  QFile::setPermissions(klasör, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return klasör;
}

bool YerindeYazılabilirMi(const QString& yol) {
  struct stat durum {};
  if (::stat(QFile::encodeName(yol).constData(), &durum) != 0) return false;
  if ((durum.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0) return false;
  const QString klasör = QFileInfo(yol).absolutePath();
  struct stat klasörDurumu {};
  if (::stat(QFile::encodeName(klasör).constData(), &klasörDurumu) != 0) return false;
  if (klasörDurumu.st_uid != ::geteuid()) return false;
  return yazabilir(yol) && yazabilir(klasör);
}

ÇalışmaGrubuYeri ÇalışmaGrubunuBul(const QString& kurulan) {
  if (YerindeYazılabilirMi(kurulan)) return {kurulan, false};
  const QString klasör = KurulumVeriKlasörü(QFileInfo(kurulan).absolutePath());
  if (klasör.isEmpty()) throw kopyaYapılamadı(KullanıcıVeriKlasörü());
  return {klasör + u'/' + QFileInfo(kurulan).fileName(), true};
}

bool KopyaGüncelMi(const QString& kurulan, const QString& kopya) {
  if (!QFileInfo(kopya).isFile()) return false;
  const QByteArray kaynak = kaynakKimliği(kurulan);
  return !kaynak.isEmpty() && kaynak == kayıtlıKaynak(kopya);
}

void KopyayıYenile(const QString& kurulan, const QString& kopya) {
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
  QSaveFile kayıt(kopya + QLatin1String(KaynakKaydı));
  const QByteArray kimlik =
      QCryptographicHash::hash(içerik, QCryptographicHash::Sha256).toHex() + '\n';
  if (!kayıt.open(QIODevice::WriteOnly) || kayıt.write(kimlik) != kimlik.size() || !kayıt.commit())
    throw kopyaYapılamadı(kopya);
}

QString ÖzelKilitDosyası(const QString& veritabanı) {
  const QFileInfo bilgi(veritabanı);
  const QString klasör = KurulumVeriKlasörü(bilgi.absolutePath());
  if (klasör.isEmpty()) return {};
  return klasör + u'/' + bilgi.fileName() + QStringLiteral(".kilit");
}

HesapKilidi::HesapKilidi(const QString& programKlasörü) {
  const QString klasör = KurulumVeriKlasörü(programKlasörü);
  if (!klasör.isEmpty()) {
    const QByteArray yol = QFile::encodeName(klasör + QStringLiteral("/hesaplar.kilit"));
    fd_ = ::open(yol.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  } else {
    // Without a folder of the user's there is no copy either: the workgroup is changed in place,
    // and the file itself stands for the lock.
    const QString kurulan = TersBölüsüz(programKlasörü) + QStringLiteral("/Zedoz");
    if (!YerindeYazılabilirMi(kurulan)) throw kopyaYapılamadı(KullanıcıVeriKlasörü());
    fd_ = ::open(QFile::encodeName(kurulan).constData(), O_RDONLY | O_CLOEXEC);
  }
  if (fd_ < 0) throw MotorHatası(HataNo::DosyaAçılamadı, "Dosya açılamadı.");
  const QDeadlineTimer süre(KilitBeklemeMs);
  while (::flock(fd_, LOCK_EX | LOCK_NB) != 0) {
    if (süre.hasExpired()) {
      ::close(fd_);
      throw MotorHatası(HataNo::DosyaKullanımda,
                        "Dosya başka bir kullanıcı tarafından kullanılıyor.");
    }
    QThread::msleep(KilitYoklamaMs);
  }
}

HesapKilidi::~HesapKilidi() { ::close(fd_); }
