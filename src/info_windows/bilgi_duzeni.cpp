/*
 * Builds the shared parts of the information windows. Sizes in twips are turned into pixels
 * through Piksel, and colours in 0x00BBGGRR form are applied through palettes. PencereyiKur sets
 * the window font, which later children inherit, so it should run before the labels are created
 * and fitted. Each builder parents its widget to the given one, so Qt deletes it with that parent.
 */
#include "bilgi_duzeni.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>

#include "renk.h"
#include "twip.h"
#include "yazi_sigdirma.h"

namespace {

constexpr std::uint32_t TasarımAltlıkRengi = 0xFFC0C0;

// Works on a copy of the palette and sets it back, so only the Window role changes.
void ZemineBoya(QWidget* denetim, const QColor& renk) {
  QPalette palet = denetim->palette();
  palet.setColor(QPalette::Window, renk);
  denetim->setPalette(palet);
}

}  // namespace

void Boya(QWidget* denetim, std::uint32_t renk) {
  QPalette palet = denetim->palette();
  // WindowText is the role a QLabel's text is drawn in.
  palet.setColor(QPalette::WindowText, RenkDeğerindenRenk(renk));
  denetim->setPalette(palet);
}

void PencereyiKur(QDialog* pencere, const QString& başlık, int genişlik, int yükseklik) {
  pencere->setWindowTitle(başlık);
  pencere->setModal(true);
  // Example: 5220 by 3465 twips gives a fixed 348 by 231 pixels.
  pencere->setFixedSize(Piksel(genişlik), Piksel(yükseklik));
  // The layout's 8.25-point sans face; the platform's own sans family stands in for it.
  QFont yazıTipi = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  yazıTipi.setPointSizeF(8.25);
  pencere->setFont(yazıTipi);
}

ÇerçeveVeAltlık ÇerçeveVeAltlıkKur(QWidget* pencere, int sol, int üst, int genişlik, int yükseklik,
                                   int altlıkSol, int altlıkÜst, int altlıkGenişlik,
                                   int altlıkYükseklik) {
  auto* çerçeve = new QGroupBox(pencere);
  // The object names let the widgets be found by name, e.g. with findChild.
  çerçeve->setObjectName(QStringLiteral("Çerçeve"));
  Yerleştir(çerçeve, sol, üst, genişlik, yükseklik);
  auto* altlık = new QWidget(çerçeve);
  altlık->setObjectName(QStringLiteral("Altlık"));
  // Without auto-fill the panel would not paint its palette's Window colour.
  altlık->setAutoFillBackground(true);
  ZemineBoya(altlık, RenkDeğerindenRenk(TasarımAltlıkRengi));
  Yerleştir(altlık, altlıkSol, altlıkÜst, altlıkGenişlik, altlıkYükseklik);
  return {çerçeve, altlık};
}

void AltlığaPencereRenginiVer(QWidget* altlık) {
  // window() is the top-level window, so the panel matches the dialog's background rather than the
  // frame's.
  ZemineBoya(altlık, altlık->window()->palette().color(QPalette::Window));
}

QLabel* BilgiEtiketiKur(QWidget* üst, const QString& metin, int sol, int üst_, int genişlik,
                        int yükseklik) {
  auto* etiket = new QLabel(metin, üst);
  etiket->setTextFormat(Qt::PlainText);
  // With width 0 the label takes the width its text needs and the given height, e.g. 195 twips
  // gives 13 pixels.
  if (genişlik == 0) {
    etiket->move(Piksel(sol), Piksel(üst_));
    etiket->adjustSize();
    etiket->resize(etiket->width(), Piksel(yükseklik));
  } else {
    Yerleştir(etiket, sol, üst_, genişlik, yükseklik);
    Sığdır(etiket, metin);
  }
  return etiket;
}

void SarılıSığdır(QLabel* etiket, int enFazlaYükseklik) {
  constexpr double EnKüçükPunto = 7;
  constexpr double PuntoAdımı = 0.25;
  etiket->setWordWrap(true);
  etiket->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  const auto gereken = [etiket] { return etiket->heightForWidth(etiket->width()); };
  // heightForWidth gives the height the wrapped text needs at the current width.
  if (gereken() <= etiket->height()) return;
  // The label can grow but never shrink here, and it grows no further than enFazlaYükseklik.
  etiket->resize(etiket->width(),
                 std::max(etiket->height(), std::min(enFazlaYükseklik, gereken())));
  QFont yazıTipi = etiket->font();
  // The condensed stretch is applied whenever the text did not fit at first, even when growing the
  // label alone was enough.
  yazıTipi.setStretch(QFont::Condensed);
  etiket->setFont(yazıTipi);
  // From 8.25 points this takes at most five steps (8, 7.75, 7.5, 7.25, 7) and never goes below 7.
  while (gereken() > etiket->height() && yazıTipi.pointSizeF() - PuntoAdımı >= EnKüçükPunto) {
    yazıTipi.setPointSizeF(yazıTipi.pointSizeF() - PuntoAdımı);
    etiket->setFont(yazıTipi);
  }
}

QLabel* SimgeKutusuKur(QWidget* üst, QStyle::StandardPixmap yedek, int sol, int üst_, int kenar) {
  auto* kutu = new QLabel(üst);
  kutu->setObjectName(QStringLiteral("SimgeKutusu"));
  Yerleştir(kutu, sol, üst_, kenar, kenar);
  // The application's window icon is preferred; the style's standard icon is used only when that
  // icon is null.
  const QIcon simge = QApplication::windowIcon().isNull() ? üst->style()->standardIcon(yedek)
                                                          : QApplication::windowIcon();
  kutu->setPixmap(simge.pixmap(Piksel(kenar), Piksel(kenar)));
  return kutu;
}

QPushButton* KapatDüğmesiKur(QDialog* pencere, int sol, int üst, int genişlik, int yükseklik) {
  auto* düğme = new QPushButton(QStringLiteral("Kapat (Esc)"), pencere);
  düğme->setObjectName(QStringLiteral("KapatDüğmesi"));
  Yerleştir(düğme, sol, üst, genişlik, yükseklik);
  DüğmeyiSığdır(düğme);
  // reject closes the dialog with a Rejected result, the same outcome as Esc.
  QObject::connect(düğme, &QPushButton::clicked, pencere, &QDialog::reject);
  return düğme;
}
