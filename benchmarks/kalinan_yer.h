#pragma once

// The reading window goes back on showing to where the reader left it.  A figure that opens it
// on a verse sets that place first, so that it measures the reader reopening there, not a jump
// to wherever an earlier figure's window was left.

#include "ayet_yeri.h"
#include "birim.h"

void KalınanYeriKoy(Birim birim, AyetYeri ayet);
