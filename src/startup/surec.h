#pragma once

// Ending the process at once.  Tests replace it so that they can observe it.

#include <functional>

void SüreciBitir(int kod = 0);
std::function<void(int)> SüreçBitiriciyiDeğiştir(std::function<void(int)> yeni);

// Runs iş just before SüreciBitir ends the process (whether or not a test replaced the ending),
// since ending at once runs no destructor: the process's own temporary files go with it.
void SüreçBitmedenÖnce(std::function<void()> iş);
