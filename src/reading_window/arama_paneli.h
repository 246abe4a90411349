#pragma once

// The search panel over the whole Quran: a box, the texts searched, "every form of the word";
// results come as the reader types (after a short pause), one row per verse in Quran order
// with its reference and a line around the first hit, the hits marked, the count above.
// Up/Down move through the rows, Enter or a click shows the verse, Esc goes back to the text.
// The reader's own notes can be searched beside the texts ("Notlarım").

#include <QWidget>
#include <functional>
#include <memory>

#include "okuyucu_kayitlari.h"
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
  // The reader's notes as they are now; a search that looks in them runs again when they changed.
  void NotlarıKoy(const QList<AyetNotu>& notlar);
  // Takes the focus into the box with its text selected.
  void Odaklan();
  const QList<Bulgu>& Bulgular() const;

  QLineEdit* AramaKutusu = nullptr;
  QList<QCheckBox*> MetinKutuları;  // one a source, in the sources' order
  QCheckBox* NotlarKutusu = nullptr;
  QCheckBox* BiçimlerKutusu = nullptr;
  QLabel* SayıEtiketi = nullptr;
  QListView* SonuçListesi = nullptr;
  QTimer* Bekleme = nullptr;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  void SeçimleriKaydet();
  // Searches; seçimiKoru keeps the current verse's row current where it is still found.
  void ara(bool seçimiKoru);
  void SatırıGöster(int satır);
  std::function<std::shared_ptr<const TümMetinler>()> yükle_;
  std::shared_ptr<const TümMetinler> metinler_;
  QList<AyetNotu> notlar_;
  BulguModeli* model_ = nullptr;
};
