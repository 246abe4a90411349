#include "kutu_cercevesi.h"

#include <QAbstractScrollArea>
#include <QEvent>
#include <QPainter>

namespace {
// In logical pixels: the line, then the blank ring inside it.
constexpr int Çizgi = 1;
constexpr int Halka = 1;

// Fills the band of the given width just inside the rectangle's four edges.
void KenarBandı(QPainter& ressam, const QRect& alan, int kalınlık, const QColor& renk) {
  const int w = alan.width(), h = alan.height();
  ressam.fillRect(QRect(alan.left(), alan.top(), w, kalınlık), renk);
  ressam.fillRect(QRect(alan.left(), alan.bottom() - kalınlık + 1, w, kalınlık), renk);
  ressam.fillRect(QRect(alan.left(), alan.top(), kalınlık, h), renk);
  ressam.fillRect(QRect(alan.right() - kalınlık + 1, alan.top(), kalınlık, h), renk);
}
}  // namespace

KutuÇerçevesi::KutuÇerçevesi(QAbstractScrollArea* kutu) : QObject(kutu) {}

void KutuÇerçevesi::Kur(QAbstractScrollArea* kutu) {
  // A plain frame as wide as the line and the ring holds the text area and the scroll bars
  // inside them; its own drawing is painted over below.
  kutu->setFrameStyle(QFrame::Box | QFrame::Plain);
  kutu->setLineWidth(Çizgi + Halka);
  kutu->installEventFilter(new KutuÇerçevesi(kutu));
}

bool KutuÇerçevesi::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() != QEvent::Paint) return false;
  auto* kutu = static_cast<QAbstractScrollArea*>(nesne);
  // The box's own handling first: a list lays out its entries there, and the corner between two
  // scroll bars is painted; its plain frame is then painted over.
  static_cast<QObject*>(kutu)->event(olay);
  QPainter ressam(kutu);
  const QWidget* alan = kutu->viewport();
  KenarBandı(ressam, kutu->rect(), Çizgi, kutu->palette().color(QPalette::Mid));
  KenarBandı(ressam, kutu->rect().adjusted(Çizgi, Çizgi, -Çizgi, -Çizgi), Halka,
             alan->palette().color(alan->backgroundRole()));
  return true;
}
