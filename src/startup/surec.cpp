/*
 * Ends the process: SüreciBitir runs every registered cleanup in registration order, then the
 * replaceable ending if one is set, or else exits at once with the code.
 */
#include "surec.h"

#include <cstdlib>
#include <utility>
#include <vector>

namespace {
std::function<void(int)>& Bitirici() {
  static std::function<void(int)> bitirici;
  return bitirici;
}
std::vector<std::function<void()>>& Temizlikler() {
  static std::vector<std::function<void()>> temizlikler;
  return temizlikler;
}
}  // namespace

void SüreçBitmedenÖnce(std::function<void()> iş) { Temizlikler().push_back(std::move(iş)); }

void SüreciBitir(int kod) {
  for (const auto& iş : Temizlikler()) iş();
  if (Bitirici()) {
    Bitirici()(kod);
    return;
  }
  // At once: no destructors, no saved settings, no closed database.
  std::_Exit(kod);
}

// Returns the previous ending so that a caller can put it back; setting an empty one brings back
// the immediate exit.
std::function<void(int)> SüreçBitiriciyiDeğiştir(std::function<void(int)> yeni) {
  return std::exchange(Bitirici(), std::move(yeni));
}
