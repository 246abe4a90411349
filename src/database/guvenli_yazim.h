#pragma once

// Writing a file whole or not at all.  A write that fails or comes out short (a full disk, a
// quota) leaves the earlier file as it was: the bytes go to a new file beside it, are flushed to
// the disk and their size checked, and only then does the new file take the old one's name.
// Anything that keeps the user's data (settings, the reader's own data, a per-user copy) writes
// through here.

#include <sys/types.h>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <optional>

enum class YazımDurumu { Tamam, YerYok, Hata };

struct YazımSonucu {
  YazımDurumu durum = YazımDurumu::Tamam;
  // The system's own text of the failure (English), for the log only.
  QString ayrıntı;
  bool tamamMı() const { return durum == YazımDurumu::Tamam; }
};

// Whether a system error number means the disk (or the user's quota) is full.
bool YerYokHatasıMı(int hataNo);

// Writes içerik as the file at yol.  A file already there keeps its mode; a new one gets kip.
YazımSonucu DosyayıGüvenleYaz(const QString& yol, QByteArrayView içerik, mode_t kip = 0600);

// Whether the path names a regular file (a link is not followed): a FIFO, a folder or a device
// where a file belongs is never opened, since opening a FIFO for reading waits for a writer.
bool DüzenliDosyaMı(const QString& yol);
// Whether something other than a regular file stands at the path (nothing there is no fault).
bool YanlışTürdeMi(const QString& yol);
// What stands at the path, in Turkish ("klasör", "FIFO", ...), for a message that names it.
QString DosyaTürüAdı(const QString& yol);

// The whole file, or nothing when it cannot be read or is no regular file; never waits on a
// FIFO.  A link is followed only when bağlantıİzlenir.
std::optional<QByteArray> DosyayıGüvenleOku(const QString& yol, bool bağlantıİzlenir = true);

// The sentence that tells the user the disk is full: what could not be written, the folder, the
// disk it is on with its free space, and what to do.
QString DiskDoluAçıklaması(const QString& ne, const QString& klasör);
