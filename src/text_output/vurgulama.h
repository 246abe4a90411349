#pragma once

// Marking a phrase in a verse box: every occurrence (overlapping ones too) in red bold, found
// with the program's text comparison.

#include <QString>

class ZenginMetinKutusu;

// If the colour at the current selection is not black, the whole text goes back to black and
// regular weight.
void EskiVurguyuTemizle(ZenginMetinKutusu& kutu);
// Marks every occurrence, then moves the caret one character on (leaving nothing selected).
void İfadeyiVurgula(ZenginMetinKutusu& kutu, const QString& ifade);
