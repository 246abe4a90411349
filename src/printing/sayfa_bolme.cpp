/*
 * Pages are broken greedily: each page starts at the first unplaced line and takes every later
 * line whose bottom lies within one page height of that line's top.
 */
#include "sayfa_bolme.h"

QList<int> SayfaBaşları(const QList<SatırYeri>& satırlar, double sayfaYüksekliği,
                        const QList<BölünmezSatırlar>& bölünmezler) {
  QList<int> başlar;
  const int sayı = static_cast<int>(satırlar.size());
  int i = 0;
  while (i < sayı) {
    başlar << i;
    const double son = satırlar[i].üst + sayfaYüksekliği;
    int j = i + 1;
    while (j < sayı && satırlar[j].alt <= son) ++j;
    if (j < sayı) {
      for (const BölünmezSatırlar& b : bölünmezler) {
        // A run that starts after the page's first line and crosses the break is moved whole to
        // the next page, but only when its full height fits one page.
        const bool keser = b.ilk > i && b.ilk < j && b.son >= j;
        if (keser && satırlar[b.son].alt - satırlar[b.ilk].üst <= sayfaYüksekliği) {
          j = b.ilk;
          break;
        }
      }
    }
    i = j;
  }
  return başlar;
}
