#pragma once

// The search panel over the whole Quran: a box, the texts searched, "every form of the word";
// results come as the reader types (after a short pause), one row per verse in Quran order
// with its reference and a line around the first hit, the hits marked, the count above.
// Up/Down move through the rows, Enter or a click shows the verse, Esc goes back to the text.

#include <QWidget>
#include <functional>
#include <memory>

#include "tum_metinlerde_arama.h"

class QCheckBox;
class QLabel;
class QLineEdit;
class QListView;
class QTimer;
class BulguModeli;

class AramaPaneli : public QWidget {
 public:
  // metinler: read when the first search needs them (the whole Quran, once).
  explicit AramaPaneli(std::function<std::shared_ptr<const TümMetinler>()> metinler,
                       QWidget* üst = nullptr);
  ~AramaPaneli() override;

  std::function<void(int sure, int ayet)> AyetGöster;
  std::function<void()> MetneDön;

  // Searches now, without waiting for the pause.
  void Ara();
  // Takes the focus into the box with its text selected.
  void Odaklan();
  const QList<Bulgu>& Bulgular() const;

  QLineEdit* AramaKutusu = nullptr;
  QList<QCheckBox*> MetinKutuları;  // one a source, in the sources' order
  QCheckBox* BiçimlerKutusu = nullptr;
  QLabel* SayıEtiketi = nullptr;
  QListView* SonuçListesi = nullptr;
  QTimer* Bekleme = nullptr;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void SeçimleriKaydet();
  void SatırıGöster(int satır);
  std::function<std::shared_ptr<const TümMetinler>()> yükle_;
  std::shared_ptr<const TümMetinler> metinler_;
  BulguModeli* model_ = nullptr;
};
