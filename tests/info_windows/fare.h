#pragma once

#include <QPoint>

class QWidget;

// Moves the mouse over the widget through its shown window, so that the window finds the
// control under the mouse as it does for the user.  Without a point, to the widget's middle.
void FareyiGötür(QWidget* hedef, QPoint yer = QPoint(-1, -1));
