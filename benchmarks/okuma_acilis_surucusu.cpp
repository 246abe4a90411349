// The program's start-up followed by the reading window opened on the longest sura, as a reader
// opens it, ending itself once that window shows the sura.  Only the benchmark runs this.

#include <QApplication>
#include <QTimer>

#include "ana_form.h"
#include "baglanti.h"
#include "giris_modulu.h"
#include "ilk_gosterim.h"
#include "okuma_penceresi.h"

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  if (!Main(AnaFormAdımları())) return 2;
  AnaForm* form = nullptr;
  for (QWidget* pencere : QApplication::topLevelWidgets())
    if (auto* f = dynamic_cast<AnaForm*>(pencere)) form = f;
  if (!form) return 2;
  QTimer::singleShot(0, form, [form] {
    form->SureSeç(1);  // Bakara, second in the Quran's order
    form->OkumaPenceresiniAç();
  });
  İlkGösterimiBekle([form]() -> QWidget* {
    OkumaPenceresi* okuma = form->OkumaPenceresiNesnesi();
    return okuma && okuma->isVisible() && okuma->Sure() == 2 ? okuma : nullptr;
  });
  const int sonuç = QApplication::exec();
  BağlantıyıKapat(EtkinKimlik());
  return sonuç;
}
