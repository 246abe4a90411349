/*
 * Starts the program with the given environment, allows two minutes each to start and to end, and
 * returns its exit code with its output and error text read as UTF-8.
 */
#include "komut.h"

#include <QProcess>

namespace {
// A deadline for things to happen, never a measure of speed.
constexpr int BeklemeMs = 120000;
}  // namespace

KomutSonucu Çalıştır(const QString& program, const QStringList& argümanlar,
                     const QProcessEnvironment& ortam) {
  QProcess süreç;
  süreç.setProcessEnvironment(ortam);
  süreç.start(program, argümanlar);
  KomutSonucu sonuç;
  // On a timeout the process is killed and reaped, so kod stays -1 and both texts stay empty.
  if (!süreç.waitForStarted(BeklemeMs) || !süreç.waitForFinished(BeklemeMs)) {
    süreç.kill();
    süreç.waitForFinished();
    return sonuç;
  }
  sonuç.çıktı = QString::fromUtf8(süreç.readAllStandardOutput());
  sonuç.hata = QString::fromUtf8(süreç.readAllStandardError());
  if (süreç.exitStatus() == QProcess::NormalExit) sonuç.kod = süreç.exitCode();
  return sonuç;
}
