#pragma once

// The error-report window: asks the user to report faults, with a link to the maker's message
// page and one that starts an e-mail to the maker.  Modal, made afresh for each opening.

#include <QDialog>
#include <QList>

class QGroupBox;
class QLabel;
class QPushButton;

class HataBildirmeFormu : public QDialog {
 public:
  explicit HataBildirmeFormu(QWidget* sahip = nullptr);

  QGroupBox* Çerçeve;
  QWidget* Altlık;
  QLabel* SimgeKutusu;
  QList<QLabel*> Etiket;  // items 0 and 1: the heading and the request
  QLabel* WebEtiketi;     // a plain label, not the link label control
  QLabel* EPostaEtiketi;
  QPushButton* KapatDüğmesi;
};
