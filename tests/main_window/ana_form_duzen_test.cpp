/*
 * Checks the main window's static layout against a table of twip rectangles, along with its parent
 * hierarchy, captions and access keys, list and box settings, fixed size, menus, tab order and a
 * few drawn colours. Every test starts the window through the shared fixture's Başlat, which logs
 * on to a fresh data copy and shows the form, and then inspects widgets or grabs their pixels.
 * Twip positions are turned into pixels by dividing by 15. The colour tests count matching pixels
 * in grabbed images rather than comparing whole screenshots.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ana_form_duzenegi.h"
#include "liste_goruntusu.h"
#include "zengin_metin_kutusu.h"

namespace {

using AnaFormDüzeni = AnaFormDüzeneği;

// One table row: a name printed on failure, a getter that picks the widget out of a started form,
// and the expected geometry in twips, relative to the widget's parent.
struct Yer {
  const char* ad;
  std::function<QWidget*(AnaForm&)> denetim;
  QRect twip;
};

// Integer division truncates, so 165 twips gives 11 pixels and 4350 gives 290; every value in the
// table is a multiple of 15, so nothing is lost.
QRect Piksel(const QRect& t) { return {t.x() / 15, t.y() / 15, t.width() / 15, t.height() / 15}; }

// Built on the first call and kept for the rest of the run. Each rectangle is relative to the
// widget's parent, which is why panel children use small offsets such as 90, 240 inside their
// frame.
const std::vector<Yer>& Yerler() {
  static const std::vector<Yer> yerler{
      {"Etiket 0", [](AnaForm& f) { return f.Etiket[0]; }, {240, 165, 495, 195}},
      {"SureListesi", [](AnaForm& f) { return f.SureListesi; }, {240, 420, 2505, 4350}},
      {"Çerçeve 0", [](AnaForm& f) { return f.Çerçeve[0]; }, {240, 4935, 2505, 1035}},
      {"Altlık 0", [](AnaForm& f) { return f.Altlık[0]; }, {90, 240, 2325, 705}},
      {"KurandakiSıra",
       [](AnaForm& f) { return f.KurandakiSırayaGöreSeçeneği; },
       {90, 60, 2085, 285}},
      {"İnişSırası", [](AnaForm& f) { return f.İnişSırasınaGöreSeçeneği; }, {90, 360, 2085, 285}},
      {"Çerçeve 1", [](AnaForm& f) { return f.Çerçeve[1]; }, {240, 6090, 2505, 1875}},
      {"Altlık 1", [](AnaForm& f) { return f.Altlık[1]; }, {90, 240, 2325, 1545}},
      {"Etiket 1", [](AnaForm& f) { return f.Etiket[1]; }, {120, 90, 750, 195}},
      {"AdaGöre", [](AnaForm& f) { return f.AdaGöreSureBulKutusu; }, {120, 360, 2055, 315}},
      {"Etiket 2", [](AnaForm& f) { return f.Etiket[2]; }, {120, 795, 960, 195}},
      {"NoyaGöre", [](AnaForm& f) { return f.NoyaGöreSureBulKutusu; }, {120, 1065, 2085, 315}},
      {"Çerçeve 2", [](AnaForm& f) { return f.Çerçeve[2]; }, {2970, 120, 8685, 795}},
      {"Altlık 2", [](AnaForm& f) { return f.Altlık[2]; }, {90, 180, 8505, 525}},
      {"Etiket 3", [](AnaForm& f) { return f.Etiket[3]; }, {720, 150, 1215, 195}},
      {"KurandakiSırası",
       [](AnaForm& f) { return f.KurandakiSırasıEtiketi; },
       {2070, 150, 525, 195}},
      {"Etiket 4", [](AnaForm& f) { return f.Etiket[4]; }, {3810, 150, 705, 195}},
      {"İnişSırası", [](AnaForm& f) { return f.İnişSırasıEtiketi; }, {4650, 150, 525, 195}},
      {"Etiket 5", [](AnaForm& f) { return f.Etiket[5]; }, {6390, 150, 810, 195}},
      {"AyetSayısı", [](AnaForm& f) { return f.AyetSayısıEtiketi; }, {7350, 150, 525, 195}},
      {"Çerçeve 3", [](AnaForm& f) { return f.Çerçeve[3]; }, {2970, 1050, 8685, 5595}},
      {"Altlık 3", [](AnaForm& f) { return f.Altlık[3]; }, {90, 210, 8505, 5295}},
      {"Etiket 6", [](AnaForm& f) { return f.Etiket[6]; }, {120, 90, 480, 195}},
      {"AyetListesi", [](AnaForm& f) { return f.AyetListesi; }, {120, 360, 765, 3960}},
      {"Etiket 7", [](AnaForm& f) { return f.Etiket[7]; }, {120, 4560, 585, 195}},
      {"AyetBul", [](AnaForm& f) { return f.AyetBulKutusu; }, {120, 4830, 765, 315}},
      {"Etiket 8", [](AnaForm& f) { return f.Etiket[8]; }, {1080, 90, 2010, 195}},
      {"Kutu 0", [](AnaForm& f) { return f.AyetMetniKutusu[0]; }, {1080, 360, 7275, 2085}},
      {"Etiket 9", [](AnaForm& f) { return f.Etiket[9]; }, {1080, 2760, 2430, 195}},
      {"Kutu 1", [](AnaForm& f) { return f.AyetMetniKutusu[1]; }, {1080, 3030, 7275, 2085}},
      {"Çerçeve 4", [](AnaForm& f) { return f.Çerçeve[4]; }, {2970, 6780, 8685, 1185}},
      {"Altlık 4", [](AnaForm& f) { return f.Altlık[4]; }, {90, 210, 8505, 885}},
      {"Çeviri1", [](AnaForm& f) { return f.ÇeviriSeçeneği1; }, {90, 195, 1815, 225}},
      {"Çeviri2", [](AnaForm& f) { return f.ÇeviriSeçeneği2; }, {90, 510, 1815, 225}},
      {"Etiket 10", [](AnaForm& f) { return f.Etiket[10]; }, {2130, 150, 1350, 195}},
      {"AnahtarSözcük",
       [](AnaForm& f) { return f.AnahtarSözcüğeGöreBulKutusu; },
       {2130, 420, 2190, 315}},
      {"Bul", [](AnaForm& f) { return f.BulButonu; }, {4530, 90, 1005, 315}},
      {"Temizle", [](AnaForm& f) { return f.TemizleButonu; }, {4530, 450, 1005, 315}},
      {"TümSurelerde", [](AnaForm& f) { return f.TümSurelerdeBulButonu; }, {5610, 90, 1335, 675}},
      {"Çıkış", [](AnaForm& f) { return f.ÇıkışButonu; }, {7020, 90, 1335, 675}},
      {"YazdırKutusu", [](AnaForm& f) { return f.YazdırKutusu; }, {7290, 2550, 1065, 285}},
  };
  return yerler;
}

// Each mismatch prints the row's name, so one misplaced control does not hide the others.
TEST_F(AnaFormDüzeni, HerDenetimTablodakiYerdeOnBeşTwipBirPiksel) {
  AnaForm& f = Başlat();
  for (const Yer& yer : Yerler()) {
    EXPECT_EQ(yer.denetim(f)->geometry(), Piksel(yer.twip)) << yer.ad;
  }
}

TEST_F(AnaFormDüzeni, DenetimlerKendiAltlıklarındaAltlıklarÇerçevelerinde) {
  AnaForm& f = Başlat();
  // Frame i holds panel i for all five frames; the next lines check one control per panel as a
  // sample, and the sura list sits directly on the central widget.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(f.Altlık[i]->parentWidget(), f.Çerçeve[i]);
  EXPECT_EQ(f.KurandakiSırayaGöreSeçeneği->parentWidget(), f.Altlık[0]);
  EXPECT_EQ(f.NoyaGöreSureBulKutusu->parentWidget(), f.Altlık[1]);
  EXPECT_EQ(f.AyetSayısıEtiketi->parentWidget(), f.Altlık[2]);
  EXPECT_EQ(f.YazdırKutusu->parentWidget(), f.Altlık[3]);
  EXPECT_EQ(f.ÇıkışButonu->parentWidget(), f.Altlık[4]);
  EXPECT_EQ(f.SureListesi->parentWidget(), f.centralWidget());
}

TEST_F(AnaFormDüzeni, BaşlıklarVeErişimTuşları) {
  AnaForm& f = Başlat();
  const QStringList etiketler{"&Sureler",
                              "A&da Göre...",
                              "Sıraya Göre...",
                              "Kur'andaki Sırası:",
                              "İniş Sırası:",
                              "Ayet Sayısı:",
                              "Ay&etler",
                              "Ayet B&ul",
                              "Lemirat Çevirisi (&1)",
                              "Diyanet İşleri Başkanlığı Çevirisi (&2)",
                              "Bulunacak Söz&cük"};
  // Etiket[i] is compared with the i-th string, where & marks the access-key letter.
  for (int i = 0; i < 11; ++i) EXPECT_EQ(f.Etiket[i]->text(), etiketler[i]) << i;
  EXPECT_EQ(f.Çerçeve[0]->title(), "Sureleri Sırala...");
  // The trailing space in "Sure Bul " is part of the expected title, as it is in both translation
  // option texts.
  EXPECT_EQ(f.Çerçeve[1]->title(), "Sure Bul ");
  EXPECT_TRUE(f.Çerçeve[2]->title().isEmpty());
  EXPECT_TRUE(f.Çerçeve[3]->title().isEmpty());
  EXPECT_EQ(f.Çerçeve[4]->title(), "Bul...");
  EXPECT_EQ(f.KurandakiSırayaGöreSeçeneği->text(), "&Kur'andaki Sıraya Göre");
  EXPECT_EQ(f.İnişSırasınaGöreSeçeneği->text(), "İ&niş Sırasına Göre");
  EXPECT_EQ(f.ÇeviriSeçeneği1->text(), "(1) Nolu Çeviride Bul ");
  EXPECT_EQ(f.ÇeviriSeçeneği2->text(), "(2) Nolu Çeviride Bul ");
  EXPECT_TRUE(f.ÇeviriSeçeneği1->isChecked());
  EXPECT_EQ(f.BulButonu->text(), "&Bul");
  EXPECT_EQ(f.TemizleButonu->text(), "Temi&zle");
  EXPECT_EQ(f.TümSurelerdeBulButonu->text(), "&Tüm Surelerde Bul");
  EXPECT_EQ(f.ÇıkışButonu->text(), "Çıkış");
  // Buddies let a label's access key move focus to its control; every label caption above with an
  // & is checked here.
  EXPECT_EQ(f.Etiket[0]->buddy(), f.SureListesi);
  EXPECT_EQ(f.Etiket[1]->buddy(), f.AdaGöreSureBulKutusu);
  EXPECT_EQ(f.Etiket[6]->buddy(), f.AyetListesi);
  EXPECT_EQ(f.Etiket[7]->buddy(), f.AyetBulKutusu);
  EXPECT_EQ(f.Etiket[8]->buddy(), f.AyetMetniKutusu[0]);
  EXPECT_EQ(f.Etiket[9]->buddy(), f.AyetMetniKutusu[1]);
  EXPECT_EQ(f.Etiket[10]->buddy(), f.AnahtarSözcüğeGöreBulKutusu);
}

TEST_F(AnaFormDüzeni, ErişimTuşuOdağıDenetimeGötürür) {
  AnaForm& f = Başlat();
  // Alt+C matches the "&c" in Etiket[10]'s "Söz&cük" and should move focus to the keyword box;
  // Alt+S matches "&Sureler" and should move it to the sura list.
  QTest::keyClick(&f, Qt::Key_C, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.AnahtarSözcüğeGöreBulKutusu);
  QTest::keyClick(&f, Qt::Key_S, Qt::AltModifier);
  EXPECT_EQ(QApplication::focusWidget(), f.SureListesi);
}

TEST_F(AnaFormDüzeni, ListelerTekBoyluDaAynıGörünür) {
  AnaForm& f = Başlat();
  EXPECT_TRUE(f.SureListesi->uniformItemSizes());
  EXPECT_TRUE(f.AyetListesi->uniformItemSizes());
  f.SureListesi->setCurrentRow(1);  // the longest sura
  // In the default order, row 1 gives the largest verse list, 286 rows, so the uniform-size
  // drawing check runs at its fullest.
  EXPECT_EQ(f.AyetListesi->count(), 286);
  EXPECT_TRUE(TekBoyluÇizimAynı(*f.AyetListesi));
  EXPECT_TRUE(TekBoyluÇizimAynı(*f.SureListesi));
  f.İnişSırasınaGöreSeçeneği->click();
  // After re-sorting by revelation order, the sura list is checked again with its new item texts.
  EXPECT_TRUE(TekBoyluÇizimAynı(*f.SureListesi));
}

TEST_F(AnaFormDüzeni, KutularınSınırlarıVeBaşlangıçDurumu) {
  AnaForm& f = Başlat();
  EXPECT_EQ(f.AdaGöreSureBulKutusu->maxLength(), 25);
  EXPECT_EQ(f.AyetBulKutusu->maxLength(), 3);
  EXPECT_EQ(f.AnahtarSözcüğeGöreBulKutusu->maxLength(), 25);
  ASSERT_EQ(f.NoyaGöreSureBulKutusu->count(), 115);
  EXPECT_EQ(f.NoyaGöreSureBulKutusu->itemText(0), "");
  // The sura number box has an empty first entry and then 1 to 114, so each index equals its sura
  // number.
  for (int i = 1; i <= 114; ++i)
    EXPECT_EQ(f.NoyaGöreSureBulKutusu->itemText(i), QString::number(i));
  // Of the four buttons, only the exit button starts enabled.
  EXPECT_FALSE(f.BulButonu->isEnabled());
  EXPECT_FALSE(f.TemizleButonu->isEnabled());
  EXPECT_FALSE(f.TümSurelerdeBulButonu->isEnabled());
  EXPECT_TRUE(f.ÇıkışButonu->isEnabled());
  EXPECT_FALSE(f.YazdırKutusu->isVisible());
  EXPECT_EQ(f.YazdırKutusu->focusPolicy(), Qt::NoFocus);
  // Sınırla is a timer that is already running at start and fires every 1000 ms.
  EXPECT_TRUE(f.Sınırla->isActive());
  EXPECT_EQ(f.Sınırla->interval(), 1000);
}

TEST_F(AnaFormDüzeni, SabitBoyutSimgeDüğmesiVarBüyütmeYok) {
  AnaForm& f = Başlat();
  // Minimum and maximum size are both 800 by 600, which fixes the size; the minimise hint is kept
  // and the maximise hint is left out.
  EXPECT_EQ(f.minimumSize(), QSize(800, 600));
  EXPECT_EQ(f.maximumSize(), QSize(800, 600));
  EXPECT_TRUE(f.windowFlags() & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(f.windowFlags() & Qt::WindowMaximizeButtonHint);
}

TEST_F(AnaFormDüzeni, MenülerVeGizliSağMenü) {
  AnaForm& f = Başlat();
  const QList<QAction*> üst = f.menuBar()->actions();
  ASSERT_EQ(üst.size(), 2);
  EXPECT_EQ(üst[0]->text(), "&Program");
  EXPECT_EQ(üst[1]->text(), "&Yardım");
  const QList<QAction*> program = f.ProgramMenüsü->actions();
  ASSERT_EQ(program.size(), 4);
  EXPECT_EQ(program[0]->text(), "&Okuma Penceresi");
  EXPECT_EQ(program[0]->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  EXPECT_EQ(program[1]->text(), "&Ayarlar...");
  EXPECT_TRUE(program[2]->isSeparator());
  EXPECT_EQ(program[3]->text(), "Çıkış");
  EXPECT_EQ(f.ÇıkışMenüsü->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Q));
  const QList<QAction*> yardım = f.YardımMenüsü->actions();
  ASSERT_EQ(yardım.size(), 2);
  EXPECT_EQ(yardım[0]->text(), "Hata &Bildirme...");
  EXPECT_EQ(yardım[1]->text(), "&Hakkında");
  EXPECT_EQ(f.SağMenü->title(), "Sağ Menü");
  // The right-click menu exists but is not on the menu bar, and its last action is AyarlarMenüsü1.
  EXPECT_FALSE(üst.contains(f.SağMenü->menuAction()));
  EXPECT_EQ(f.SağMenü->actions().last(), f.AyarlarMenüsü1);
  EXPECT_EQ(f.AyarlarMenüsü1->text(), "&Yazı Tipi Ayarları...");
}

TEST_F(AnaFormDüzeni, CtrlQSormadanKapatır) {
  AnaForm& f = Başlat();
  // Ctrl+Q shows no confirmation box: the recorder sees no message, and the process-end hook
  // receives a single 0.
  QTest::keyClick(&f, Qt::Key_Q, Qt::ControlModifier);
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_EQ(bitişler_, std::vector<int>{0});
}

TEST_F(AnaFormDüzeni, SekmeSırasıTablonunSırası) {
  AnaForm& f = Başlat();
  f.SureListesi->setFocus();
  // Option groups are entered at their chosen button; disabled buttons are passed over.
  const std::vector<QWidget*> beklenen{f.KurandakiSırayaGöreSeçeneği,
                                       f.AdaGöreSureBulKutusu,
                                       f.NoyaGöreSureBulKutusu,
                                       f.AyetListesi,
                                       f.AyetBulKutusu,
                                       f.AyetMetniKutusu[0],
                                       f.AyetMetniKutusu[1],
                                       f.ÇeviriSeçeneği1,
                                       f.AnahtarSözcüğeGöreBulKutusu,
                                       f.ÇıkışButonu,
                                       f.SureListesi};
  // Each Tab is sent to whichever widget holds focus at that moment, so one wrong step also shifts
  // the later ones; the class name in the message shows where focus actually went.
  for (QWidget* sonraki : beklenen) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sonraki) << sonraki->metaObject()->className();
  }
}

// Pixels of the teal hue; smoothed text edges are lighter teal, never grey.
int DenizMavisiPikselSayısı(QWidget* denetim) {
  // Grabs what the widget paints, including its children, as an image.
  const QImage resim = denetim->grab().toImage();
  int sayı = 0;
  for (int y = 0; y < resim.height(); ++y) {
    for (int x = 0; x < resim.width(); ++x) {
      const QColor c = resim.pixelColor(x, y);
      // A pixel counts when green exceeds red by more than 40 and green and blue are within 12 of
      // each other; pure teal (0,128,128) gives 128 and 0. The comparison adds 1 or 0.
      sayı += c.green() - c.red() > 40 && std::abs(c.green() - c.blue()) < 12;
    }
  }
  return sayı;
}

TEST_F(AnaFormDüzeni, ÇerçeveBaşlıklarıVeDeğerEtiketleriDenizMavisi) {
  AnaForm& f = Başlat();
  const QColor denizMavisi(0, 128, 128);
  // Frames 0, 1 and 4 have titles, so they show teal pixels; frame 3 has an empty title and must
  // show none. The thresholds 10 and 5 allow for small anti-aliased text.
  for (int i : {0, 1, 4}) EXPECT_GT(DenizMavisiPikselSayısı(f.Çerçeve[i]), 10) << i;
  EXPECT_EQ(DenizMavisiPikselSayısı(f.Çerçeve[3]), 0);
  for (QLabel* değer : {f.KurandakiSırasıEtiketi, f.İnişSırasıEtiketi, f.AyetSayısıEtiketi}) {
    EXPECT_TRUE(değer->font().bold());
    EXPECT_EQ(değer->palette().color(QPalette::WindowText), denizMavisi);
    EXPECT_GT(DenizMavisiPikselSayısı(değer), 5);
  }
  // The teal of a frame's caption stays off the controls on its panel.
  EXPECT_NE(f.AdaGöreSureBulKutusu->palette().color(QPalette::Text), denizMavisi);
  EXPECT_NE(f.Etiket[1]->palette().color(QPalette::WindowText), denizMavisi);
}

TEST_F(AnaFormDüzeni, AltlıklarPencereninZeminRenginde) {
  AnaForm& f = Başlat();
  for (QWidget* altlık : f.Altlık) {
    // Each panel's Window colour equals the form's, so the panels blend into the window
    // background.
    EXPECT_EQ(altlık->palette().color(QPalette::Window), f.palette().color(QPalette::Window));
  }
}

TEST_F(AnaFormDüzeni, MenüÇubuğununAltındaKazınmışÇizgi) {
  AnaForm& f = Başlat();
  const QImage resim = f.centralWidget()->grab().toImage();
  const QColor gölge = QApplication::palette().color(QPalette::Dark);
  // The left edge, the middle and the right edge of the central widget must show a Dark line in
  // row 0 and a white line in row 1, forming the etched line.
  for (int x : {0, 400, resim.width() - 1}) {
    // The shadow colour's name is printed so that a platform palette mismatch is easy to read.
    EXPECT_EQ(resim.pixelColor(x, 0).rgb(), gölge.rgb()) << x << " " << gölge.name().toStdString();
    EXPECT_EQ(resim.pixelColor(x, 1).rgb(), QColor(Qt::white).rgb()) << x;
  }
}

}  // namespace
