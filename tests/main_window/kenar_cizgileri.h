#pragma once

// Reading a control's border lines off a screenshot of its window, as a reader sees them:
// device pixels at the screen's scale.

#include <QImage>
#include <QList>
#include <QString>

class QWidget;

// Which of the four border lines show along the middle of each side.
struct Kenarlar {
  bool üst = false, alt = false, sol = false, sağ = false;
  bool operator==(const Kenarlar&) const = default;
};
inline constexpr Kenarlar DörtKenar{true, true, true, true};

// The controls of the window that draw a border: lists and text areas, text boxes, drop-down
// lists, buttons, frames.  Hidden ones are left out.
QList<QWidget*> KenarlıDenetimler(QWidget* pencere);

// görüntü is the whole window grabbed at its device pixel ratio.
Kenarlar GörünenKenarlar(const QImage& görüntü, const QWidget& denetim);

QString Yazı(const Kenarlar& k);  // "üst alt sol sağ" with a "-" for each line missing
