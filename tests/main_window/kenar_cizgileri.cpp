#include "kenar_cizgileri.h"

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QComboBox>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QPushButton>
#include <cmath>

namespace {

// A border line: a neutral grey darker than the window's background (and so than the white of
// a text area).  Selection highlights and caption colours are not neutral, text is darker.
bool ÇizgiMi(QRgb renk, int zemin) {
  constexpr int EnAzFark = 8;
  const int r = qRed(renk), g = qGreen(renk), b = qBlue(renk);
  const int en = std::max({r, g, b}), az = std::min({r, g, b});
  return en - az <= 24 && en <= zemin - EnAzFark && az >= 40;
}

}  // namespace

QList<QWidget*> KenarlıDenetimler(QWidget* pencere) {
  QList<QWidget*> sonuç;
  for (QWidget* d : pencere->findChildren<QWidget*>()) {
    if (!d->isVisibleTo(pencere)) continue;
    const auto* çerçeve = qobject_cast<const QFrame*>(d);
    const bool kenarlı = qobject_cast<QLineEdit*>(d) || qobject_cast<QComboBox*>(d) ||
                         qobject_cast<QPushButton*>(d) || qobject_cast<QGroupBox*>(d) ||
                         (çerçeve && (qobject_cast<const QAbstractScrollArea*>(d) ||
                                      çerçeve->frameShape() != QFrame::NoFrame));
    // A drop-down's pop-up list is a window of its own, not a control of this one.
    if (kenarlı && d->window() == pencere) sonuç.append(d);
  }
  return sonuç;
}

Kenarlar GörünenKenarlar(const QImage& görüntü, const QWidget& denetim) {
  const double s = görüntü.devicePixelRatio();
  const QPoint köşe = denetim.mapTo(denetim.window(), QPoint(0, 0));
  const QRectF alan(köşe.x() * s, köşe.y() * s, denetim.width() * s, denetim.height() * s);
  // A line lies in the outer two pixels of a side, but a frame with a caption runs its top line
  // below the caption, and from the caption's end on.
  int derinlik[4] = {2, 2, 2, 2};
  double başlıkSonu = 0.3;
  if (const auto* grup = qobject_cast<const QGroupBox*>(&denetim)) {
    constexpr int BaşlıkPayı = 20;
    const QFontMetrics ölçü = grup->fontMetrics();
    derinlik[0] = BaşlıkPayı / 2;
    if (!grup->title().isEmpty()) {
      derinlik[0] += ölçü.height();
      const int genişlik = ölçü.horizontalAdvance(grup->title().remove(u'&'));
      başlıkSonu = std::max(başlıkSonu, double(genişlik + BaşlıkPayı) / denetim.width());
    }
  }
  const int zemin = denetim.window()->palette().color(QPalette::Window).value();
  // Every sample along the middle of a side must meet the line within the side's depth.
  const auto kenar = [&](int yön) {
    constexpr int Örnek = 9;
    const double baş = yön == 0 ? başlıkSonu : 0.3;
    const double son = yön == 0 ? std::max(0.7, baş + 0.1) : 0.7;
    for (int i = 0; i < Örnek; ++i) {
      const double boyunca = baş + (son - baş) * i / (Örnek - 1);
      bool bulundu = false;
      const int adım = static_cast<int>(std::ceil(derinlik[yön] * s));
      for (int k = 0; k < adım && !bulundu; ++k) {
        int x = 0, y = 0;
        switch (yön) {
          case 0:
          case 1:
            x = static_cast<int>(alan.left() + boyunca * alan.width());
            y = yön == 0 ? static_cast<int>(std::floor(alan.top())) + k
                         : static_cast<int>(std::ceil(alan.bottom())) - 1 - k;
            break;
          default:
            y = static_cast<int>(alan.top() + boyunca * alan.height());
            x = yön == 2 ? static_cast<int>(std::floor(alan.left())) + k
                         : static_cast<int>(std::ceil(alan.right())) - 1 - k;
        }
        bulundu = görüntü.valid(x, y) && ÇizgiMi(görüntü.pixel(x, y), zemin);
      }
      if (!bulundu) return false;
    }
    return true;
  };
  return {kenar(0), kenar(1), kenar(2), kenar(3)};
}

QString Yazı(const Kenarlar& k) {
  return QStringList{k.üst ? "üst" : "-", k.alt ? "alt" : "-", k.sol ? "sol" : "-",
                     k.sağ ? "sağ" : "-"}
      .join(u' ');
}
