#pragma once

// The font families that can show Turkish text, as fontconfig reports them.

#include <QStringList>

// Every family fontconfig lists for the language "tr", in fontconfig's order: nothing filtered,
// nothing removed as a duplicate, nothing sorted.  A font that reports several family names
// gives its first.
QStringList TürkçeYazıTipiAileleri();
