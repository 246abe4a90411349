// A small program that runs the previous-instance step of start-up for the title given as its
// argument, so that tests can start it twice as real processes.  The first copy shows a
// minimised window with that title and says "hazir"; when the window comes back to its normal
// state it says "normal".

#include <QApplication>
#include <QEvent>
#include <QMainWindow>
#include <cstdio>

#include "giris_adimlari.h"

namespace {
void Söyle(const char* satır) {
  std::printf("%s\n", satır);
  std::fflush(stdout);
}

class GözlenenPencere : public QMainWindow {
 protected:
  void changeEvent(QEvent* olay) override {
    QMainWindow::changeEvent(olay);
    if (olay->type() == QEvent::WindowStateChange && !(windowState() & Qt::WindowMinimized))
      Söyle("normal");
  }
};
}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  if (argc < 2) return 2;
  const QString başlık = QString::fromLocal8Bit(argv[1]);
  // A copy that hands over ends inside the step.
  if (!ÖncekiKopyaAdımı(başlık)) return 3;
  GözlenenPencere pencere;
  pencere.setWindowTitle(başlık);
  pencere.showMinimized();
  Söyle("hazir");
  return QApplication::exec();
}
