#pragma once

// Qt's raster engine hands every gradient fill taller than 95 rows to its thread pool and waits
// for the threads; the groove of a list's scroll bar is such a fill, and on a sura choice waking
// those threads cost more than all the rest of the painting. This style has the Fusion scroll
// bar drawn in bands short enough to be filled on the spot, each into an image of its own that
// is then copied into place. The bar paints every pixel of itself opaquely, so the bands show
// exactly what drawing it whole shows. Any other style, or a scaled painter, draws as before.

#include <QProxyStyle>

class QAbstractScrollArea;

class KaydırmaÇubuğuStili : public QProxyStyle {
 public:
  // Both scroll bars of the area draw through the process's one instance.
  static void Kur(QAbstractScrollArea* alan);

  void drawComplexControl(ComplexControl denetim, const QStyleOptionComplex* seçenek,
                          QPainter* ressam, const QWidget* araç) const override;

 private:
  KaydırmaÇubuğuStili();
};
