#include <QApplication>
#include <QMainWindow>

#include "giris_modulu.h"

namespace {
// Stands in for the main window until it joins the build.
void AnaPencereyiGöster() {
  auto* pencere = new QMainWindow;
  pencere->setAttribute(Qt::WA_DeleteOnClose);
  pencere->setWindowTitle(ProgramBaşlığı);
  pencere->show();
}
}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  if (!Main(AnaPencereyiGöster)) return 0;
  return QApplication::exec();
}
