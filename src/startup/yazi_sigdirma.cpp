/*
 * Fits a control's caption to its width minus an allowance. It condenses the font and lowers the
 * point size in quarter steps, never below 7, so the text may still overflow at that floor.
 */
#include "yazi_sigdirma.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QRadioButton>
#include <QStyle>

namespace {
constexpr double EnKüçükPunto = 7;
constexpr double PuntoAdımı = 0.25;

int MetinGenişliği(const QFont& yazıTipi, QString başlık) {
  başlık.remove(u'&');
  return QFontMetrics(yazıTipi).horizontalAdvance(başlık);
}
}  // namespace

void Sığdır(QWidget* denetim, const QString& başlık, int ekGenişlik) {
  const int yer = denetim->width() - ekGenişlik;
  QFont yazıTipi = denetim->font();
  if (MetinGenişliği(yazıTipi, başlık) <= yer) return;
  yazıTipi.setStretch(QFont::Condensed);
  double punto = yazıTipi.pointSizeF();
  // The check comes before each step, so from 9 points at most 8 steps run and end at 7. A caption
  // that fits once condensed stops the loop at once.
  while (MetinGenişliği(yazıTipi, başlık) > yer && punto - PuntoAdımı >= EnKüçükPunto) {
    punto -= PuntoAdımı;
    yazıTipi.setPointSizeF(punto);
  }
  denetim->setFont(yazıTipi);
}

void DüğmeyiSığdır(QAbstractButton* düğme) {
  const QStyle* stil = düğme->style();
  // The allowance is a radio button's indicator plus its label spacing, or else both button
  // margins, with 2 pixels more in either case.
  const int ek = qobject_cast<QRadioButton*>(düğme)
                     ? stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2
                     : 2 * stil->pixelMetric(QStyle::PM_ButtonMargin) + 2;
  Sığdır(düğme, düğme->text(), ek);
}
