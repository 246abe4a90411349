#pragma once

// Verses named the way readers write them: 2:255, 2:255-257, 112, Bakara:255, bakara, İhlas.

#include <QList>
#include <QString>
#include <optional>

struct AyetReferansı {
  QString sure;  // a number or a name (or its beginning), as written
  bool bütünSure = true;
  int ilk = 0;  // as written: 0 or too large is named against the sura's verses
  int son = 0;
};

// The reference's parts, or nothing with a Turkish message in hata.  Numbers are not checked
// against the data here; Arabic-Indic digits (٢:٢٥٥) read as the digits they are.
std::optional<AyetReferansı> AyetReferansınıOku(const QString& metin, QString& hata);

struct SureAdı {
  int no;
  QString ad;
};

// Every sura's number and name from the open Quran database, in Quran order.
QList<SureAdı> SureAdlarınıOku();

// The number of the sura the reference names: a number from 1 to 114, a name equal to one of
// adlar, or the beginning of exactly one name, compared with the program's comparison.
// Otherwise nothing, with a Turkish message naming the valid range or the candidates.
std::optional<int> SureyiBul(const QString& sure, const QList<SureAdı>& adlar, QString& hata);

// The verses [ilk, son] the reference takes from a sura of ayetSayısı verses, or nothing with a
// Turkish message naming the sura's range.
std::optional<std::pair<int, int>> AyetAralığı(const AyetReferansı& referans,
                                               const QString& sureAdı, int ayetSayısı,
                                               QString& hata);
