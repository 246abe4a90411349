/*
 * Gives plain widgets mouse handlers by hanging a filter object on each one. The filter is a child
 * of its widget, so it is destroyed with it, and it reacts to one event type sent to that widget
 * only.
 */
#include "olay_baglama.h"

#include <QMouseEvent>
#include <QWidget>

namespace {

class FareFiltresi : public QObject {
 public:
  // The watched widget becomes the filter's Qt parent, which owns it; callers keep no pointer to
  // it.
  FareFiltresi(QWidget* denetim, QEvent::Type tür, std::function<bool(const QMouseEvent&)> işleyici)
      : QObject(denetim), tür_(tür), işleyici_(std::move(işleyici)) {
    denetim->installEventFilter(this);
  }

  bool eventFilter(QObject* nesne, QEvent* olay) override {
    // Other event types, and events meant for any other object, go on untouched.
    if (olay->type() != tür_ || nesne != parent()) return false;
    // A true result from the handler consumes the event, so the widget never sees it.
    return işleyici_(static_cast<const QMouseEvent&>(*olay));
  }

 private:
  QEvent::Type tür_;
  std::function<bool(const QMouseEvent&)> işleyici_;
};

}  // namespace

void FareHareketineBağla(QWidget* denetim, std::function<void(const QMouseEvent&)> işleyici) {
  // Without mouse tracking, move events arrive only while a button is held.
  denetim->setMouseTracking(true);
  new FareFiltresi(denetim, QEvent::MouseMove,
                   [işleyici = std::move(işleyici)](const QMouseEvent& olay) {
                     işleyici(olay);
                     return true;
                   });
}

void TıklamayaBağla(QWidget* denetim, std::function<void()> işleyici) {
  new FareFiltresi(
      denetim, QEvent::MouseButtonRelease,
      [denetim, işleyici = std::move(işleyici)](const QMouseEvent& olay) {
        // A release of another button, or one outside the widget's rectangle, is not a click and
        // passes on.
        if (olay.button() != Qt::LeftButton || !denetim->rect().contains(olay.position().toPoint()))
          return false;
        işleyici();
        return true;
      });
}
