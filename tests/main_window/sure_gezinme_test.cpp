/*
 * Drives the main form's sura and verse navigation with QTest key and mouse events, and checks the
 * results against the data package on disk. Each test starts a form with the fixture's Başlat().
 * It then changes the order, types into the name, number or verse box, or moves focus. Finally it
 * compares the lists, the sura labels and the verse boxes with what PaketSureleri and
 * PaketMetinleri read. Parameterised suites pair a typed input or a chosen order with the text,
 * row or sura it must produce.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <algorithm>
#include <functional>

#include "ana_form_duzenegi.h"
#include "zengin_metin_kutusu.h"

namespace {

using SureGezinme = AnaFormDüzeneği;

// One row of the sura file; the verse count column is passed over and not kept.
struct Sure {
  int no;
  int iniş;
  QString ad;
};

// The sura file of the data packages: number, order of revelation, name, verse count.
std::vector<Sure> PaketSureleri() {
  // Reads the file again on every call. A failed open is reported but the test goes on, and the
  // empty read gives no rows. SkipEmptyParts keeps a trailing newline from adding an empty row.
  std::vector<Sure> sureler;
  QFile dosya(MetinKlasörü() + "sureler.txt");
  EXPECT_TRUE(dosya.open(QIODevice::ReadOnly | QIODevice::Text));
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split('\n', Qt::SkipEmptyParts)) {
    const QStringList p = satır.split('|');
    sureler.push_back({p[0].toInt(), p[1].toInt(), p[2]});
  }
  return sureler;
}

// The sura names in the order the list must show. stable_sort keeps file order between equal keys,
// so the expected list has only one possible order.
QStringList SıralıAdlar(bool inişSırası) {
  std::vector<Sure> sureler = PaketSureleri();
  std::stable_sort(sureler.begin(), sureler.end(), [&](const Sure& a, const Sure& b) {
    return inişSırası ? a.iniş < b.iniş : a.no < b.no;
  });
  QStringList adlar;
  for (const Sure& s : sureler) adlar << s.ad;
  return adlar;
}

// Relies on row no - 1 of the file being sura no, so sura 114 is read from index 113.
QString PaketAdı(int no) { return PaketSureleri()[no - 1].ad; }

// iniş picks the order to switch to; ilkSure is the number of the sura that must head the list
// after the switch.
struct SıralamaDurumu {
  bool iniş;
  int ilkSure;
};

class SıralamaTesti : public AnaFormDüzeneği,
                      public ::testing::WithParamInterface<SıralamaDurumu> {};

TEST_P(SıralamaTesti, SıralamaDeğişinceİlkSureVeİlkAyeteDöner) {
  AnaForm& f = Başlat();
  // The Quran-order case first switches to revelation order, so the click below is a real change
  // and not a click on the option already chosen.
  if (!GetParam().iniş) QTest::mouseClick(f.İnişSırasınaGöreSeçeneği, Qt::LeftButton);
  // Leaving row 0 and verse row 0 first makes the reset to both visible.
  f.SureListesi->setCurrentRow(40);
  f.AyetListesi->setCurrentRow(2);
  QRadioButton* seçenek =
      GetParam().iniş ? f.İnişSırasınaGöreSeçeneği : f.KurandakiSırayaGöreSeçeneği;
  QTest::mouseClick(seçenek, Qt::LeftButton);
  EXPECT_EQ(f.SıralamaSeçimi, GetParam().iniş ? 2 : 1);
  EXPECT_EQ(Liste(*f.SureListesi), SıralıAdlar(GetParam().iniş));
  EXPECT_EQ(f.SureListesi->currentRow(), 0);
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), QString::number(GetParam().ilkSure));
  // Element 0 of each sura's text list is not a verse, so the count is size - 1 and verse 1 sits
  // at index 1.
  EXPECT_EQ(f.AyetSayısıEtiketi->text(),
            QString::number(PaketMetinleri(1)[GetParam().ilkSure].size() - 1));
  EXPECT_EQ(f.AyetListesi->currentRow(), 0);
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[GetParam().ilkSure][1]);
}

INSTANTIATE_TEST_SUITE_P(Sıralamalar, SıralamaTesti,
                         ::testing::Values(SıralamaDurumu{true, 96}, SıralamaDurumu{false, 1}));

// The first name, in the list as shown, whose folded form starts with the folded prefix, or an
// empty string if none does; the test asserts it is not empty.
QString İlkÖnekli(const AnaForm& f, const QString& önek) {
  for (const QString& ad : Liste(*f.SureListesi)) {
    if (TestKatla(ad).startsWith(TestKatla(önek))) return ad;
  }
  return {};
}

struct AdDurumu {
  const char* yazılan;
  const char* görünen;
};

class AdaGöreBulma : public AnaFormDüzeneği, public ::testing::WithParamInterface<AdDurumu> {};

TEST_P(AdaGöreBulma, BüyükHarfGösterirVeİlkEşleşeniSeçer) {
  AnaForm& f = Başlat();
  f.AdaGöreSureBulKutusu->setFocus();
  Yaz(f.AdaGöreSureBulKutusu, QString::fromUtf8(GetParam().yazılan));
  const QString görünen = QString::fromUtf8(GetParam().görünen);
  EXPECT_EQ(f.AdaGöreSureBulKutusu->text(), görünen);
  const QString beklenen = İlkÖnekli(f, görünen);
  ASSERT_FALSE(beklenen.isEmpty());
  ASSERT_NE(f.SureListesi->currentItem(), nullptr);
  EXPECT_EQ(f.SureListesi->currentItem()->text(), beklenen);
  EXPECT_EQ(f.SureListesi->selectedItems(), QList<QListWidgetItem*>{f.SureListesi->currentItem()});
  // The number label maps back through the file to the same name, so the labels follow the chosen
  // row.
  EXPECT_EQ(PaketAdı(f.KurandakiSırasıEtiketi->text().toInt()), beklenen);
}

INSTANTIATE_TEST_SUITE_P(Adlar, AdaGöreBulma,
                         ::testing::Values(AdDurumu{"ya", "YA"}, AdDurumu{"i", "İ"},
                                           AdDurumu{"ib", "İB"}, AdDurumu{"ka", "KA"},
                                           AdDurumu{"şu", "ŞU"}, AdDurumu{"nas", "NAS"},
                                           // Written with the dotted i, as Turkish writes them.
                                           AdDurumu{"hadid", "HADİD"},
                                           AdDurumu{"mutaffifin", "MUTAFFİFİN"}));

TEST_F(SureGezinme, NoktasızIBüyükIOlurVeEşleşmeyenAdSeçimiKaldırır) {
  AnaForm& f = Başlat();
  // Row 3 is sura 4 in the starting Quran order; its facts must outlive the failed match.
  f.SureListesi->setCurrentRow(3);
  f.AdaGöreSureBulKutusu->setFocus();
  // Dotless ı upper-cases to I, and IX matches no name, so the list loses its current row.
  Yaz(f.AdaGöreSureBulKutusu, "ıx");
  EXPECT_EQ(f.AdaGöreSureBulKutusu->text(), "IX");
  EXPECT_EQ(f.SureListesi->currentRow(), -1);
  // The facts and verse of the last sura stay.
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), "4");
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[4][1]);
}

TEST_F(SureGezinme, AdKutusunuBoşaltmakİlkSureyiSeçer) {
  AnaForm& f = Başlat();
  f.AdaGöreSureBulKutusu->setFocus();
  QTest::keyClicks(f.AdaGöreSureBulKutusu, "ka");
  // Typing ka must have moved the selection away from row 0, or the check after clearing proves
  // nothing.
  ASSERT_NE(f.SureListesi->currentRow(), 0);
  QTest::keyClick(f.AdaGöreSureBulKutusu, Qt::Key_Backspace);
  QTest::keyClick(f.AdaGöreSureBulKutusu, Qt::Key_Backspace);
  EXPECT_EQ(f.SureListesi->currentRow(), 0);
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), "1");
}

TEST_F(SureGezinme, AdKutusuYirmiBeşKarakterdenFazlasınıAlmaz) {
  AnaForm& f = Başlat();
  f.AdaGöreSureBulKutusu->setFocus();
  // The box keeps 25 characters, drops the 26th and upper-cases what it keeps.
  QTest::keyClicks(f.AdaGöreSureBulKutusu, QString(26, u'a'));
  EXPECT_EQ(f.AdaGöreSureBulKutusu->text(), QString(25, u'A'));
}

class NumarayaGöreBulma : public AnaFormDüzeneği, public ::testing::WithParamInterface<bool> {};

// "Nasr" (110) begins with "Nas" (114) and stands before it in Quran order: the match is exact.
TEST_P(NumarayaGöreBulma, YüzOnDörtHerİkiSıralamadaNasSuresiniSeçer) {
  AnaForm& f = Başlat();
  if (GetParam()) QTest::mouseClick(f.İnişSırasınaGöreSeçeneği, Qt::LeftButton);
  f.NoyaGöreSureBulKutusu->setFocus();
  QTest::keyClicks(f.NoyaGöreSureBulKutusu, "114");
  EXPECT_EQ(f.NoyaGöreSureBulKutusu->currentText(), "114");
  ASSERT_NE(f.SureListesi->currentItem(), nullptr);
  EXPECT_EQ(f.SureListesi->currentItem()->text(), PaketAdı(114));
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), "114");
  EXPECT_EQ(f.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[114][1]);
}

INSTANTIATE_TEST_SUITE_P(Sıralamalar, NumarayaGöreBulma, ::testing::Bool());

TEST_F(SureGezinme, NumaraListesininBoşGirdisiHiçbirŞeyYapmaz) {
  AnaForm& f = Başlat();
  f.NoyaGöreSureBulKutusu->setFocus();
  // Typing 9 selects sura 9; the rows are then moved directly, so any change Home made to them
  // would show.
  QTest::keyClicks(f.NoyaGöreSureBulKutusu, "9");
  ASSERT_EQ(f.KurandakiSırasıEtiketi->text(), "9");
  f.SureListesi->setCurrentRow(20);
  f.AyetListesi->setCurrentRow(4);
  // Home moves the number box to its first entry, index 0, and that must change neither list.
  QTest::keyClick(f.NoyaGöreSureBulKutusu, Qt::Key_Home);
  EXPECT_EQ(f.NoyaGöreSureBulKutusu->currentIndex(), 0);
  EXPECT_EQ(f.SureListesi->currentRow(), 20);
  EXPECT_EQ(f.AyetListesi->currentRow(), 4);
}

// satır is the verse row that must be current afterwards, or -1 for none.
struct AyetDurumu {
  const char* yazılan;
  const char* görünen;
  int satır;
};

class AyetBulma : public AnaFormDüzeneği, public ::testing::WithParamInterface<AyetDurumu> {};

// In Bakara (286 verses): letters are refused, a number selects the first verse it begins.
TEST_P(AyetBulma, RakamSüzgeciVeÖnekArama) {
  AnaForm& f = Başlat();
  // Row 1 in the starting Quran order is Bakara.
  f.SureListesi->setCurrentRow(1);
  f.AyetBulKutusu->setFocus();
  QTest::keyClicks(f.AyetBulKutusu, QString::fromUtf8(GetParam().yazılan));
  EXPECT_EQ(f.AyetBulKutusu->text(), QString::fromUtf8(GetParam().görünen));
  EXPECT_EQ(f.AyetListesi->currentRow(), GetParam().satır);
}

// Letters are dropped, so a2b1 reads as 21, and xyz leaves the box empty, which selects the first
// verse. The dash enters but matches nothing, and so does 287, beyond Bakara's 286. The box keeps
// three characters, so 1234 stops at 123, which is row 122.
INSTANTIATE_TEST_SUITE_P(Girdiler, AyetBulma,
                         ::testing::Values(AyetDurumu{"2", "2", 1}, AyetDurumu{"21", "21", 20},
                                           AyetDurumu{"a2b1", "21", 20},
                                           AyetDurumu{"286", "286", 285},
                                           AyetDurumu{"287", "287", -1}, AyetDurumu{"-", "-", -1},
                                           AyetDurumu{"xyz", "", 0},
                                           AyetDurumu{"1234", "123", 122}));

TEST_F(SureGezinme, AyetKutusundaGeriSilGirerVeBoşKutuİlkAyetiSeçer) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(1);
  f.AyetBulKutusu->setFocus();
  QTest::keyClicks(f.AyetBulKutusu, "25");
  ASSERT_EQ(f.AyetListesi->currentRow(), 24);
  QTest::keyClick(f.AyetBulKutusu, Qt::Key_Backspace);
  EXPECT_EQ(f.AyetBulKutusu->text(), "2");
  QTest::keyClick(f.AyetBulKutusu, Qt::Key_Backspace);
  // The emptied box selects the first verse, and the text box shows Bakara's verse 1.
  EXPECT_EQ(f.AyetListesi->currentRow(), 0);
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[2][1]);
}

TEST_F(SureGezinme, AyetSeçmekİkiÇeviriyiDeGösterir) {
  AnaForm& f = Başlat();
  // Row 35 is sura 36; Down moves to its second verse, and each box shows that verse from its own
  // package.
  f.SureListesi->setCurrentRow(35);
  f.AyetListesi->setFocus();
  QTest::keyClick(f.AyetListesi, Qt::Key_Down);
  EXPECT_EQ(f.AyetListesi->currentRow(), 1);
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[36][2]);
  EXPECT_EQ(f.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[36][2]);
}

TEST_F(SureGezinme, SureListesindeEnterSeçimiDeğiştirmedenOdağıİlerletir) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(6);
  f.SureListesi->setFocus();
  // Return in the sura list passes focus on without changing the selected sura; keypad Enter does
  // the same on the order option.
  QTest::keyClick(f.SureListesi, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.KurandakiSırayaGöreSeçeneği);
  EXPECT_EQ(f.SureListesi->currentRow(), 6);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Enter);
  EXPECT_EQ(QApplication::focusWidget(), f.AdaGöreSureBulKutusu);
  // Return in the name box passes focus to the number box, and the box stays empty.
  QTest::keyClick(f.AdaGöreSureBulKutusu, Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), f.NoyaGöreSureBulKutusu);
  EXPECT_TRUE(f.AdaGöreSureBulKutusu->text().isEmpty());
  EXPECT_EQ(f.SureListesi->currentRow(), 6);
}

struct OdakDurumu {
  const char* ad;
  std::function<QWidget*(AnaForm&)> denetim;
  int etiket;
};

class OdakKuralı : public AnaFormDüzeneği, public ::testing::WithParamInterface<OdakDurumu> {};

TEST_P(OdakKuralı, OdaktakiDenetiminEtiketiKoyuMaviOlurGideneGeriDöner) {
  AnaForm& f = Başlat();
  QWidget* denetim = GetParam().denetim(f);
  QLabel* etiket = f.Etiket[GetParam().etiket];
  // The form's ordinary text colour, taken before focus moves, is the colour the label must return
  // to.
  const QColor yazı = f.palette().color(QPalette::WindowText);
  denetim->setFocus();
  EXPECT_EQ(etiket->palette().color(QPalette::WindowText), QColor(0, 0, 192));
  f.ÇıkışButonu->setFocus();
  EXPECT_EQ(etiket->palette().color(QPalette::WindowText), yazı);
}

// Test names are built from the index because gtest allows only ASCII letters, digits and
// underscore, which names like AdaGöre break.
INSTANTIATE_TEST_SUITE_P(
    Denetimler, OdakKuralı,
    ::testing::Values(
        OdakDurumu{"SureListesi", [](AnaForm& f) -> QWidget* { return f.SureListesi; }, 0},
        OdakDurumu{"AdaGöre", [](AnaForm& f) -> QWidget* { return f.AdaGöreSureBulKutusu; }, 1},
        OdakDurumu{"NoyaGöre", [](AnaForm& f) -> QWidget* { return f.NoyaGöreSureBulKutusu; }, 2},
        OdakDurumu{"AyetListesi", [](AnaForm& f) -> QWidget* { return f.AyetListesi; }, 6},
        OdakDurumu{"AyetBul", [](AnaForm& f) -> QWidget* { return f.AyetBulKutusu; }, 7},
        OdakDurumu{"Kutu0", [](AnaForm& f) -> QWidget* { return f.AyetMetniKutusu[0]; }, 8},
        OdakDurumu{"Kutu1", [](AnaForm& f) -> QWidget* { return f.AyetMetniKutusu[1]; }, 9},
        OdakDurumu{"AnahtarSözcük",
                   [](AnaForm& f) -> QWidget* { return f.AnahtarSözcüğeGöreBulKutusu; }, 10}),
    [](const auto& bilgi) { return std::string("d") + std::to_string(bilgi.index); });

TEST_F(SureGezinme, MetinKutularıOdaktaTümMetniSeçer) {
  AnaForm& f = Başlat();
  for (QLineEdit* kutu : {f.AdaGöreSureBulKutusu, f.AyetBulKutusu, f.AnahtarSözcüğeGöreBulKutusu}) {
    kutu->setText(kutu == f.AyetBulKutusu ? "12" : "ab");
    kutu->deselect();
    // Focus leaves and comes back, so any selection must come from the focus-in itself.
    f.SureListesi->setFocus();
    kutu->setFocus();
    EXPECT_EQ(kutu->selectedText(), kutu->text());
  }
}

TEST_F(SureGezinme, OdakAlanAyetKutusuEtkinMetinKutusuOlur) {
  AnaForm& f = Başlat();
  // Focusing a verse box makes it the active one; focusing the sura list leaves the choice
  // unchanged.
  f.AyetMetniKutusu[1]->setFocus();
  EXPECT_EQ(f.EtkinMetinKutusu, 1);
  f.SureListesi->setFocus();
  EXPECT_EQ(f.EtkinMetinKutusu, 1);
  f.AyetMetniKutusu[0]->setFocus();
  EXPECT_EQ(f.EtkinMetinKutusu, 0);
}

}  // namespace
