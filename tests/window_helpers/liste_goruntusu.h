#pragma once

// Whether a list looks the same when it lays its items out as one size: every scroll position
// drawn both ways, pixel for pixel, with the same scroll ranges.

#include <QImage>
#include <QList>
#include <QListWidget>
#include <QScrollBar>
#include <algorithm>

struct ListeGörüntüsü {
  int yatayEnÇok = 0;
  int dikeyEnÇok = 0;
  QList<QImage> sayfalar;
  bool operator==(const ListeGörüntüsü&) const = default;
};

inline ListeGörüntüsü ListeyiÇiz(QListWidget& liste, bool tekBoy) {
  liste.setUniformItemSizes(tekBoy);
  liste.doItemsLayout();
  QScrollBar* dikey = liste.verticalScrollBar();
  ListeGörüntüsü g{liste.horizontalScrollBar()->maximum(), dikey->maximum(), {}};
  for (int yer = 0;; yer = std::min(yer + dikey->pageStep(), dikey->maximum())) {
    dikey->setValue(yer);
    g.sayfalar << liste.grab().toImage();
    if (yer == dikey->maximum()) break;
  }
  dikey->setValue(0);
  return g;
}

// Leaves the list laying its items out as one size.
inline bool TekBoyluÇizimAynı(QListWidget& liste) {
  const ListeGörüntüsü ayrı = ListeyiÇiz(liste, false);
  return ListeyiÇiz(liste, true) == ayrı;
}
