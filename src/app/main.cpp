#include <QApplication>
#include <QTextStream>

#include "ana_form.h"
#include "giris_modulu.h"
#include "komut_satiri_arama.h"

namespace {
// `selvaran --ara ...` answers on the terminal and needs no display.
int KomutSatırındanAra(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QTextStream çıktı(stdout);
  QTextStream hata(stderr);
  return KomutSatırıAra(QCoreApplication::arguments().mid(1), çıktı, hata);
}
}  // namespace

int main(int argc, char** argv) {
  if (KomutSatırıAramasıMı(argc, argv)) return KomutSatırındanAra(argc, argv);
  QApplication uygulama(argc, argv);
  if (!Main(AnaFormAdımları())) return 0;
  return QApplication::exec();
}
