#include "yazi_sigdirma.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QHash>
#include <QRadioButton>
#include <QStyle>
#include <optional>

namespace {
constexpr double EnKüçükPunto = 7;
constexpr double PuntoAdımı = 0.25;

int MetinGenişliği(const QFont& yazıTipi, QString başlık) {
  başlık.remove(u'&');
  return QFontMetrics(yazıTipi).horizontalAdvance(başlık);
}

// None when the caption fits in the font as it is.
std::optional<QFont> SığanYazıTipi(QFont yazıTipi, const QString& başlık, int yer) {
  if (MetinGenişliği(yazıTipi, başlık) <= yer) return std::nullopt;
  yazıTipi.setStretch(QFont::Condensed);
  double punto = yazıTipi.pointSizeF();
  while (MetinGenişliği(yazıTipi, başlık) > yer && punto - PuntoAdımı >= EnKüçükPunto) {
    punto -= PuntoAdımı;
    yazıTipi.setPointSizeF(punto);
  }
  return yazıTipi;
}
}  // namespace

void Sığdır(QWidget* denetim, const QString& başlık, int ekGenişlik) {
  const int yer = denetim->width() - ekGenişlik;
  // Each trial size loads a font; a window opened again fits the same captions in the same
  // places, so the answer is kept.
  static QHash<QString, std::optional<QFont>> bilinen;
  const QString anahtar = denetim->font().key() + u'\x1f' + başlık + u'\x1f' + QString::number(yer);
  auto yazıTipi = bilinen.constFind(anahtar);
  if (yazıTipi == bilinen.cend())
    yazıTipi = bilinen.insert(anahtar, SığanYazıTipi(denetim->font(), başlık, yer));
  if (*yazıTipi) denetim->setFont(**yazıTipi);
}

void DüğmeyiSığdır(QAbstractButton* düğme) {
  const QStyle* stil = düğme->style();
  const int ek = qobject_cast<QRadioButton*>(düğme)
                     ? stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2
                     : 2 * stil->pixelMetric(QStyle::PM_ButtonMargin) + 2;
  Sığdır(düğme, düğme->text(), ek);
}
