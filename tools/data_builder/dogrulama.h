#pragma once

#include "kaynak_verisi.h"

// Checks a translation against the sura file: every sura present with exactly the verse count
// the sura file gives.  With both translations checked, every source agrees on every sura and
// on the total.  Fails with a DerlemeHatası naming a file and line.
void ÇeviriyiDoğrula(const SureBilgileri& sureler, const Çeviri& çeviri);
