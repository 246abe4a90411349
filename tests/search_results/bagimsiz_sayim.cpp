/*
 * Runs the node script bagimsiz_sayim.mjs from the source folder, passing "ar" for çeviri 3 and
 * the number otherwise, and splits its output into non-empty lines; BağımsızSureler keeps the
 * first field of each line and drops a sura only when it repeats the line before.
 */
#include "bagimsiz_sayim.h"

#include <QProcess>
#include <stdexcept>

QStringList BağımsızSayım(int çeviri, const QString& ifade) {
  QProcess node;
  node.setWorkingDirectory(QStringLiteral(SELVARAN_KAYNAK_KLASORU));
  node.start(QStringLiteral("node"),
             {QStringLiteral(SELVARAN_KAYNAK_KLASORU "/tests/search_results/bagimsiz_sayim.mjs"),
              çeviri == 3 ? QStringLiteral("ar") : QString::number(çeviri), ifade});
  // The wait has no time limit; a failed start, a crash or a non-zero exit throws with the
  // script's standard error.
  if (!node.waitForFinished(-1) || node.exitStatus() != QProcess::NormalExit ||
      node.exitCode() != 0)
    throw std::runtime_error("independent count failed: " +
                             node.readAllStandardError().toStdString());
  return QString::fromUtf8(node.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

QStringList BağımsızSureler(int çeviri, const QString& ifade) {
  QStringList sureler;
  for (const QString& satır : BağımsızSayım(çeviri, ifade)) {
    const QString sure = satır.section(u'|', 0, 0);
    if (sureler.isEmpty() || sureler.last() != sure) sureler.append(sure);
  }
  return sureler;
}
