// The program's start-up as a user starts it, ending itself once the main window shows the
// first verse in both boxes.  Only the benchmark runs this; the program itself has no such end.

#include <QApplication>

#include "ana_form.h"
#include "baglanti.h"
#include "giris_modulu.h"
#include "ilk_gosterim.h"
#include "zengin_metin_kutusu.h"

namespace {

QWidget* ilkAyetiGösterenForm() {
  for (QWidget* pencere : QApplication::topLevelWidgets()) {
    const auto* form = dynamic_cast<AnaForm*>(pencere);
    if (!form || !form->isVisible()) continue;
    bool dolu = true;
    for (const ZenginMetinKutusu* kutu : form->AyetMetniKutusu)
      dolu = dolu && kutu && !kutu->Text().isEmpty();
    if (dolu) return pencere;
  }
  return nullptr;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication uygulama(argc, argv);
  if (!Main(AnaFormAdımları())) return 2;
  İlkGösterimiBekle(ilkAyetiGösterenForm);
  const int sonuç = QApplication::exec();
  // The exit's account steps, so that the next start finds the workgroup as every start does.
  BağlantıyıKapat(EtkinKimlik());
  return sonuç;
}
