#include "cikti_denetimi.h"

#include <QFileDevice>
#include <QTextStream>

int ÇıktıyıBitir(QTextStream& out, QTextStream& err, int kod) {
  out.flush();
  auto* aygıt = qobject_cast<QFileDevice*>(out.device());
  // Qt's stream keeps its status Ok when the file below refuses what it buffered.
  const bool yazıldı = out.status() == QTextStream::Ok &&
                       (!aygıt || (aygıt->flush() && aygıt->error() == QFileDevice::NoError));
  if (yazıldı) return kod;
  err << QStringLiteral("Çıktı yazılamadı");
  if (aygıt && !aygıt->errorString().isEmpty()) err << QStringLiteral(": ") << aygıt->errorString();
  err << u'\n';
  err.flush();
  return 2;
}
