/*
 * Converts a Birim to its stored name by indexing one table with the enum's value, and a name back
 * by searching that table; an unknown name gives nullopt.
 */
#include "okuyucu_kayitlari.h"

#include <array>

namespace {
constexpr std::array<const char*, 3> BirimAdları{"sure", "cuz", "sayfa"};
}

QString BirimDosyaAdı(Birim birim) {
  return QString::fromLatin1(BirimAdları[static_cast<size_t>(birim)]);
}

std::optional<Birim> DosyaAdındanBirim(const QString& ad) {
  for (size_t i = 0; i < BirimAdları.size(); ++i)
    if (ad == QLatin1StringView(BirimAdları[i])) return static_cast<Birim>(i);
  return std::nullopt;
}
