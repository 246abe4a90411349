#pragma once

// The word-form search of a translation: a phrase's words each in any of their forms, in
// order, or the phrase as written.

#include <QList>
#include <QString>

#include "kelime_bicimleri.h"

struct BulunanAyet {
  int sure;
  int ayet;
  QString metin;
};

// The verses of translation çeviri (0 or 1) in sura sure (0: every sura) that hold ifade with
// word forms, in Quran order.
QList<BulunanAyet> BiçimliAra(const BiçimSözlüğü& sözlük, int çeviri, const QString& ifade,
                              int sure = 0);
