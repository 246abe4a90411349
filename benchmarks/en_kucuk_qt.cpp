// The start-up floor: a Qt Widgets program that shows one line of text and ends once it shows.

#include <QApplication>
#include <QLabel>

#include "ilk_gosterim.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QLabel pencere(QStringLiteral("Pirimtel - Selvaran"));
  pencere.show();
  İlkGösterimiBekle([&pencere] { return &pencere; });
  return QApplication::exec();
}
