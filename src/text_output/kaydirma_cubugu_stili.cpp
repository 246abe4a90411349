/*
 * A proxy style that draws a tall Fusion scroll bar in bands. Each band of up to 64 rows is
 * painted into a transparent image through a painter shifted so that the band's slice of the bar
 * lands in it, and the image is then drawn in place. Kur gives both bars of a scroll area one
 * shared instance, built on a new instance of the application's style. Other controls, bars of 64
 * rows or fewer, non-Fusion bases, scaled or rotated painters and devices whose pixel ratio is not
 * 1 take the base drawing.
 */
#include "kaydirma_cubugu_stili.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOption>
#include <algorithm>

namespace {
// The raster engine fills up to 95 rows itself.
constexpr int BantYüksekliği = 64;

bool FusionMu(const QStyle* stil) {
  return stil && qstrcmp(stil->metaObject()->className(), "QFusionStyle") == 0;
}
}  // namespace

KaydırmaÇubuğuStili::KaydırmaÇubuğuStili()
    : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) {
  // Goes with the application, after the windows that use it.
  setParent(qApp);
}

void KaydırmaÇubuğuStili::Kur(QAbstractScrollArea* alan) {
  static KaydırmaÇubuğuStili* const stil = new KaydırmaÇubuğuStili;
  alan->verticalScrollBar()->setStyle(stil);
  alan->horizontalScrollBar()->setStyle(stil);
}

void KaydırmaÇubuğuStili::drawComplexControl(ComplexControl denetim,
                                             const QStyleOptionComplex* seçenek, QPainter* ressam,
                                             const QWidget* araç) const {
  const QRect alan = seçenek ? seçenek->rect : QRect();
  if (denetim != CC_ScrollBar || !FusionMu(baseStyle()) || alan.height() <= BantYüksekliği ||
      ressam->transform().type() > QTransform::TxTranslate ||
      ressam->device()->devicePixelRatio() != 1.0) {
    QProxyStyle::drawComplexControl(denetim, seçenek, ressam, araç);
    return;
  }
  for (int üst = alan.top(); üst <= alan.bottom(); üst += BantYüksekliği) {
    // The last band may be shorter: a 150-row bar gives bands of 64, 64 and 22 rows.
    QImage bant(alan.width(), std::min(BantYüksekliği, alan.bottom() - üst + 1),
                QImage::Format_ARGB32_Premultiplied);
    bant.fill(Qt::transparent);
    {
      QPainter bantRessamı(&bant);
      bantRessamı.setLayoutDirection(ressam->layoutDirection());
      bantRessamı.translate(-alan.left(), -üst);
      QProxyStyle::drawComplexControl(denetim, seçenek, &bantRessamı, araç);
    }
    ressam->drawImage(QPoint(alan.left(), üst), bant);
  }
}
