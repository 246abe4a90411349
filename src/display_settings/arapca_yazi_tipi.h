#pragma once

// The font family for the Arabic text.

#include <QString>

#include "arapca_ayet.h"

struct _FcConfig;

// "Amiri Quran" when fontconfig has it; otherwise the family fontconfig would choose for Arabic
// among those it lists for the language "ar", or the first of those; an empty text when no font
// covers Arabic.  Silent either way.  yapılandırma: a fontconfig configuration of the caller's,
// or the current one.
QString ArapçaYazıTipiAilesi(_FcConfig* yapılandırma = nullptr);
