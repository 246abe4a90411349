#include <QApplication>
#include <QTextStream>

#include "ana_form.h"
#include "baslatma_kipi.h"
#include "giris_modulu.h"
#include "komut_satiri_arama.h"

namespace {
// `selvaran --ara ...` and `--ayet ...` answer on the terminal and need no display.
int KomutSatırındanAra(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QTextStream çıktı(stdout);
  QTextStream hata(stderr);
  return KomutSatırıAra(QCoreApplication::arguments().mid(1), çıktı, hata);
}
}  // namespace

int main(int argc, char** argv) {
  // Decided before Qt reads the arguments: a wrong one gets the usage, not a silent window.
  const Başlatma başlatma = BaşlatmaKipiniBul(ProgramArgümanları(argc, argv));
  if (başlatma.kip == BaşlatmaKipi::KomutSatırı) return KomutSatırındanAra(argc, argv);
  if (başlatma.kip != BaşlatmaKipi::Pencere) {
    QTextStream çıktı(stdout);
    QTextStream hata(stderr);
    return KullanımıYaz(başlatma, çıktı, hata);
  }
  QApplication uygulama(argc, argv);
  if (!Main(AnaFormAdımları())) return 0;
  return QApplication::exec();
}
