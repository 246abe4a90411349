#pragma once

// Which entry the dialog's lists select: plain functions over the list texts.

#include <QStringList>

// The first family named ad, ignoring case; when none is, the first that begins with ad (a
// stored "DejaVu Sans" is not the "DejaVu Sans Mono" listed before it, while "DejaVu Sans M"
// finds it); entry 0 when none does; -1 when there is no family at all.
int SeçilecekYazıTipi(const QStringList& aileler, const QString& ad);

// The first entry equal to ad, ignoring case; -1 when none is.
int EşitOlanİlkSıra(const QStringList& öğeler, const QString& ad);

// sıra when a list of sayı entries has it, else varsayılan.
int GeçerliSıra(int sıra, int sayı, int varsayılan);
