#pragma once

// The border of the lists and verse boxes, whole at every screen scale.
//
// At a fractional scale (125 %, 150 %) Qt places a control's clip on rounded device pixels and
// strokes a 1-pixel frame line centred on the control's edge, so half the line falls outside
// the clip and is lost, and the rounded text area inside may reach over the line and paint it
// white.  Here the line is filled inside the control's edge, and a blank ring keeps the text
// area and the scroll bars off it.

#include <QObject>

class QAbstractScrollArea;

class KutuÇerçevesi : public QObject {
 public:
  // Lives as long as the box.
  static void Kur(QAbstractScrollArea* kutu);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  explicit KutuÇerçevesi(QAbstractScrollArea* kutu);
};
