// The result window's layout table, fonts and colours, and the focus convention of its lists.

#include <QApplication>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

#include "bul_sonucu_formu.h"
#include "liste_goruntusu.h"
#include "odak_kurali.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

using BulSonucuDüzeni = Oturum;

// One control and its place in the layout table; the check divides each value by 15 with integer
// division, so 547 twips becomes 36 pixels.
struct Yer {
  const char* ad;
  QWidget* denetim;
  int sol, üst, genişlik, yükseklik;  // twips, as the layout table gives them
};

// Opens the window for "rahmet" in translation 1 and checks each control's exact geometry, the
// label corners, the size limit and the captions.
TEST_F(BulSonucuDüzeni, DenetimlerTablodakiYerlerinde) {
  QLineEdit anahtar(QStringLiteral("rahmet"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  const Yer yerler[] = {
      {"SureListesi", d.SureListesi, 240, 547, 2175, 4350},
      {"AyetListesi", d.AyetListesi, 2565, 540, 645, 4350},
      {"Cerceve", d.Çerçeve, 3400, 240, 5235, 1065},
      {"Altlik", d.Altlık, 90, 180, 5025, 795},
      {"AyetMetniKutusu", d.AyetMetniKutusu, 3405, 1740, 5235, 3150},
      {"KapatButonu", d.KapatButonu, 7530, 5145, 1125, 345},
  };
  for (const Yer& y : yerler)
    EXPECT_EQ(y.denetim->geometry(),
              QRect(y.sol / 15, y.üst / 15, y.genişlik / 15, y.yükseklik / 15))
        << y.ad;
  // Top-left corners of Etiket[0] to Etiket[6] in that order; {3390, 450} becomes the point (226,
  // 30).
  const QPoint köşeler[] = {{240, 240},  {2565, 240},  {210, 150}, {210, 450},
                            {3390, 450}, {3405, 1470}, {855, 5220}};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(d.Etiket[i]->pos(), köşeler[i] / 15) << "Etiket " << i;
  EXPECT_EQ(d.SureAdıEtiketi->pos(), QPoint(1530, 150) / 15);
  EXPECT_EQ(d.İnişSırasıEtiketi->pos(), QPoint(4200, 450) / 15);
  // The window's size has only an upper bound: 8910 by 6015 twips, that is 594 by 401 pixels.
  EXPECT_LE(pencere->width(), 8910 / 15);
  EXPECT_LE(pencere->height(), 6015 / 15);
  // The ampersand marks the mnemonic letter of each caption.
  EXPECT_EQ(d.KapatButonu->text(), QStringLiteral("&Kapat"));
  EXPECT_EQ(d.Etiket[0]->text(), QStringLiteral("Bulunan &Sureler"));
  EXPECT_EQ(d.Etiket[1]->text(), QStringLiteral("Ay&etler"));
  EXPECT_EQ(d.Etiket[3]->text(), QStringLiteral("Kur'andaki Sırası:"));
}

// The phrase "a" must give one row for every one of the 114 suras, so the uniform-size lists are
// checked with the most rows they can hold.
TEST_F(BulSonucuDüzeni, ListelerTekBoyluDaAynıGörünür) {
  QLineEdit anahtar(QStringLiteral("a"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  EXPECT_EQ(d.SureListesi->count(), 114);
  EXPECT_TRUE(d.SureListesi->uniformItemSizes());
  EXPECT_TRUE(d.AyetListesi->uniformItemSizes());
  // TekBoyluÇizimAynı is checked on both lists, the verse list after it has been filled with more
  // than 200 rows.
  EXPECT_TRUE(TekBoyluÇizimAynı(*d.SureListesi));
  d.SureListesi->setCurrentRow(1);  // the longest sura, with a hit in most verses
  EXPECT_GT(d.AyetListesi->count(), 200);
  EXPECT_TRUE(TekBoyluÇizimAynı(*d.AyetListesi));
}

// The three value labels must be bold 8.25-point text in RGB (0, 128, 128) and not empty;
// Etiket[6] is bold in (192, 64, 0), and the verse text is 9.75 points and not bold.
TEST_F(BulSonucuDüzeni, YazıTipleriVeRenkler) {
  QLineEdit anahtar(QStringLiteral("rahmet"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  for (QLabel* değer : {d.SureAdıEtiketi, d.KurandakiSırasıEtiketi, d.İnişSırasıEtiketi}) {
    EXPECT_TRUE(değer->font().bold());
    EXPECT_DOUBLE_EQ(değer->font().pointSizeF(), 8.25);
    EXPECT_EQ(değer->palette().color(QPalette::WindowText), QColor(0, 0x80, 0x80));
    EXPECT_FALSE(değer->text().isEmpty());
  }
  EXPECT_TRUE(d.Etiket[6]->font().bold());
  EXPECT_EQ(d.Etiket[6]->palette().color(QPalette::WindowText), QColor(0xC0, 0x40, 0));
  EXPECT_DOUBLE_EQ(d.AyetMetniKutusu->font().pointSizeF(), 9.75);
  EXPECT_FALSE(d.AyetMetniKutusu->font().bold());
}

// After activation the sura list has focus; each Return moves focus from sura list to verse list
// to verse text to close button, and the focused control's label is drawn in OdakRengi only while
// it has focus.
TEST_F(BulSonucuDüzeni, OdaktakiDenetiminEtiketiMaviEnterSonrakineGeçer) {
  QLineEdit anahtar(QStringLiteral("rahmet"));
  auto pencere = PencereyiAç(anahtar, true);
  QApplication::setActiveWindow(pencere.get());
  ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
  const BulSonucuDenetimleri& d = pencere->denetimler();
  const QColor düz = pencere->palette().color(QPalette::WindowText);
  struct Adım {
    QWidget* denetim;
    QLabel* etiket;
    QWidget* sonraki;
  };
  const Adım adımlar[] = {{d.SureListesi, d.Etiket[0], d.AyetListesi},
                          {d.AyetListesi, d.Etiket[1], d.AyetMetniKutusu},
                          {d.AyetMetniKutusu, d.Etiket[5], d.KapatButonu}};
  EXPECT_EQ(QApplication::focusWidget(), d.SureListesi) << "activation focuses the sura list";
  for (const Adım& a : adımlar) {
    ASSERT_EQ(QApplication::focusWidget(), a.denetim);
    EXPECT_EQ(a.etiket->palette().color(QPalette::WindowText), OdakRengi());
    // The chosen sura is recorded before the key, so a Return that reached the list as a move
    // would show here.
    const int sure = d.SureListesi->currentRow();
    QTest::keyClick(a.denetim, Qt::Key_Return);
    EXPECT_EQ(QApplication::focusWidget(), a.sonraki);
    EXPECT_EQ(a.etiket->palette().color(QPalette::WindowText), düz);
    EXPECT_EQ(d.SureListesi->currentRow(), sure) << "Enter is swallowed";
  }
  EXPECT_TRUE(pencere->isVisible()) << "Enter does not close the window";
  // OdakRengi is pinned to (0, 0, 192), so the focus colour checked above is a fixed value.
  EXPECT_EQ(OdakRengi(), QColor(0, 0, 0xC0));
}

}  // namespace
