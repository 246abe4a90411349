/*
 * Gives tests a scratch copy of the built data and, through ProgramınKopyası, a single program
 * copy beside it for each test process. The constructor copies the three data files into a
 * temporary folder, makes them owner read-write, and logs on to the copied workgroup to delete
 * every account but the three built-in ones. ProgramıKopyala then puts the program into that same
 * folder.
 */
#include "veri_kopyasi.h"

#include <QFile>
#include <stdexcept>

#include "kimlik.h"
#include "motor.h"

// Both folders come from build macros and end with "/", so callers simply append a file name.
QString VeriKlasörü() { return QStringLiteral(SELVARAN_VERI_KLASORU) + "/"; }
QString MetinKlasörü() { return QStringLiteral(SELVARAN_METIN_KLASORU) + "/"; }

VeriKopyası::VeriKopyası() : dizin_(std::make_unique<QTemporaryDir>()) {
  if (!dizin_->isValid()) throw std::runtime_error("no temporary folder");
  for (const char* ad : {"Zedoz.mde", "Zedoz", "Zedoz.kimlik"}) {
    // The folder is new and empty, so a failed copy means a missing or unreadable data file.
    if (!QFile::copy(VeriKlasörü() + ad, klasör() + ad))
      throw std::runtime_error(std::string("cannot copy ") + ad);
    // Owner read-write lets a test log on, change accounts and write to the copies.
    QFile(klasör() + ad).setPermissions(QFile::ReadOwner | QFile::WriteOwner);
  }
  // A run of the program that was killed leaves its account in the build's workgroup; the
  // copy is the workgroup as built.
  const Kimlik kimlik = KimlikOku(yol("Zedoz.kimlik"));
  Motor().SetSystemDB(yol("Zedoz"));
  auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  for (const QString& ad : alan->Users().Adlar())
    if (ad != "admin" && ad != "Creator" && ad != "Engine") alan->Users().Delete(ad);
}

QString VeriKopyası::klasör() const { return dizin_->path() + "/"; }

QString VeriKopyası::ProgramıKopyala(const QString& program) const {
  const QString kopya = yol(QStringLiteral("selvaran"));
  if (!QFile::copy(program, kopya)) throw std::runtime_error("cannot copy the program");
  QFile::setPermissions(kopya, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  return kopya;
}

QString ProgramınKopyası(const QString& program) {
  // Function-local statics: the data copy and the program copy are made on the first call only,
  // later calls return that same path whatever program they pass, and the folder lasts until the
  // process ends.
  static const VeriKopyası veri;
  static const QString kopya = veri.ProgramıKopyala(program);
  return kopya;
}
