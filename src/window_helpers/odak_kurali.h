#pragma once

// The focus convention of the program's lists and boxes: the caption label turns dark blue
// while its control has the focus, and Enter moves on as Tab does.

#include <QLabel>
#include <QObject>
#include <QPointer>
#include <functional>

class QWidget;

// &H00C00000
QColor OdakRengi();

// A caption in the focus colour while its control has the focus, else in its window's text colour.
void OdakEtiketiniBoya(QLabel* etiket, bool odakta);

class OdakKuralı : public QObject {
 public:
  // Watches denetim; ilerle moves the focus to the next control of the tab order.
  OdakKuralı(QWidget* denetim, QLabel* etiket, std::function<void()> ilerle);

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QPointer<QLabel> etiket_;  // may go first when the window is torn down
  std::function<void()> ilerle_;
};
