#pragma once

// The go-to box (Ctrl+G): a verse, a sura, a cüz or a page typed as readers write them.  What
// it does not understand is said under the box, and nothing moves.

#include <QDialog>
#include <functional>

#include "gitme_ifadesi.h"

class QLabel;
class QLineEdit;

class GitKutusu : public QDialog {
 public:
  GitKutusu(const QList<SureAdı>& adlar, const MushafYerleri& yerler, QWidget* üst);

  std::function<void(const GitmeHedefi&)> gidildi;

  QLineEdit* Kutu = nullptr;
  QLabel* Mesaj = nullptr;

  void accept() override;

 private:
  QList<SureAdı> adlar_;
  const MushafYerleri& yerler_;
};
