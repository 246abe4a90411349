#pragma once

// The floor of the reading window's figures: a unit's texts as a bare document.

#include "okuma_birimi.h"

// The unit's texts as plain paragraphs, the Arabic right to left in its font, laid out whole.
void düzBirimBelgesi(const OkunanBirim& birim, double genişlik, double punto);
