#pragma once

// Searches over the entries of a list, with the program's one text comparison.

#include <QStringList>

class QListWidget;

// Index of the first entry that begins with önek; -1 when none does.
int ÖnekleBaşlayanİlk(const QStringList& öğeler, const QString& önek);
// Index of the first entry equal to metin as a whole; -1 when none is.
int EşitOlanİlk(const QStringList& öğeler, const QString& metin);

QStringList Öğeler(const QListWidget& liste);
