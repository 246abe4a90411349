#pragma once

// The display-settings dialog: font family, font size and background colour of the main
// window's verse text, tried out on a sample before "Tamam" adopts and stores them.  Created
// for one opening and loaded at once; the main window applies the values when it is active again.

#include <QDialog>
#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QPlainTextEdit;
class QPushButton;

class AyarlarFormu : public QDialog {
 public:
  explicit AyarlarFormu(QWidget* üst = nullptr);

  // Controls.
  QGroupBox* Çerçeve = nullptr;
  QWidget* Altlık = nullptr;
  std::array<QLabel*, 3> Etiket{};
  QComboBox* YazıTipiListesi = nullptr;
  QComboBox* YazıTipiBoyutuListesi = nullptr;
  QComboBox* ZeminRengiListesi = nullptr;
  QPlainTextEdit* ÖrnekMetinKutusu = nullptr;
  QPushButton* İlkAyarlarButonu = nullptr;
  QPushButton* TamamButonu = nullptr;
  QPushButton* İptalButonu = nullptr;

  // The font name "İlk Ayarlar" goes back to: the dialog's own font, as for "Yazi Tipi".
  QString VarsayılanYazıTipiAdı() const;

  void Yükle();
  void YazıTipiListesiTıklandı();
  void YazıTipiBoyutuListesiTıklandı();
  void ZeminRengiListesiTıklandı();
  void İlkAyarlar();
  void Tamam();

 protected:
  void keyPressEvent(QKeyEvent* olay) override;

 private:
  void DenetimleriKur();
  void SekmeSırasınıKur();
  void BağlantılarıKur();
  void ÖrneğinYazıTipiniKur();
  // The font list's choice; with an empty list, the name in use stands.
  QString SeçiliYazıTipiAdı() const;
};
