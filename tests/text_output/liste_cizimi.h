#pragma once

// A list drawn twice, by the program's own delegate and by the style's default one, to compare
// pixel for pixel; with how many entries the program's delegate drew itself and how many it left
// to the style, so a case also shows which way it took.

#include <gtest/gtest.h>

#include <QImage>
#include <QList>
#include <QListWidget>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "liste_cizici.h"

struct İkiÇizim {
  QList<QImage> kendi;  // with the program's delegate
  QList<QImage> stil;   // with the default delegate
  ListeÇizici::Sayım sayım;
};

// What the list shows now or, with tümSayfalar, every scroll position from the top; the list is
// left where it was.
inline QList<QImage> Sayfalar(QListWidget& liste, bool tümSayfalar) {
  if (!tümSayfalar) return {liste.grab().toImage()};
  QScrollBar* dikey = liste.verticalScrollBar();
  const int önceki = dikey->value();
  QList<QImage> sayfalar;
  for (int yer = 0;; yer = std::min(yer + dikey->pageStep(), dikey->maximum())) {
    dikey->setValue(yer);
    sayfalar << liste.grab().toImage();
    if (yer == dikey->maximum()) break;
  }
  dikey->setValue(önceki);
  return sayfalar;
}

inline İkiÇizim İkiYoldanÇiz(QListWidget& liste, bool tümSayfalar = false) {
  İkiÇizim çizim;
  auto* çizici = dynamic_cast<ListeÇizici*>(liste.itemDelegate());
  if (!çizici) {
    ADD_FAILURE() << liste.objectName().toStdString() << " paints with another delegate";
    return çizim;
  }
  const ListeÇizici::Sayım önce = çizici->sayım();
  çizim.kendi = Sayfalar(liste, tümSayfalar);
  çizim.sayım = {çizici->sayım().kendi - önce.kendi, çizici->sayım().stil - önce.stil};
  QStyledItemDelegate varsayılan;
  liste.setItemDelegate(&varsayılan);
  çizim.stil = Sayfalar(liste, tümSayfalar);
  liste.setItemDelegate(çizici);
  return çizim;
}

inline int FarklıPikseller(const QImage& a, const QImage& b) {
  if (a.size() != b.size()) return -1;
  const QImage x = a.convertToFormat(QImage::Format_ARGB32);
  const QImage y = b.convertToFormat(QImage::Format_ARGB32);
  int fark = 0;
  for (int satır = 0; satır < x.height(); ++satır) {
    const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(satır));
    const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(satır));
    for (int sütun = 0; sütun < x.width(); ++sütun) fark += p[sütun] != q[sütun];
  }
  return fark;
}

// Every page the same, pixel for pixel; on a difference, the differing pixels (-1: sizes) of
// the first page that differs.
inline ::testing::AssertionResult AynıPikseller(const İkiÇizim& çizim) {
  if (çizim.kendi.size() != çizim.stil.size() || çizim.kendi.isEmpty())
    return ::testing::AssertionFailure()
           << çizim.kendi.size() << " pages drawn against " << çizim.stil.size();
  for (int i = 0; i < çizim.kendi.size(); ++i) {
    const int fark = FarklıPikseller(çizim.kendi[i], çizim.stil[i]);
    if (fark != 0)
      return ::testing::AssertionFailure()
             << "page " << i << ": " << fark << " pixels differ (-1: another size)";
  }
  return ::testing::AssertionSuccess() << çizim.kendi.size() << " pages";
}
