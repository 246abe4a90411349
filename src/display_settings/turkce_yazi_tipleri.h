#pragma once

// The font families that can show Turkish text, as fontconfig reports them.

#include <QStringList>

// Every family fontconfig lists for the language "tr", in fontconfig's order: nothing filtered,
// nothing removed as a duplicate, nothing sorted.  A font that reports several family names
// gives its first.
QStringList TürkçeYazıTipiAileleri();

struct _FcConfig;
// The same for any language (an RFC 3066 tag as fontconfig takes it), in the given fontconfig
// configuration or the current one.
QStringList DilinYazıTipiAileleri(const char* dil, _FcConfig* yapılandırma = nullptr);
