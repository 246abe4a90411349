/*
 * Finds entry indexes among a list's texts. İlk scans from the front and returns the first index
 * that meets a condition, or -1 when none does; the two finders supply a prefix test or an
 * equality test, and Öğeler copies a QListWidget's texts for them.
 */
#include "liste_arama.h"

#include <QListWidget>

#include "metin_karsilastirma.h"

namespace {
template <typename Koşul>
int İlk(const QStringList& öğeler, Koşul koşul) {
  for (int i = 0; i < öğeler.size(); ++i) {
    if (koşul(öğeler[i])) return i;
  }
  return -1;
}
}  // namespace

int ÖnekleBaşlayanİlk(const QStringList& öğeler, const QString& önek) {
  return İlk(öğeler, [&](const QString& öğe) { return İleBaşlarMı(öğe, önek); });
}

int EşitOlanİlk(const QStringList& öğeler, const QString& metin) {
  return İlk(öğeler, [&](const QString& öğe) { return EşitMi(öğe, metin); });
}

QStringList Öğeler(const QListWidget& liste) {
  QStringList öğeler;
  öğeler.reserve(liste.count());
  for (int i = 0; i < liste.count(); ++i) öğeler << liste.item(i)->text();
  return öğeler;
}
