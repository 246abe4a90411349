#pragma once

// Filling a list from rows: the entries are gathered and added in one batch, so the list lays
// itself out and tells its views once instead of once per entry.

#include <QStringList>

class QListWidget;

class ListeDolgusu {
 public:
  explicit ListeDolgusu(QListWidget* liste) : liste_(liste) {}
  // Adds what was gathered, also when a failure cuts the filling short, as entries added one
  // by one would have stayed.
  ~ListeDolgusu();
  ListeDolgusu(const ListeDolgusu&) = delete;
  ListeDolgusu& operator=(const ListeDolgusu&) = delete;

  void Ekle(const QString& metin) { metinler_ << metin; }

 private:
  QListWidget* liste_;
  QStringList metinler_;
};
