/*
 * Formats the version line with no separator between minor and revision: 1, 2, 10 give "Sürüm
 * 1.210".
 */
#include "surum_satiri.h"

QString SürümSatırı(int büyük, int küçük, int revizyon) {
  return QStringLiteral("Sürüm %1.%2%3").arg(büyük).arg(küçük).arg(revizyon);
}
