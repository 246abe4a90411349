#pragma once

// A small but complete set of sources for the data builder, written into a fresh folder: 114
// suras of one to three verses, both translations, the Arabic text and an installation file with
// credentials of its own.  Tests change single lines of it to make bad input.

#include <QByteArray>
#include <QString>
#include <QTemporaryDir>
#include <map>
#include <vector>

#include "derleyici.h"
#include "kimlik.h"

struct FikstürSuresi {
  int kurandakiSırası;
  int inişSırası;
  QString ad;
  std::vector<QString> metinler1;
  std::vector<QString> metinler2;
  std::vector<QString> arapça;
};

class KaynakFikstürü {
 public:
  KaynakFikstürü();

  // The lines of each source file (by file name, "kurulum.ini" included), as written, from
  // line 1; free to change before Yaz().
  std::map<QString, std::vector<QByteArray>> satırlar;
  // What the lines hold, to compare a read-back database with.
  std::vector<FikstürSuresi> sureler;
  Kimlik kimlik;

  // Writes every file, lines ended by '\n'.
  void Yaz() const;
  DerlemeYolları yollar() const;
  // A target folder of its own inside the fixture's folder.
  QString hedef() const;

 private:
  QTemporaryDir dizin_;
};

// The names in a folder, hidden ones included.
QStringList KlasörİçeriğiniListele(const QString& klasör);
