#include "surec.h"

#include <cstdlib>
#include <utility>

namespace {
std::function<void(int)>& Bitirici() {
  static std::function<void(int)> bitirici;
  return bitirici;
}
}  // namespace

void SüreciBitir(int kod) {
  if (Bitirici()) {
    Bitirici()(kod);
    return;
  }
  // At once: no destructors, no saved settings, no closed database.
  std::_Exit(kod);
}

std::function<void(int)> SüreçBitiriciyiDeğiştir(std::function<void(int)> yeni) {
  return std::exchange(Bitirici(), std::move(yeni));
}
