#pragma once

// The about window: the program's title, version, legal notice and maker, with a link to the
// maker's web site.  Modal, made afresh for each opening.

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;

class HakkındaFormu : public QDialog {
 public:
  explicit HakkındaFormu(QWidget* sahip = nullptr);

  QGroupBox* Çerçeve;
  QWidget* Altlık;
  QLabel* SimgeKutusu;
  QList<QLabel*> Etiket;  // items 0 to 3: title, version line, legal notice, maker
  QLabel* PirimtelEtiketi;
  QPushButton* KapatDüğmesi;

 private:
  void Yükle();
};
