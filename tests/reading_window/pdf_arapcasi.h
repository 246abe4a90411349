#pragma once

// The Arabic text a reader gets back from a PDF of a sura: poppler's text of the file against
// each verse's, both folded as the search folds Arabic.

#include <QList>
#include <QString>

#include "okuma_icerigi.h"

// The verses whose Arabic words do not come back whole and in order: each verse's folded words,
// one after another as the verse has them, must follow the verse before in the file's text.
// Only letters count (the fold drops the marks, and digits and signs part words).
QList<int> ArapçasıOkunmayanAyetler(const QString& pdf, const OkumaSuresi& sure);
// How many verses of the sura have an Arabic text to compare.
int ArapçalıAyetSayısı(const OkumaSuresi& sure);
