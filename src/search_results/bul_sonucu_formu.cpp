#include "bul_sonucu_formu.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "baglanti.h"
#include "giris_modulu.h"
#include "hata_isleyici.h"
#include "liste_dolgusu.h"
#include "odak_kurali.h"
#include "sira_secimi.h"
#include "sonuc_metinleri.h"
#include "sorgular.h"
#include "zengin_metin_kutusu.h"

BulSonucuFormu::BulSonucuFormu(QWidget* sahip, QLineEdit* anahtarSözcükKutusu)
    : QDialog(sahip), d_(DüzeniKur(this)), anahtarSözcükKutusu_(anahtarSözcükKutusu) {
  OdakKurallarınıKur();
  SağMenüyüKur();
  // Clearing a list moves no selection the user made: only a chosen row runs the handlers.
  connect(d_.SureListesi, &QListWidget::currentRowChanged, this, [this](int sıra) {
    if (sıra >= 0) ÖlümcülKoru([this] { SureSeçildi(); });
  });
  connect(d_.AyetListesi, &QListWidget::currentRowChanged, this, [this](int sıra) {
    if (sıra >= 0) ÖlümcülKoru([this] { AyetSeçildi(); });
  });
  connect(d_.KapatButonu, &QPushButton::clicked, this, [this] { close(); });
}

void BulSonucuFormu::OdakKurallarınıKur() {
  const auto ilerle = [this] { focusNextPrevChild(true); };
  new OdakKuralı(d_.SureListesi, d_.Etiket[0], ilerle);
  new OdakKuralı(d_.AyetListesi, d_.Etiket[1], ilerle);
  new OdakKuralı(d_.AyetMetniKutusu, d_.Etiket[5], ilerle);
}

void BulSonucuFormu::Yükle(bool çeviri1Seçili) {
  ÖlümcülKoru([this, çeviri1Seçili] {
    ifade_ = anahtarSözcükKutusu_->text();
    çeviri_ = çeviri1Seçili ? 0 : 1;
    Doldur();
  });
}

// What a new window holds before loading.  The lists, the title, the translation caption and
// the cursor are set by every load anyway.
void BulSonucuFormu::İlkHalineDön() {
  etkinleşti_ = false;
  setAttribute(Qt::WA_Moved, false);  // placed over the main window again, as a new one is
  for (QLabel* etiket :
       {d_.SureAdıEtiketi, d_.KurandakiSırasıEtiketi, d_.İnişSırasıEtiketi, d_.Etiket[6]}) {
    etiket->clear();
    etiket->adjustSize();
  }
  d_.AyetListesi->clear();
  d_.AyetMetniKutusu->clear();
}

void BulSonucuFormu::Doldur() {
  TürkçeKarakterKümesiAyarla(this);
  QPalette altlıkPaleti = d_.Altlık->palette();
  altlıkPaleti.setColor(QPalette::Window, palette().color(QPalette::Window));
  d_.Altlık->setPalette(altlıkPaleti);
  d_.Altlık->setAutoFillBackground(true);

  d_.Etiket[5]->setText(AyetMetniEtiketi(çeviri_));
  d_.Etiket[5]->adjustSize();
  d_.KapatButonu->setEnabled(false);
  d_.SureListesi->setEnabled(false);
  d_.AyetListesi->setEnabled(false);
  d_.SureListesi->clear();

  KayıtKümesi* bulunan = BulunanSureKümesi.get();
  int sayı = 0;
  if (bulunan && !bulunan->Bof()) {
    bulunan->MoveLast();
    sayı = bulunan->RecordCount();
  }
  setWindowTitle(SonuçBaşlığı(ifade_, sayı));

  setCursor(Qt::WaitCursor);
  if (sayı > 0) {
    ListeDolgusu dolgu(d_.SureListesi);
    for (bulunan->MoveFirst(); !bulunan->Eof(); bulunan->MoveNext()) {
      auto sure = KuranVeritabanı->OpenRecordset(
          SonuçSureAdıSorgusu(bulunan->AlanSayı(QStringLiteral("KurandakiSirasi"))));
      dolgu.Ekle(sure->Alan(QStringLiteral("SureAdi")));
      sure->Close();
    }
  }
  BulunanSureKümesi.reset();
  unsetCursor();
  d_.KapatButonu->setEnabled(true);
  d_.SureListesi->setEnabled(true);
  d_.AyetListesi->setEnabled(true);
}

void BulSonucuFormu::showEvent(QShowEvent* olay) {
  QDialog::showEvent(olay);
  // The only window this one returns from is a message box, which is no activation.
  if (etkinleşti_) return;
  etkinleşti_ = true;
  ÖlümcülKoru([this] { Etkinleş(); });
}

void BulSonucuFormu::Etkinleş() {
  d_.Etiket[6]->setText(windowTitle());
  d_.Etiket[6]->adjustSize();
  if (d_.SureListesi->count() > 0) SırayıSeç(d_.SureListesi, 0, [this] { SureSeçildi(); });
  d_.SureListesi->setFocus();
}

void BulSonucuFormu::reject() {
  // Every request empties the keyword box, which returns the main window's keyword area to idle.
  const bool kapanabilir = d_.KapatButonu->isEnabled();
  anahtarSözcükKutusu_->clear();
  if (!kapanabilir) return;
  QDialog::reject();
  // Unloaded on closing: nothing of this search is left for the next.
  İlkHalineDön();
}
