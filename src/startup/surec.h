#pragma once

// Ending the process at once.  Tests replace it so that they can observe it.

#include <functional>

void SüreciBitir(int kod = 0);
std::function<void(int)> SüreçBitiriciyiDeğiştir(std::function<void(int)> yeni);
