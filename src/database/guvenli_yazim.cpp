#include "guvenli_yazim.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <cerrno>
#include <cstring>

namespace {

YazımSonucu başarısız(int hataNo) {
  return {YerYokHatasıMı(hataNo) ? YazımDurumu::YerYok : YazımDurumu::Hata,
          QString::fromLocal8Bit(std::strerror(hataNo))};
}

bool hepsiniYaz(int fd, QByteArrayView içerik) {
  const char* veri = içerik.data();
  qsizetype kalan = içerik.size();
  while (kalan > 0) {
    const ssize_t yazılan = ::write(fd, veri, static_cast<size_t>(kalan));
    if (yazılan < 0 && errno == EINTR) continue;
    if (yazılan < 0) return false;
    // A write that takes nothing would loop for ever: the disk has no room.
    if (yazılan == 0) {
      errno = ENOSPC;
      return false;
    }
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

bool YerYokHatasıMı(int hataNo) { return hataNo == ENOSPC || hataNo == EDQUOT; }

YazımSonucu DosyayıGüvenleYaz(const QString& yol, QByteArrayView içerik, mode_t kip) {
  const QByteArray hedef = QFile::encodeName(yol);
  const QByteArray klasör = QFile::encodeName(QFileInfo(yol).absolutePath());
  struct stat eski {};
  if (::lstat(hedef.constData(), &eski) == 0 && S_ISREG(eski.st_mode)) kip = eski.st_mode & 07777;

  QByteArray geçici = hedef + ".XXXXXX";
  const int fd = ::mkostemp(geçici.data(), O_CLOEXEC);
  if (fd < 0) return başarısız(errno);
  const auto vazgeç = [&](int hataNo) {
    ::close(fd);
    ::unlink(geçici.constData());
    return başarısız(hataNo);
  };
  struct stat yazılan {};
  if (::fchmod(fd, kip) != 0 || !hepsiniYaz(fd, içerik) || ::fsync(fd) != 0 ||
      ::fstat(fd, &yazılan) != 0)
    return vazgeç(errno);
  if (yazılan.st_size != içerik.size()) return vazgeç(ENOSPC);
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
