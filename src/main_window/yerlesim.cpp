#include "yerlesim.h"

#include <QGroupBox>
#include <QLabel>
#include <QPalette>

#include "twip.h"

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
  // Not filled: the style draws a captioned frame's top line below the caption, where the panel
  // lies, and a filled panel would hide it.  Its colours still reach the controls on it.
  altlık->setAutoFillBackground(false);
  AltlığıBoya(altlık, TasarımAltlıkRengi, çerçeve->parentWidget()->palette());
  return altlık;
}
