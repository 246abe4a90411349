#pragma once

#include <QFont>

// True when the font has a glyph of its own for every Turkish letter.
bool TürkçeHarfleriKapsarMı(const QFont& yazıTipi);
