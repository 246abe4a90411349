/*
 * Gives a control the focus convention by installing an OdakKuralı filter on it: focus changes
 * repaint the caption label, and Return or Enter call the supplied step instead of reaching the
 * control. The filter is the control's QObject child, so it is deleted with the control.
 */
#include "odak_kurali.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "renk.h"

QColor OdakRengi() { return RenkDeğerindenRenk(0x00C00000); }

OdakKuralı::OdakKuralı(QWidget* denetim, QLabel* etiket, std::function<void()> ilerle)
    : QObject(denetim), etiket_(etiket), ilerle_(std::move(ilerle)) {
  denetim->installEventFilter(this);
}

void OdakEtiketiniBoya(QLabel* etiket, bool odakta) {
  QPalette palet = etiket->palette();
  // The window's own text colour, whatever the theme.
  palet.setColor(QPalette::WindowText,
                 odakta ? OdakRengi() : etiket->window()->palette().color(QPalette::WindowText));
  etiket->setPalette(palet);
}

bool OdakKuralı::eventFilter(QObject* nesne, QEvent* olay) {
  // Once the label is destroyed the QPointer reads null and every event passes through untouched,
  // Enter included.
  if (!etiket_) return QObject::eventFilter(nesne, olay);
  switch (olay->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
      OdakEtiketiniBoya(etiket_, olay->type() == QEvent::FocusIn);
      break;
    case QEvent::KeyPress: {
      const int tuş = static_cast<QKeyEvent*>(olay)->key();
      if (tuş == Qt::Key_Return || tuş == Qt::Key_Enter) {
        ilerle_();
        return true;
      }
      break;
    }
    default:
      break;
  }
  return QObject::eventFilter(nesne, olay);
}
