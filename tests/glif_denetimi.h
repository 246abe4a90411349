#pragma once

// A text's glyphs as Qt shapes and draws them: which font draws each run, and whether any
// character came out as the font's missing-glyph box (glyph 0).

#include <QFont>
#include <QList>
#include <QString>
#include <QStringList>

struct GlifSorunu {
  QStringList başkaYazıTipleri;  // families other than the asked one that draw some run
  int eksikGlif = 0;             // glyphs with index 0
  bool operator==(const GlifSorunu&) const = default;
};

// Shapes the text as one right-to-left paragraph in the font.
GlifSorunu GlifSorunları(const QString& metin, const QFont& yazı);

// The glyph indexes of the text's runs, in order, each run with its font's family.
QList<QPair<QString, QList<quint32>>> Glifler(const QString& metin, const QFont& yazı);
