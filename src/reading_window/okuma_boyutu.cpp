/*
 * Keeps the zoom steps and the Arabic ratios as lists built once, and moves a size one step along
 * them or turns a stored ratio into one of the listed ones.
 */
#include "okuma_boyutu.h"

#include <algorithm>

const QList<double>& YakınlaştırmaBasamakları() {
  // Up to 12 pt a point a step; past it each step grows by an eighth or more.
  static const QList<double> basamaklar{8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36};
  return basamaklar;
}

double YakınlaştırılmışPunto(double punto, int adım) {
  const QList<double>& b = YakınlaştırmaBasamakları();
  if (adım > 0) {
    // The 0.01 lets a size on a step move past it: 12 gives 14, 13 gives 14, and 36 stays at 36.
    const auto sonraki = std::upper_bound(b.begin(), b.end(), punto + 0.01);
    return sonraki == b.end() ? b.back() : *sonraki;
  }
  if (adım < 0) {
    // 12 searches from 11.99, finds 12 and takes 11; 13 finds 14 and takes 12; 8 stays at 8.
    const auto önceki = std::lower_bound(b.begin(), b.end(), punto - 0.01);
    return önceki == b.begin() ? b.front() : *(önceki - 1);
  }
  return std::clamp(punto, EnKüçükOkumaPuntosu, EnBüyükOkumaPuntosu);
}

const QList<double>& ArapçaOranları() {
  static const QList<double> oranlar{1, 1.25, 1.5, 2};
  return oranlar;
}

double GeçerliArapçaOranı(double oran) {
  for (const double o : ArapçaOranları())
    if (qFuzzyCompare(o, oran)) return o;
  return OlağanArapçaOranı;
}
