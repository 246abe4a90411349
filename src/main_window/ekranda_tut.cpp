#include "ekranda_tut.h"

#include <QGuiApplication>

namespace {
constexpr int Pay = 100;
}

QPoint EkrandaTutulanKonum(QPoint konum, QSize pencere, QRect ekran) {
  // Relative to the screen's own corner, so a window on a second screen stays there.
  int sol = konum.x() - ekran.left();
  int üst = konum.y() - ekran.top();
  if (sol < 0) sol = 0;
  if (ekran.width() - pencere.width() + Pay < sol) sol = ekran.width() - pencere.width();
  if (ekran.height() - pencere.height() + Pay < üst) üst = ekran.height() - pencere.height();
  if (üst < 0) üst = 0;
  return {sol + ekran.left(), üst + ekran.top()};
}

bool KonumUygulanır() { return !QGuiApplication::platformName().startsWith(u"wayland"); }
