#include "veri_kopyasi.h"

#include <QFile>
#include <stdexcept>

QString VeriKlasörü() { return QStringLiteral(SELVARAN_VERI_KLASORU) + "/"; }
QString MetinKlasörü() { return QStringLiteral(SELVARAN_METIN_KLASORU) + "/"; }

VeriKopyası::VeriKopyası() : dizin_(std::make_unique<QTemporaryDir>()) {
  if (!dizin_->isValid()) throw std::runtime_error("no temporary folder");
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    if (!QFile::copy(VeriKlasörü() + ad, klasör() + ad))
      throw std::runtime_error(std::string("cannot copy ") + ad);
    QFile(klasör() + ad).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
}

QString VeriKopyası::klasör() const { return dizin_->path() + "/"; }
