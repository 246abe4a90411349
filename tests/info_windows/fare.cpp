/*
 * Moves the test mouse over a widget through its top-level window, mapping the point into that
 * window's coordinates.
 */
#include "fare.h"

#include <QTest>
#include <QWidget>
#include <QWindow>

void FareyiGötür(QWidget* hedef, QPoint yer) {
  if (yer == QPoint(-1, -1)) yer = hedef->rect().center();
  QWidget* pencere = hedef->window();
  QTest::mouseMove(pencere->windowHandle(), hedef->mapTo(pencere, yer));
}
