#include "tanzil_satiri.h"

#include "motor.h"
#include "sorgular.h"

QString TanzilSatırı(const KayıtKümesi& küme, int çeviri) {
  return küme.Alan(QStringLiteral("KurandakiSirasi")) + u'|' + küme.Alan(QStringLiteral("AyetNo")) +
         u'|' + küme.Alan(ÇeviriAlanı(çeviri));
}
