// The start-up floor: a Qt Widgets program that opens one empty window and ends once it shows.

#include <QApplication>
#include <QWidget>

#include "ilk_gosterim.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  QWidget pencere;
  pencere.show();
  İlkGösterimiBekle([&pencere] { return &pencere; });
  return QApplication::exec();
}
