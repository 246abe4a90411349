#pragma once

// The export file: the reader's data as one JSON object of a given format version (README,
// "Exporting and importing").  Reading checks all of it before anything is used: a file that
// is cut short, of another format or version, too large, or that names a verse, cüz or page
// outside the Quran is refused whole, with the reason.

#include <QByteArray>
#include <QString>
#include <optional>

#include "okuyucu_kayitlari.h"

inline constexpr int AktarımSürümü = 1;
inline constexpr char AktarımBiçimi[] = "selvaran-okuyucu";
// Far above what a reader writes (6,236 bookmarks and notes of a page each), far below what
// would strain the program.
inline constexpr qint64 EnBüyükAktarım = 32 * 1024 * 1024;

QByteArray AktarımDosyası(const OkuyucuVerisi& veri);

struct AktarımOkuması {
  std::optional<OkuyucuVerisi> veri;
  QString sorun;  // why it was refused, in Turkish
};
AktarımOkuması AktarımDosyasınıOku(const QByteArray& içerik);

// The file at yol read and checked; its problem when it cannot be read.
AktarımOkuması AktarımDosyasınıAç(const QString& yol);
// Writes the export file at yol whole or not at all; empty when done, else why not.
QString AktarımDosyasınıYaz(const OkuyucuVerisi& veri, const QString& yol);
