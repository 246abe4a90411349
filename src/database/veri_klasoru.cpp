#include "veri_klasoru.h"

#include <QDir>
#include <QFileInfo>

#include "kimlik.h"

QString VeriKlasörünüBul(const QString& programDizini, const QString& kuruluYer) {
  const QDir yanı(programDizini);
  const QString kendi = QDir::cleanPath(yanı.absolutePath());
  for (const char* ad : {"Zedoz.mde", "Zedoz", KimlikDosyasıAdı}) {
    // A broken link in a data file's place counts too: its message belongs where it was put.
    const QFileInfo dosya(yanı.filePath(QString::fromUtf8(ad)));
    if (dosya.exists() || dosya.isSymLink()) return kendi;
  }
  // Cleaned, so that a message names /usr/share/selvaran, not a way there through lib.
  const QString kurulu = QDir::cleanPath(yanı.absoluteFilePath(kuruluYer));
  return QFileInfo(kurulu).isDir() ? kurulu : kendi;
}

QString VeriKlasörünüBul(const QString& programDizini) {
  return VeriKlasörünüBul(programDizini, QStringLiteral(SELVARAN_KURULU_VERI_YERI));
}
