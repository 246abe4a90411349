#pragma once

// Mouse handlers hung on plain widgets (labels, panels) that have no signals for them.

#include <QPoint>
#include <functional>

class QMouseEvent;
class QWidget;

// Every mouse movement over the widget, button held or not.  The movement stops there: it does
// not reach the widget's container.
void FareHareketineBağla(QWidget* denetim, std::function<void(const QMouseEvent&)> işleyici);

// A left click: pressed and released over the widget.
void TıklamayaBağla(QWidget* denetim, std::function<void()> işleyici);
