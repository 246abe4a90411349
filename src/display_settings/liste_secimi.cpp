/*
 * Picks list indices from list texts. The font choice tries an exact name match, then a prefix
 * match, and otherwise falls back to the first entry. A stored index is kept only while it fits
 * the list.
 */
#include "liste_secimi.h"

#include <algorithm>
#include <iterator>

#include "metin_karsilastirma.h"

namespace {

template <typename Koşul>
int İlkSıra(const QStringList& öğeler, Koşul koşul) {
  const auto bulunan = std::find_if(öğeler.begin(), öğeler.end(), koşul);
  return bulunan == öğeler.end() ? -1 : static_cast<int>(std::distance(öğeler.begin(), bulunan));
}

}  // namespace

int SeçilecekYazıTipi(const QStringList& aileler, const QString& ad) {
  if (aileler.isEmpty()) return -1;
  int sıra = EşitOlanİlkSıra(aileler, ad);
  if (sıra < 0) sıra = İlkSıra(aileler, [&](const QString& aile) { return İleBaşlarMı(aile, ad); });
  // An empty list has already returned -1, so std::max here turns a failed search into entry 0.
  return std::max(sıra, 0);
}

int EşitOlanİlkSıra(const QStringList& öğeler, const QString& ad) {
  return İlkSıra(öğeler, [&](const QString& öğe) { return EşitMi(öğe, ad); });
}

// Example: GeçerliSıra(5, 5, 2) gives 2, since a five-entry list ends at index 4.
int GeçerliSıra(int sıra, int sayı, int varsayılan) {
  return sıra >= 0 && sıra < sayı ? sıra : varsayılan;
}
