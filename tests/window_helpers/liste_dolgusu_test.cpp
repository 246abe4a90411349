/*
 * Checks ListeDolgusu against a real QListWidget. Entries given to Ekle appear only when the
 * filler is destroyed. They come in the order given, after any rows already there, as one row
 * insertion. They still arrive when the filling ends in an exception.
 */
#include "liste_dolgusu.h"

#include <gtest/gtest.h>

#include <QListWidget>
#include <QSignalSpy>
#include <stdexcept>

namespace {

// Reads the rows back from top to bottom, so that order and content compare as one list.
QStringList Metinler(const QListWidget& liste) {
  QStringList metinler;
  for (int i = 0; i < liste.count(); ++i) metinler << liste.item(i)->text();
  return metinler;
}

TEST(ListeDolgusu, SırayıKorurVeBirKeredeEkler) {
  QListWidget liste;
  liste.addItem(QStringLiteral("önceki"));
  QSignalSpy eklenen(liste.model(), &QAbstractItemModel::rowsInserted);
  {
    ListeDolgusu dolgu(&liste);
    for (const char* metin : {"1", "2", "10"}) dolgu.Ekle(QString::fromUtf8(metin));
    EXPECT_EQ(liste.count(), 1) << "nothing is added before the filling ends";
  }
  EXPECT_EQ(Metinler(liste), (QStringList{"önceki", "1", "2", "10"}));
  // A single rowsInserted signal shows that all three rows went in as one batch, not one at a
  // time.
  EXPECT_EQ(eklenen.count(), 1);
  EXPECT_EQ(liste.currentRow(), -1) << "filling chooses no entry";
}

TEST(ListeDolgusu, YarıdaKesilenDoldurmaOkunanlarıBırakır) {
  QListWidget liste;
  EXPECT_THROW(
      {
        ListeDolgusu dolgu(&liste);
        dolgu.Ekle(QStringLiteral("1"));
        throw std::runtime_error("the third row fails");
      },
      std::runtime_error);
  // The destructor runs during unwinding, so the row added before the throw still reaches the
  // list.
  EXPECT_EQ(Metinler(liste), QStringList{"1"});
}

TEST(ListeDolgusu, BoşDoldurmaListeyeDokunmaz) {
  QListWidget liste;
  QSignalSpy eklenen(liste.model(), &QAbstractItemModel::rowsInserted);
  { ListeDolgusu dolgu(&liste); }
  EXPECT_EQ(liste.count(), 0);
  EXPECT_EQ(eklenen.count(), 0);
}

}  // namespace
