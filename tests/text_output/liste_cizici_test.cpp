// The lists of both windows, painted by the program's delegate, show the pixels the style's
// default delegate shows, in every state they can be in; and entries the delegate cannot vouch
// for are left to the style.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QStyle>
#include <QTest>
#include <memory>
#include <tuple>

#include "ana_form_duzenegi.h"
#include "bul_sonucu_formu.h"
#include "liste_cizimi.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"

namespace {

constexpr int Bakara = 1;  // its row in both windows' sura lists: the longest sura

// Every colour group differs from the others in each role an entry is drawn with, so an entry
// drawn with the wrong group shows.
QPalette AyrıRenkler(QPalette palet) {
  const QPalette::ColorRole roller[] = {QPalette::Base, QPalette::Window, QPalette::Text,
                                        QPalette::Highlight, QPalette::HighlightedText};
  const QPalette::ColorGroup gruplar[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 5; ++r)
      palet.setColor(gruplar[g], roller[r], QColor::fromHsv(g * 120 + r * 20, 200, 240 - r * 40));
  return palet;
}

bool KlavyeOdağı(const QListWidget& liste) {
  return liste.window()->testAttribute(Qt::WA_KeyboardFocusChange);
}

// Tab from wherever the focus is until it reaches the list, as a user would.
void TablaOdakla(QListWidget& liste) {
  if (QWidget* odak = QApplication::focusWidget()) odak->clearFocus();
  for (int i = 0; i < 40 && !liste.hasFocus(); ++i) {
    QWidget* odak = QApplication::focusWidget();
    QTest::keyClick(odak ? odak : liste.window(), Qt::Key_Tab);
  }
}

bool SeçiliGeçerliGörünür(const QListWidget& liste) {
  const QListWidgetItem* geçerli = liste.currentItem();
  return geçerli && geçerli->isSelected() &&
         liste.viewport()->rect().intersects(liste.visualItemRect(geçerli));
}

struct Durum {
  const char* ad;  // ASCII: it names the test
  // Brings the list into the state; başka may be given a window that takes the activation.
  void (*kur)(QListWidget& liste, std::unique_ptr<QWidget>& başka);
  // The state is really there: a case that did not reach it proves nothing.
  bool (*var)(const QListWidget& liste);
};

const Durum Durumlar[] = {
    {"OdaksizSecili",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       liste.setCurrentRow(2);
       liste.clearFocus();
     },
     [](const QListWidget& liste) { return !liste.hasFocus() && SeçiliGeçerliGörünür(liste); }},
    {"FareyleOdak",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       if (QWidget* odak = QApplication::focusWidget()) odak->clearFocus();
       QTest::mouseClick(liste.viewport(), Qt::LeftButton, {},
                         liste.visualItemRect(liste.item(3)).center());
     },
     [](const QListWidget& liste) {
       return liste.hasFocus() && !KlavyeOdağı(liste) && liste.currentRow() == 3 &&
              SeçiliGeçerliGörünür(liste);
     }},
    {"TablaOdak", [](QListWidget& liste, std::unique_ptr<QWidget>&) { TablaOdakla(liste); },
     [](const QListWidget& liste) {
       return liste.hasFocus() && KlavyeOdağı(liste) && SeçiliGeçerliGörünür(liste);
     }},
    {"SecimsizGecerliOge",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       TablaOdakla(liste);
       liste.clearSelection();
     },
     [](const QListWidget& liste) {
       return liste.hasFocus() && KlavyeOdağı(liste) && liste.currentItem() &&
              liste.selectedItems().isEmpty();
     }},
    {"DevreDisi",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       TablaOdakla(liste);
       liste.setEnabled(false);  // as the result window leaves its lists while it loads
     },
     [](const QListWidget& liste) {
       return !liste.isEnabled() && liste.currentItem() && liste.currentItem()->isSelected();
     }},
    {"EtkinOlmayanPencere",
     [](QListWidget& liste, std::unique_ptr<QWidget>& başka) {
       TablaOdakla(liste);
       başka = std::make_unique<QWidget>();
       başka->show();
       başka->activateWindow();
       EXPECT_TRUE(QTest::qWaitForWindowActive(başka.get()));
     },
     [](const QListWidget& liste) {
       return !liste.isActiveWindow() && liste.window()->focusWidget() == &liste &&
              SeçiliGeçerliGörünür(liste);
     }},
    {"SonaKaydirilmis",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       TablaOdakla(liste);
       QTest::keyClick(&liste, Qt::Key_End);
     },
     [](const QListWidget& liste) {
       return liste.hasFocus() && liste.verticalScrollBar()->value() > 0 &&
              liste.verticalScrollBar()->value() == liste.verticalScrollBar()->maximum() &&
              SeçiliGeçerliGörünür(liste);
     }},
    {"OrtayaKaydirilmis",
     [](QListWidget& liste, std::unique_ptr<QWidget>&) {
       TablaOdakla(liste);
       for (int i = 0; i < 3; ++i) QTest::keyClick(&liste, Qt::Key_PageDown);
     },
     [](const QListWidget& liste) {
       const int yer = liste.verticalScrollBar()->value();
       return liste.hasFocus() && yer > 0 && yer < liste.verticalScrollBar()->maximum() &&
              SeçiliGeçerliGörünür(liste);
     }},
};

