#pragma once

// Where a printed document's pages break, from its lines laid out one under another.

#include <QList>

struct SatırYeri {
  double üst;  // from the document's top
  double alt;
};

// A run of lines, first to last, kept on one page when it fits on one.
struct BölünmezSatırlar {
  int ilk;
  int son;
};

// The index of each page's first line.  A page takes the lines that end within its height,
// measured from its first line's top; a run that would cross its end starts the next page
// instead, unless the page would then be empty or the run is taller than a page.  A line taller
// than a page has one of its own.
QList<int> SayfaBaşları(const QList<SatırYeri>& satırlar, double sayfaYüksekliği,
                        const QList<BölünmezSatırlar>& bölünmezler);
