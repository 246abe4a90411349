/*
 * Copies the three data files into a temporary folder once per process and opens the program's
 * connection on that copy, so any writes land in the copy.
 */
#include "veri_oturumu.h"

#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "baglanti.h"
#include "kimlik.h"

namespace {

QString kopyala(const QTemporaryDir& dizin) {
  const QString kaynak = QStringLiteral(SELVARAN_VERI_KLASORU) + "/";
  const QString hedef = dizin.path() + "/";
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    if (!QFile::copy(kaynak + ad, hedef + ad))
      throw std::runtime_error(std::string("cannot copy ") + ad);
    // Owner read and write are set so that the copy can be written even when the source files are
    // read-only.
    QFile(hedef + ad).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  return hedef;
}

}  // namespace

QString VeriOturumuAç() {
  static QTemporaryDir dizin;
  // Runs only on the first call. Later calls return the same folder.
  static const QString klasör = [] {
    if (!dizin.isValid()) throw std::runtime_error("no temporary folder");
    const QString k = kopyala(dizin);
    BağlantıyıAç(k, KimlikOku(k + QString::fromUtf8(KimlikDosyasıAdı)));
    return k;
  }();
  return klasör;
}