void PrintTo(const Durum& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

using Parametre = std::tuple<Durum, bool>;  // the state, with the distinct colour groups

std::string ParametreAdı(const ::testing::TestParamInfo<Parametre>& bilgi) {
  const auto& [durum, ayrıRenkli] = bilgi.param;
  return std::string(durum.ad) + (ayrıRenkli ? "AyriRenkli" : "");
}

// Each list of a window in turn: brought into the state, then drawn both ways. The verse list
// goes first: a state of the sura list chooses another sura, which may have few verses.
void DurumuDene(const Parametre& parametre, QListWidget* sureler, QListWidget* ayetler) {
  const auto& [durum, ayrıRenkli] = parametre;
  ASSERT_STREQ(sureler->style()->metaObject()->className(), "QFusionStyle");
  for (QListWidget* liste : {ayetler, sureler}) {
    SCOPED_TRACE(liste->objectName().toStdString());
    liste->window()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(liste->window()));
    if (ayrıRenkli) liste->setPalette(AyrıRenkler(liste->palette()));
    std::unique_ptr<QWidget> başka;
    durum.kur(*liste, başka);
    ASSERT_TRUE(durum.var(*liste));
    const İkiÇizim çizim = İkiYoldanÇiz(*liste);
    EXPECT_TRUE(AynıPikseller(çizim));
    EXPECT_GT(çizim.sayım.kendi, 10) << "the visible entries are the delegate's own";
    EXPECT_EQ(çizim.sayım.stil, 0);
    liste->setEnabled(true);
  }
}

class AnaFormListeleri : public AnaFormDüzeneği, public ::testing::WithParamInterface<Parametre> {};

TEST_P(AnaFormListeleri, VarsayılanÇiziciGibiGörünür) {
  AnaForm& f = Başlat();
  f.SureListesi->setObjectName(QStringLiteral("SureListesi"));
  f.AyetListesi->setObjectName(QStringLiteral("AyetListesi"));
  f.SureListesi->setCurrentRow(Bakara);
  ASSERT_EQ(f.AyetListesi->count(), 286);
  DurumuDene(GetParam(), f.SureListesi, f.AyetListesi);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, AnaFormListeleri,
                         ::testing::Combine(::testing::ValuesIn(Durumlar), ::testing::Bool()),
                         ParametreAdı);

class BulSonucuListeleri : public Oturum, public ::testing::WithParamInterface<Parametre> {};

std::unique_ptr<BulSonucuFormu> EtkinPencere(QLineEdit& anahtar) {
  auto pencere = PencereyiAç(anahtar, true);
  pencere->activateWindow();
  EXPECT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
  return pencere;
}

TEST_P(BulSonucuListeleri, VarsayılanÇiziciGibiGörünür) {
  QLineEdit anahtar(QStringLiteral("a"));  // in every sura, and most verses of the longest
  auto pencere = EtkinPencere(anahtar);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  d.SureListesi->setCurrentRow(Bakara);
  ASSERT_GT(d.AyetListesi->count(), 200);
  DurumuDene(GetParam(), d.SureListesi, d.AyetListesi);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, BulSonucuListeleri,
                         ::testing::Combine(::testing::ValuesIn(Durumlar), ::testing::Bool()),
                         ParametreAdı);

// Every page of every list, in both sura orders: all sura names and the verse numbers 1 to 286.
using AnaFormSayfaları = AnaFormDüzeneği;

void HerSayfayıDene(QListWidget* liste) {
  SCOPED_TRACE(liste->objectName().toStdString());
  const İkiÇizim çizim = İkiYoldanÇiz(*liste, true);
  EXPECT_TRUE(AynıPikseller(çizim));
  EXPECT_GT(çizim.kendi.size(), 2);
  EXPECT_GE(çizim.sayım.kendi, liste->count()) << "every entry is on some page";
  EXPECT_EQ(çizim.sayım.stil, 0);
}

