#include "yon_sirasi.h"

#include <QFont>
#include <QTextLayout>

GörselSıra GörselSırası(const QString& satır) {
  QTextLayout düzen(satır, QFont());
  QTextOption seçenek;
  seçenek.setTextDirection(satır.isRightToLeft() ? Qt::RightToLeft : Qt::LeftToRight);
  düzen.setTextOption(seçenek);
  düzen.beginLayout();
  QTextLine çizgi = düzen.createLine();
  çizgi.setLineWidth(1e5);
  düzen.endLayout();
  const int son = static_cast<int>(satır.size()) - 1;
  // The left edge of the first character against the right edge of the last.
  const double ilk = çizgi.cursorToX(0);
  const double sonKenar = çizgi.cursorToX(son + 1);
  const double orta = çizgi.cursorToX(son);
  return {satır.isRightToLeft(), ilk < orta && orta < sonKenar};
}
