/*
 * Ties a control to its caption label through an event filter on the control. On focus in, the
 * filter colours the label with OdakRengi, and on focus out it gives back the window's text
 * colour. It turns Return or Enter into a call to ilerle_, consuming the key.
 */
#include "odak_kurali.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>

#include "zengin_metin_kutusu.h"

QColor OdakRengi() { return RenkDeğerindenRenk(0x00C00000); }

OdakKuralı::OdakKuralı(QWidget* denetim, QLabel* etiket, std::function<void()> ilerle)
    : QObject(denetim), etiket_(etiket), ilerle_(std::move(ilerle)) {
  denetim->installEventFilter(this);
}

namespace {
void EtiketRengi(QLabel* etiket, const QColor& renk) {
  QPalette palet = etiket->palette();
  palet.setColor(QPalette::WindowText, renk);
  etiket->setPalette(palet);
}
}  // namespace

bool OdakKuralı::eventFilter(QObject* nesne, QEvent* olay) {
  // Without a label the filter passes everything on, Enter included.
  if (!etiket_) return QObject::eventFilter(nesne, olay);
  switch (olay->type()) {
    case QEvent::FocusIn:
      EtiketRengi(etiket_, OdakRengi());
      break;
    case QEvent::FocusOut:
      // The window's own text colour, whatever the theme.
      EtiketRengi(etiket_, etiket_->window()->palette().color(QPalette::WindowText));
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
