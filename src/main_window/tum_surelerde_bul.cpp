// The search in all suras: the found suras go to the result window, read from the open set.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "ana_form.h"
#include "anahtar_sozcuk.h"
#include "arapca_sorgular.h"
#include "baglanti.h"
#include "bul_sonucu_formu.h"
#include "hata_isleyici.h"
#include "okuma_penceresi.h"
#include "sorgu_ac.h"
#include "sorgular.h"

void AnaForm::TümSurelerdeBul() {
  ÖlümcülKoru([this] {
    const QString ifade = AnahtarSözcüğeGöreBulKutusu->text();
    if (!İfadeAranabilirMi(ifade)) return;
    const QList<QPushButton*> düğmeler{TümSurelerdeBulButonu, BulButonu, TemizleButonu};
    for (QPushButton* düğme : düğmeler) düğme->setEnabled(false);
    setCursor(Qt::WaitCursor);
    SorguMetni = İfadeyiTümSurelerdeAramaSorgusu(ÇeviriSeçeneği1->isChecked() ? 0 : 1, ifade);
    BulunanSureKümesi = SorguAç(SorguMetni);
    if (!BoşMu(*BulunanSureKümesi)) {
      // Built once and kept: every later search only loads it.
      if (!sonuçPenceresi_) {
        sonuçPenceresi_ = new BulSonucuFormu(this, AnahtarSözcüğeGöreBulKutusu);
        sonuçPenceresi_->AyetGösterildi = [this](int sure, int ayet, const QString& bulunan,
                                                 int çeviri) {
          if (okumaPenceresi_) okumaPenceresi_->Göster(sure, ayet, ÇeviriVurgusu(çeviri, bulunan));
        };
      }
      sonuçPenceresi_->Yükle(ÇeviriSeçeneği1->isChecked());
      sonuçPenceresi_->exec();
      Etkinleştir();  // back from another of the program's windows
      OkumaPenceresineBildir();
    } else {
      BulunanSureKümesi->Close();
      Etiket[10]->setText(SureBulunamadı);
      AnahtarSözcüğeGöreBulKutusu->setFocus();
      QApplication::processEvents();
      for (QPushButton* düğme : düğmeler) düğme->setEnabled(true);
    }
    unsetCursor();
  });
}
