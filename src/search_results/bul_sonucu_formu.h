#pragma once

// The search result window: the suras a search in all suras found, the chosen sura's facts and
// matching verses, and the chosen verse with every occurrence of the phrase marked.  One
// instance serves every search; each opening loads it afresh from the open BulunanSureKümesi,
// which it reads and closes.

#include <QDialog>
#include <functional>

#include "sonuc_duzeni.h"

class QLineEdit;
class QMenu;

class BulSonucuFormu : public QDialog {
 public:
  // anahtarSözcükKutusu: the main window's keyword box, read for the phrase and emptied on
  // every close.  The controls are built here; Yükle fills them.
  BulSonucuFormu(QWidget* sahip, QLineEdit* anahtarSözcükKutusu);

  // Loads the window for a search (çeviri1Seçili: whether translation 1 was searched).  Closing
  // empties the window of its search, off the path from the button to the first verse, so a
  // window loaded again shows what a new one would.
  void Yükle(bool çeviri1Seçili);

  const BulSonucuDenetimleri& denetimler() const { return d_; }
  QMenu* SağMenü() const { return sağMenü_; }  // the verse box's context menu

  // Told of every verse shown, with the phrase marked in it and the searched translation (0 or
  // 1), for the reading window to follow.
  std::function<void(int sure, int ayet, const QString& ifade, int çeviri)> AyetGösterildi;

  // A close request (button, frame, Escape) ends here; refused while loading.
  void reject() override;

 protected:
  void showEvent(QShowEvent* olay) override;

 private:
  void İlkHalineDön();
  void Doldur();
  void Etkinleş();
  void SureSeçildi();
  void AyetSeçildi();
  void OdakKurallarınıKur();
  void SağMenüyüKur();

  BulSonucuDenetimleri d_;
  QMenu* sağMenü_ = nullptr;
  QLineEdit* anahtarSözcükKutusu_;
  QString ifade_;
  int çeviri_ = 0;
  bool etkinleşti_ = false;
};
