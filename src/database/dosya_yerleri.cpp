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
#include <QThread>
#include <cerrno>
#include <cstring>

#include "guvenli_yazim.h"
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

MotorHatası kopyaYapılamadı(const QString& kopya, const QString& ayrıntı = {}) {
  return MotorHatası(HataNo::ÇalışmaGrubuAçılamadı,
                     "Çalışma grubu bilgi dosyasının kullanıcı kopyası (" + kopya +
                         ") oluşturulamadı. Klasörün size ait ve yazılabilir olduğunu denetleyip "
                         "programı yeniden başlatın.",
                     ayrıntı);
}

// A kopya write that failed: a full disk says so, naming the disk; anything else names the copy.
[[noreturn]] void yazılamadı(const YazımSonucu& sonuç, const QString& yol) {
  if (YanlışTürdeMi(yol)) throw YanlışTürHatası(yol);
  if (sonuç.durum == YazımDurumu::YerYok)
    throw MotorHatası(HataNo::DiskDolu,
                      DiskDoluAçıklaması(QStringLiteral("çalışma grubu bilgi dosyasının "
                                                        "kullanıcı kopyası"),
                                         QFileInfo(yol).absolutePath()),
                      sonuç.ayrıntı);
  throw kopyaYapılamadı(yol, sonuç.ayrıntı);
}

QString gerçekYol(const QString& yol) {
  const QFileInfo bilgi(yol);
  const QString gerçek = bilgi.canonicalFilePath();
  return gerçek.isEmpty() ? bilgi.absoluteFilePath() : gerçek;
}

QByteArray içerikKimliği(const QByteArray& içerik) {
  return QCryptographicHash::hash(içerik, QCryptographicHash::Sha256).toHex();
}

// What tells one installed file from another: its bytes.
QByteArray kaynakKimliği(const QString& kurulan) {
  const auto içerik = DosyayıGüvenleOku(kurulan);
  return içerik ? içerikKimliği(*içerik) : QByteArray();
}

QByteArray kayıtlıKaynak(const QString& kopya) {
  return DosyayıGüvenleOku(kopya + QLatin1String(KaynakKaydı), false)
      .value_or(QByteArray())
      .trimmed();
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
  if (!DüzenliDosyaMı(kopya)) return false;
  const QByteArray kaynak = kaynakKimliği(kurulan);
  return !kaynak.isEmpty() && kaynak == kayıtlıKaynak(kopya);
}

void KopyayıYenile(const QString& kurulan, const QString& kopya) {
  const auto içerik = DosyayıGüvenleOku(kurulan);
  if (!içerik) throw YanlışTürdeMi(kurulan) ? YanlışTürHatası(kurulan) : kopyaYapılamadı(kopya);
  // A folder is not replaced by a file: the user is told to move it away.
  if (QFileInfo(kopya).isDir()) throw YanlışTürHatası(kopya);
  // The record goes first: a copy written while an old record still names the installed file
  // must never pass for current if the record cannot follow.
  QFile::remove(kopya + QLatin1String(KaynakKaydı));
  YazımSonucu sonuç = DosyayıGüvenleYaz(kopya, *içerik, 0600);
  if (!sonuç.tamamMı()) yazılamadı(sonuç, kopya);
  // A log left by the old copy would be replayed onto the new one.
  for (const char* ek : {"-wal", "-shm", "-journal"}) QFile::remove(kopya + QLatin1String(ek));
  // The copy is the user's to change, whatever the installed file's mode.
  QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner);
  sonuç = DosyayıGüvenleYaz(kopya + QLatin1String(KaynakKaydı), içerikKimliği(*içerik) + '\n');
  if (!sonuç.tamamMı()) yazılamadı(sonuç, kopya + QLatin1String(KaynakKaydı));
}

MotorHatası YanlışTürHatası(const QString& yol) {
  return MotorHatası(HataNo::DosyaAçılamadı,
                     "'" + yol + "' bir dosya olmalı, ama orada bir " + DosyaTürüAdı(yol) +
                         " var. Onu kaldırın ya da başka bir yere taşıyın, sonra programı "
                         "yeniden başlatın.");
}

QString ÖzelKilitDosyası(const QString& veritabanı) {
  const QFileInfo bilgi(veritabanı);
  const QString klasör = KurulumVeriKlasörü(bilgi.absolutePath());
  if (klasör.isEmpty()) return {};
  return klasör + u'/' + bilgi.fileName() + QStringLiteral(".kilit");
}

int KilitDosyasıAç(const QString& yol) {
  const int fd = ::open(QFile::encodeName(yol).constData(),
                        O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
  if (fd < 0 && YanlışTürdeMi(yol)) throw YanlışTürHatası(yol);
  struct stat durum {};
  if (fd >= 0 && (::fstat(fd, &durum) != 0 || !S_ISREG(durum.st_mode))) {
    ::close(fd);
    throw YanlışTürHatası(yol);
  }
  return fd;
}

HesapKilidi::HesapKilidi(const QString& programKlasörü) {
  QString yol;
  const QString klasör = KurulumVeriKlasörü(programKlasörü);
  if (!klasör.isEmpty()) {
    yol = klasör + QStringLiteral("/hesaplar.kilit");
    fd_ = KilitDosyasıAç(yol);
  } else {
    // Without a folder of the user's there is no copy either: the workgroup is changed in place,
    // and the file itself stands for the lock.
    const QString kurulan = TersBölüsüz(programKlasörü) + QStringLiteral("/Zedoz");
    if (!YerindeYazılabilirMi(kurulan)) throw kopyaYapılamadı(KullanıcıVeriKlasörü());
    yol = kurulan;
    fd_ = ::open(QFile::encodeName(kurulan).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  }
  if (fd_ < 0)
    throw MotorHatası(HataNo::DosyaAçılamadı, "'" + yol + "' dosyası açılamadı.",
                      QString::fromLocal8Bit(std::strerror(errno)));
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
