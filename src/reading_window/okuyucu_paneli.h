#pragma once

// The side panel of the reader's marks: the hatim's progress, then bookmarks and notes in
// Quran order (reference, name or the note's first line, date).  Enter goes to the verse, F2
// renames a bookmark or edits a note, Delete removes one, Ctrl+Z brings the last removed back.

#include <QDockWidget>
#include <functional>

#include "okuyucu_kayitlari.h"

class QLabel;
class QTreeWidget;

enum class İşaretTürü { Yerİmi, Not };

class OkuyucuPaneli : public QDockWidget {
 public:
  explicit OkuyucuPaneli(QWidget* üst);

  void Doldur(const QList<Yerİmi>& yerİmleri, const QList<AyetNotu>& notlar,
              const QString& hatimDurumu);

  std::function<void(int sure, int ayet)> git;
  std::function<void(İşaretTürü, int sure, int ayet)> düzenle;
  std::function<void(İşaretTürü, int sure, int ayet)> sil;
  std::function<void()> geriAl;

  QLabel* HatimDurumu = nullptr;
  QTreeWidget* Liste = nullptr;

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;
};

// "Bakara 2:255"
QString AyetAdı(int sure, int ayet);
