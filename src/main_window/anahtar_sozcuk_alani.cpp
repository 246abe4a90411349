// The keyword area: idle and armed states, the search in the current sura and clearing.

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ana_form.h"
#include "anahtar_sozcuk.h"
#include "arapca_sorgular.h"
#include "baglanti.h"
#include "hata_isleyici.h"
#include "liste_dolgusu.h"
#include "mesaj_kutusu.h"
#include "sorgu_ac.h"
#include "sorgular.h"
#include "zengin_metin_kutusu.h"

void AnaForm::AnahtarSözcükDeğişti() {
  const bool boşta = !AranabilirMi(AnahtarSözcüğeGöreBulKutusu->text());
  for (QPushButton* düğme : {BulButonu, TümSurelerdeBulButonu, TemizleButonu}) {
    düğme->setEnabled(!boşta);
  }
  AyarlarMenüsü->setEnabled(boşta);
  AyarlarMenüsü1->setEnabled(boşta);
  if (!boşta) return;  // a count from the last search stays while the phrase is edited
  Etiket[10]->setText(AnahtarSözcükBaşlığı);
  if (AramaSonucuModu) {
    AramaSonucuModu = false;
    AyetListesi->clear();
    SureSeçildi();
  }
}

void AnaForm::SuredeBul() {
  ÖlümcülKoru([this] {
    const QString ifade = AnahtarSözcüğeGöreBulKutusu->text();
    if (!İfadeAranabilirMi(ifade)) return;
    ÇıkışButonu->setEnabled(false);
    BulButonu->setEnabled(false);
    ArananÇeviri = ÇeviriSeçeneği1->isChecked() ? 0 : 1;
    SorguMetni = İfadeyiSuredeAramaSorgusu(ArananÇeviri, ifade, KurandakiSırasıEtiketi->text());
    auto küme = SorguAç(SorguMetni);
    AyetListesi->clear();
    if (BoşMu(*küme)) {
      AyetMetniKutusu[ArananÇeviri]->SetText(QString());
      Etiket[10]->setText(AyetBulunamadı);
      AnahtarSözcüğeGöreBulKutusu->setFocus();
    } else {
      küme->MoveLast();
      Etiket[10]->setText(AyetBulunduBaşlığı(küme->RecordCount()));
      küme->MoveFirst();
      setCursor(Qt::WaitCursor);
      {
        ListeDolgusu dolgu(AyetListesi);
        for (; !küme->Eof(); küme->MoveNext()) dolgu.Ekle(küme->Alan(QStringLiteral("AyetNo")));
      }
      AyetSeçildi();  // once with nothing chosen: clears an old mark
      unsetCursor();
    }
    küme->Close();
    AramaSonucuModu = true;
    ÇıkışButonu->setEnabled(true);
    BulButonu->setEnabled(true);
    if (AyetListesi->count() >= 1) {
      // Chosen before the focus comes: a list getting the focus makes its first entry current
      // on its own, which would run the verse handler once more.
      AyetSeç(0);
      AyetListesi->setFocus();
      QApplication::processEvents();
    }
  });
}

void AnaForm::Temizle() {
  AnahtarSözcüğeGöreBulKutusu->clear();
  AnahtarSözcüğeGöreBulKutusu->setFocus();
}