TEST_F(AnaFormSayfaları, HerSayfaVarsayılanÇiziciGibi) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(Bakara);
  QStringList numaralar;
  for (int no = 1; no <= 286; ++no) numaralar << QString::number(no);
  ASSERT_EQ(Liste(*f.AyetListesi), numaralar);
  HerSayfayıDene(f.SureListesi);
  HerSayfayıDene(f.AyetListesi);
  f.İnişSırasınaGöreSeçeneği->click();
  HerSayfayıDene(f.SureListesi);
}

using BulSonucuSayfaları = Oturum;

TEST_F(BulSonucuSayfaları, HerSayfaVarsayılanÇiziciGibi) {
  QLineEdit anahtar(QStringLiteral("a"));
  auto pencere = EtkinPencere(anahtar);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  ASSERT_EQ(d.SureListesi->count(), 114);
  d.SureListesi->setCurrentRow(Bakara);
  HerSayfayıDene(d.SureListesi);
  HerSayfayıDene(d.AyetListesi);
}

// Texts, fonts and widths that change under the kept layouts: a delegate that drew a layout
// kept for another text, font or line width would show it here.
struct Adım {
  const char* ad;
  // ilk: the first visible row; yazıTipi: the list's font before the first step
  void (*yap)(QListWidget& liste, int ilk, const QFont& yazıTipi);
  bool yedekli;  // some entry no longer fits and must be left to the style
};

const Adım Adımlar[] = {
    {"TürkçeHarfler",
     [](QListWidget& liste, int ilk, const QFont&) {
       const QStringList adlar = {QStringLiteral("Âl-i İmrân"), QStringLiteral("Nîsâ'"),
                                  QStringLiteral("Hûd"),        QStringLiteral("Ğâşiye"),
                                  QStringLiteral("İnşirâh"),    QStringLiteral("Mâ\u2019ûn"),
                                  QStringLiteral("Iğdır ışık"), QStringLiteral("Şûrâ")};
       for (int i = 0; i < adlar.size(); ++i) liste.item(ilk + i)->setText(adlar[i]);
     },
     false},
    {"SığmayanÖğe",
     [](QListWidget& liste, int ilk, const QFont&) {
       liste.item(ilk + 2)->setText(
           QStringLiteral("Rablerinin ayetleri kendilerine hatırlatıldığında yüz çevirenler"));
     },
     true},
    {"KısalanÖğe",  // now the text of another visible entry
     [](QListWidget& liste, int ilk, const QFont&) {
       liste.item(ilk + 2)->setText(liste.item(ilk)->text());
     },
     false},
    {"YazıTipiBüyür",
     [](QListWidget& liste, int, const QFont& yazıTipi) {
       QFont büyük = yazıTipi;
       büyük.setPointSizeF(büyük.pointSizeF() * 1.4);
       büyük.setBold(true);
       liste.setFont(büyük);
     },
     false},
    {"YazıTipiSığmaz",
     [](QListWidget& liste, int, const QFont& yazıTipi) {
       QFont dev = yazıTipi;
       dev.setPointSizeF(dev.pointSizeF() * 5);
       liste.setFont(dev);
     },
     true},
    {"YazıTipiGeriDöner",
     [](QListWidget& liste, int, const QFont& yazıTipi) { liste.setFont(yazıTipi); }, false},
    // The same texts in the same font on a shorter line: the longer names no longer fit.
    {"ListeDaralır",
     [](QListWidget& liste, int, const QFont&) { liste.resize(60, liste.height()); }, true},
};

using DeğişenListeler = AnaFormDüzeneği;

TEST_F(DeğişenListeler, EskiDizilimGösterilmez) {
  AnaForm& f = Başlat();
  QListWidget& liste = *f.SureListesi;
  const QFont yazıTipi = liste.font();
  liste.scrollToItem(liste.item(40), QAbstractItemView::PositionAtTop);
  ASSERT_TRUE(AynıPikseller(İkiYoldanÇiz(liste)));  // layouts are kept before any change
  for (const Adım& adım : Adımlar) {
    SCOPED_TRACE(adım.ad);
    const int ilk = liste.indexAt(QPoint(1, 1)).row();
    ASSERT_GE(ilk, 0);
    adım.yap(liste, ilk, yazıTipi);
    const İkiÇizim çizim = İkiYoldanÇiz(liste);
    EXPECT_TRUE(AynıPikseller(çizim));
    EXPECT_EQ(çizim.sayım.stil > 0, adım.yedekli);
    if (!adım.yedekli) {
      EXPECT_GT(çizim.sayım.kendi, 0);
    }
  }
}

}  // namespace
