/*
 * Writes a file by putting the bytes in a temporary file beside it, flushing them and checking
 * their size, and only then renaming it over the old name, so a failed write leaves the earlier
 * file as it was. Failures come back as a YazımSonucu instead of an exception, with full-disk and
 * quota errors told apart so a caller can show DiskDoluAçıklaması. The readers and type checks use
 * lstat or an O_NONBLOCK open, so a FIFO or device at the path is never waited on.
 * DiskDoluAçıklaması climbs to the mount point of the folder to report that disk's free space.
 */
#include "guvenli_yazim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <QDir>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

// Maps an errno to a result: ENOSPC or EDQUOT become YerYok and anything else Hata. The system's
// text is kept for the log.
YazımSonucu başarısız(int hataNo) {
  return {YerYokHatasıMı(hataNo) ? YazımDurumu::YerYok : YazımDurumu::Hata,
          QString::fromLocal8Bit(std::strerror(hataNo))};
}

// Loops because write may take only part of the buffer. EINTR retries the same bytes, and any
// other error returns false with errno left for the caller.
bool hepsiniYaz(int fd, QByteArrayView içerik) {
  const char* veri = içerik.data();
  qsizetype kalan = içerik.size();
  while (kalan > 0) {
    const ssize_t yazılan = ::write(fd, veri, static_cast<size_t>(kalan));
    // A signal broke the call before it wrote anything, so nothing is skipped.
    if (yazılan < 0 && errno == EINTR) continue;
    if (yazılan < 0) return false;
    // A write that takes nothing would loop for ever: the disk has no room.
    if (yazılan == 0) {
      errno = ENOSPC;
      return false;
    }
    // Advances past the bytes taken. For example, 10 bytes with 6 written leaves 4 to write from
    // offset 6.
    veri += yazılan;
    kalan -= yazılan;
  }
  return true;
}

