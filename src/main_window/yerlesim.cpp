#include "yerlesim.h"

#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QPalette>
#include <QRadioButton>
#include <QStyle>

#include "twip.h"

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
  while (MetinGenişliği(yazıTipi, başlık) > yer && punto - PuntoAdımı >= EnKüçükPunto) {
    punto -= PuntoAdımı;
    yazıTipi.setPointSizeF(punto);
  }
  denetim->setFont(yazıTipi);
}

void DüğmeyiSığdır(QAbstractButton* düğme) {
  const QStyle* stil = düğme->style();
  const int ek = qobject_cast<QRadioButton*>(düğme)
                     ? stil->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth) +
                           stil->pixelMetric(QStyle::PM_RadioButtonLabelSpacing) + 2
                     : 2 * stil->pixelMetric(QStyle::PM_ButtonMargin) + 2;
  Sığdır(düğme, düğme->text(), ek);
}

QRect TwipAlanı(int sol, int üst, int genişlik, int yükseklik) {
  return {Piksel(sol), Piksel(üst), Piksel(genişlik), Piksel(yükseklik)};
}

QLabel* EtiketKur(QWidget* üst, const QString& metin, int sol, int üst_, int genişlik,
                  int yükseklik) {
  auto* etiket = Yerleştir(new QLabel(metin, üst), sol, üst_, genişlik, yükseklik);
  Sığdır(etiket, metin);
  return etiket;
}

QLabel* DeğerEtiketiKur(QWidget* üst, int sol, int üst_, int genişlik, int yükseklik) {
  auto* etiket = Yerleştir(new QLabel(üst), sol, üst_, genişlik, yükseklik);
  QFont kalın = etiket->font();
  kalın.setBold(true);
  etiket->setFont(kalın);
  QPalette renk = etiket->palette();
  renk.setColor(QPalette::WindowText, DenizMavisi);
  etiket->setPalette(renk);
  return etiket;
}

QGroupBox* ÇerçeveKur(QWidget* üst, const QString& başlık, int sol, int üst_, int genişlik,
                      int yükseklik) {
  auto* çerçeve = Yerleştir(new QGroupBox(başlık, üst), sol, üst_, genişlik, yükseklik);
  if (!başlık.isEmpty()) {
    // Styles draw the caption in either of the two text roles.
    QPalette renk = çerçeve->palette();
    renk.setColor(QPalette::WindowText, DenizMavisi);
    renk.setColor(QPalette::Text, DenizMavisi);
    çerçeve->setPalette(renk);
  }
  return çerçeve;
}

void AltlığıBoya(QWidget* altlık, const QColor& zemin, const QPalette& pencere) {
  QPalette renk = altlık->palette();
  renk.setColor(QPalette::Window, zemin);
  renk.setColor(QPalette::WindowText, pencere.color(QPalette::WindowText));
  renk.setColor(QPalette::Text, pencere.color(QPalette::Text));
  altlık->setPalette(renk);
}

QWidget* AltlıkKur(QGroupBox* çerçeve, int sol, int üst, int genişlik, int yükseklik) {
  auto* altlık = Yerleştir(new QWidget(çerçeve), sol, üst, genişlik, yükseklik);
  altlık->setAutoFillBackground(true);
  AltlığıBoya(altlık, TasarımAltlıkRengi, çerçeve->parentWidget()->palette());
  return altlık;
}
