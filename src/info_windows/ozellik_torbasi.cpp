/*
 * Keeps named values as an ordered list of pairs. A write first removes any entry with that name
 * and then appends the value only if it differs from its default, so each name appears at most
 * once. A rewritten name moves to the end of the order.
 */
#include "ozellik_torbasi.h"

#include <algorithm>

void ÖzellikTorbası::Yaz(const QString& ad, const QVariant& değer, const QVariant& varsayılan) {
  girdiler_.removeIf([&](const auto& girdi) { return girdi.first == ad; });
  if (değer != varsayılan) girdiler_.append({ad, değer});
}

QVariant ÖzellikTorbası::Oku(const QString& ad, const QVariant& varsayılan) const {
  const auto bulunan = std::find_if(girdiler_.cbegin(), girdiler_.cend(),
                                    [&](const auto& girdi) { return girdi.first == ad; });
  // A missing name gives back the caller's default.
  return bulunan == girdiler_.cend() ? varsayılan : bulunan->second;
}

QStringList ÖzellikTorbası::Adlar() const {
  QStringList adlar;
  for (const auto& girdi : girdiler_) adlar.append(girdi.first);
  return adlar;
}