// The new file's name flushed to the disk too, so that after a crash the folder holds either
// file whole.  A folder that cannot be synced (some network file systems) is no failure.
void klasörüEşitle(const QByteArray& klasör) {
  const int fd = ::open(klasör.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

// A user's quota running out counts as a full disk, so both get the same message.
bool YerYokHatasıMı(int hataNo) { return hataNo == ENOSPC || hataNo == EDQUOT; }

YazımSonucu DosyayıGüvenleYaz(const QString& yol, QByteArrayView içerik, mode_t kip) {
  // Encoded once so the same bytes name the file for lstat and rename.
  const QByteArray hedef = QFile::encodeName(yol);
  const QByteArray klasör = QFile::encodeName(QFileInfo(yol).absolutePath());
  struct stat eski {};
  // lstat does not follow a link, so only a regular file already at the path passes its mode on. A
  // link, or nothing at all, gets kip, and the rename replaces the link itself.
  if (::lstat(hedef.constData(), &eski) == 0 && S_ISREG(eski.st_mode)) kip = eski.st_mode & 07777;

  // mkostemp replaces the six X's with a unique suffix. The temporary file is in the target's own
  // folder, so the rename stays on one file system and replaces the file in one step.
  QByteArray geçici = hedef + ".XXXXXX";
  const int fd = ::mkostemp(geçici.data(), O_CLOEXEC);
  if (fd < 0) return başarısız(errno);
  // Every failure after the temporary file exists closes and removes it, so no partial file is
  // left beside the target.
  const auto vazgeç = [&](int hataNo) {
    ::close(fd);
    ::unlink(geçici.constData());
    return başarısız(hataNo);
  };
  struct stat yazılan {};
  // The mode is set before any bytes go in. fsync puts the data on the disk before the rename can
  // make it visible, and fstat then shows how much actually landed.
  if (::fchmod(fd, kip) != 0 || !hepsiniYaz(fd, içerik) || ::fsync(fd) != 0 ||
      ::fstat(fd, &yazılan) != 0)
    return vazgeç(errno);
  // A size different from the bytes asked for is treated as a full disk even though no call
  // failed.
  if (yazılan.st_size != içerik.size()) return vazgeç(ENOSPC);
  // close can itself report a delayed write error, so its result is checked before the rename.
  if (::close(fd) != 0) {
    const int hataNo = errno;
    ::unlink(geçici.constData());
    return başarısız(hataNo);
  }
  if (::rename(geçici.constData(), hedef.constData()) != 0) {
    const int hataNo = errno;
    ::unlink(geçici.constData());
    return başarısız(hataNo);
  }
  // Runs only after a successful rename. A default YazımSonucu means Tamam.
  klasörüEşitle(klasör);
  return {};
}

bool DüzenliDosyaMı(const QString& yol) {
  struct stat durum {};
  return ::lstat(QFile::encodeName(yol).constData(), &durum) == 0 && S_ISREG(durum.st_mode);
}

bool YanlışTürdeMi(const QString& yol) {
  struct stat durum {};
  return ::lstat(QFile::encodeName(yol).constData(), &durum) == 0 && !S_ISREG(durum.st_mode);
}

QString DosyaTürüAdı(const QString& yol) {
  struct stat durum {};
  // lstat failing, including when nothing is there, is reported as "nothing" rather than as an
  // error.
  if (::lstat(QFile::encodeName(yol).constData(), &durum) != 0) return QStringLiteral("hiçbir şey");
  switch (durum.st_mode & S_IFMT) {
    case S_IFREG:
      return QStringLiteral("dosya");
    case S_IFDIR:
      return QStringLiteral("klasör");
    case S_IFLNK:
      return QStringLiteral("sembolik bağlantı");
    case S_IFIFO:
      return QStringLiteral("adlandırılmış boru (FIFO)");
    case S_IFSOCK:
      return QStringLiteral("soket");
    default:
      // Character and block devices, and any other type, share this name.
      return QStringLiteral("aygıt dosyası");
  }
}

std::optional<QByteArray> DosyayıGüvenleOku(const QString& yol, bool bağlantıİzlenir) {
  // O_NONBLOCK keeps the open from waiting for a writer when a FIFO is there. Without
  // bağlantıİzlenir, a link as the last part of the path makes the open fail.
  const int bayraklar = O_RDONLY | O_NONBLOCK | O_CLOEXEC | (bağlantıİzlenir ? 0 : O_NOFOLLOW);
  const int fd = ::open(QFile::encodeName(yol).constData(), bayraklar);
  if (fd < 0) return std::nullopt;
  struct stat durum {};
  // The type is checked on the opened descriptor, so it is the object actually opened that must be
  // a regular file.
  if (::fstat(fd, &durum) != 0 || !S_ISREG(durum.st_mode)) {
    ::close(fd);
    return std::nullopt;
  }
  QFile dosya;
  // From here QFile owns the descriptor and closes it on every return. The manual close below
  // covers only a failed hand-over.
  if (!dosya.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
    ::close(fd);
    return std::nullopt;
  }
  QByteArray içerik = dosya.readAll();
  if (dosya.error() != QFileDevice::NoError) return std::nullopt;
  return içerik;
}

namespace {
// The folder the disk of yol is mounted on: the highest folder above it on the same device.
QString BağlamaNoktası(const QString& yol) {
  struct stat durum {};
  QString şimdiki = QDir::cleanPath(QFileInfo(yol).absoluteFilePath());
  // Climbs until stat succeeds, so a folder that does not exist yet is measured at its nearest
  // existing ancestor.
  while (::stat(QFile::encodeName(şimdiki).constData(), &durum) != 0 && şimdiki != u'/')
    şimdiki = QFileInfo(şimdiki).absolutePath();
  const dev_t aygıt = durum.st_dev;
  // Stops below the first parent on another device; that last folder on the original device is the
  // mount point. For example, /home/u/x on a separate /home disk gives /home.
  while (şimdiki != u'/') {
    const QString üst = QFileInfo(şimdiki).absolutePath();
    struct stat üstDurum {};
    if (::stat(QFile::encodeName(üst).constData(), &üstDurum) != 0 || üstDurum.st_dev != aygıt)
      break;
    şimdiki = üst;
  }
  return şimdiki;
}
}  // namespace

QString DiskDoluAçıklaması(const QString& ne, const QString& klasör) {
  const QString disk = BağlamaNoktası(klasör);
  struct statvfs alan {};
  const qint64 boşKiB =
      ::statvfs(QFile::encodeName(disk).constData(), &alan) == 0
          ? static_cast<qint64>(alan.f_bavail) * static_cast<qint64>(alan.f_frsize) / 1024
          : 0;
  return QStringLiteral(
             "Diskte yer kalmadığı için %1 yazılamadı (%2 klasörü). Bu klasörün bulunduğu "
             "diskte (%3) %4 KiB boş yer var. Bu diskte yer açın (gereksiz dosyaları silin ya "
             "da çöp kutusunu boşaltın), sonra programı yeniden başlatın.")
      .arg(ne, klasör, disk)
      .arg(boşKiB);
}
