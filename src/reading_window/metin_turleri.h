#pragma once

// The kinds of text a verse can show in the reading window, in the order they stand under its
// number.  A new kind is one more entry in MetinTürleri(): how its texts are read, what the menu
// calls it, which way it runs and how a phrase is found in it.

#include <QList>
#include <QMap>
#include <QString>
#include <functional>

enum class MetinTürü { Çeviri1, Çeviri2, Arapça };

// A phrase found in a text: where it starts and how many characters it covers there.
struct Eşleşme {
  int başlangıç;
  int uzunluk;
  bool operator==(const Eşleşme&) const = default;
};

struct MetinTürüTanımı {
  MetinTürü tür;
  QString anahtar;  // kept in the settings store
  QString ad;       // the menu item, the missing-text notice
  bool sağdanSola;  // laid out right to left
  // Every text of a sura, by verse number; a verse without text is left out.
  std::function<QMap<int, QString>(int sure)> sureMetinleri;
  // Every occurrence of a phrase in a text, with the comparison this kind of text uses.
  std::function<QList<Eşleşme>(const QString& metin, const QString& ifade)> eşleşmeler;
};

const QList<MetinTürüTanımı>& MetinTürleri();
const MetinTürüTanımı& TürTanımı(MetinTürü tür);
// The kind whose settings key this is, if any.
const MetinTürüTanımı* AnahtarlaTür(const QString& anahtar);

// The program's comparison for the Turkish texts: every occurrence, overlapping ones too.
QList<Eşleşme> TürkçeEşleşmeler(const QString& metin, const QString& ifade);
// The Arabic fold: every occurrence as the letters it matched with their own marks.
QList<Eşleşme> ArapçaEşleşmeler(const QString& metin, const QString& ifade);
