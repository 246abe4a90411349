/*
 * Draws a two-row etched line, a button-shadow row over a white row, and lets mouse clicks and
 * focus pass through so the controls beneath it still work.
 */
#include "kazinmis_cizgi.h"

#include <QPainter>

#include "goruntu_ayarlari.h"
#include "renk.h"

KazınmışÇizgi::KazınmışÇizgi(QWidget* üst) : QWidget(üst) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setFocusPolicy(Qt::NoFocus);
}

void KazınmışÇizgi::paintEvent(QPaintEvent*) {
  QPainter boya(this);
  boya.setPen(RenkDeğerindenRenk(DüğmeGölgesiRengi));
  boya.drawLine(0, 0, width() - 1, 0);
  boya.setPen(Qt::white);
  boya.drawLine(0, 1, width() - 1, 1);
}
