/*
 * Builds the line from the current row's sura, verse and alan fields, unchanged.
 */
#include "tanzil_satiri.h"

#include "motor.h"

QString TanzilSatırı(const KayıtKümesi& küme, const QString& alan) {
  return küme.Alan(QStringLiteral("KurandakiSirasi")) + u'|' + küme.Alan(QStringLiteral("AyetNo")) +
         u'|' + küme.Alan(alan);
}
