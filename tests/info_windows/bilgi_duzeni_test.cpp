// The information windows' layout: places, texts and colours.

#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "adresler.h"
#include "pencere_uretimi.h"
#include "surum_satiri.h"
#include "twip.h"

namespace {

// One control's expected place in twips, compared after conversion with Piksel. The name is an
// object name, or "EtiketN" for the form's Etiket array.
struct Yer {
  const char* ad;
  int sol, üst, genişlik, yükseklik;  // twips; a width of 0: sized to the text
  // Zero demands exactly yükseklik. Otherwise any height from yükseklik up to this value passes,
  // so a wrapped extra line is allowed: for Etiket2 that is 195 to 1350 - 870 = 480 twips, up to
  // where Etiket3 starts.
  int enFazlaYükseklik = 0;           // a label that may grow to take another line
};

// A window's expected title, size in twips and control places; pencere builds a new window for
// each run.
struct DüzenDurumu {
  const char* ad;
  PencereÜretici pencere;
  const char* başlık;
  int genişlik, yükseklik;
  std::vector<Yer> yerler;
};
// Makes gtest print a failing case by its ad.
void PrintTo(const DüzenDurumu& d, std::ostream* çıktı) { *çıktı << d.ad; }

// "EtiketN" takes N from the text after the six-letter prefix and reads the form's Etiket member.
// Any other name is searched among the window's children by object name, giving null when absent.
QWidget* Bul(QDialog& pencere, const char* ad) {
  const QString tam = QString::fromUtf8(ad);
  if (tam.startsWith("Etiket")) {
    const int sıra = tam.mid(6).toInt();
    if (auto* h = dynamic_cast<HakkındaFormu*>(&pencere)) return h->Etiket[sıra];
    // Every window in the table that is not a HakkındaFormu is a HataBildirmeFormu.
    return static_cast<HataBildirmeFormu&>(pencere).Etiket[sıra];
  }
  return pencere.findChild<QWidget*>(tam);
}

class DüzenTesti : public ::testing::TestWithParam<DüzenDurumu> {};

TEST_P(DüzenTesti, ControlsStandAtTheirLayoutPlaces) {
  const DüzenDurumu& d = GetParam();
  std::unique_ptr<QDialog> pencere = d.pencere();
  EXPECT_EQ(pencere->windowTitle(), QString::fromUtf8(d.başlık));
  EXPECT_EQ(pencere->size(), QSize(Piksel(d.genişlik), Piksel(d.yükseklik)));
  // Equal minimum and maximum sizes mean the window cannot be resized.
  EXPECT_EQ(pencere->minimumSize(), pencere->maximumSize());
  for (const Yer& y : d.yerler) {
    QWidget* denetim = Bul(*pencere, y.ad);
    ASSERT_NE(denetim, nullptr) << y.ad;
    EXPECT_EQ(denetim->pos(), QPoint(Piksel(y.sol), Piksel(y.üst))) << y.ad;
    if (y.enFazlaYükseklik == 0) {
      EXPECT_EQ(denetim->height(), Piksel(y.yükseklik)) << y.ad;
    } else {
      EXPECT_GE(denetim->height(), Piksel(y.yükseklik)) << y.ad;
      EXPECT_LE(denetim->height(), Piksel(y.enFazlaYükseklik)) << y.ad;
    }
    // A width of 0 means the label sizes to its text, so it is checked against its own sizeHint.
    if (y.genişlik != 0)
      EXPECT_EQ(denetim->width(), Piksel(y.genişlik)) << y.ad;
    else
      EXPECT_EQ(denetim->width(), denetim->sizeHint().width()) << y.ad;
  }
  // Both tables list Altlık, so the ASSERT_NE in the loop above has already ended the test if it
  // were missing.
  auto* altlık = pencere->findChild<QWidget*>("Altlık");
  // The panel must show the window's own background, not a colour of its own.
  EXPECT_EQ(altlık->palette().color(QPalette::Window), pencere->palette().color(QPalette::Window));
}

// The name lambda makes each case's ad the test name, which gtest accepts only as letters, digits
// and underscores, hence the ASCII spellings.
INSTANTIATE_TEST_SUITE_P(Tablo, DüzenTesti,
                         ::testing::Values(DüzenDurumu{"Hakkinda",
                                                       Hakkında,
                                                       "Hakkında",
                                                       5220,
                                                       3465,
                                                       {{"Çerçeve", 300, 240, 4605, 2385},
                                                        {"Altlık", 120, 210, 4365, 2055},
                                                        {"SimgeKutusu", 180, 300, 720, 720},
                                                        {"Etiket0", 1140, 240, 0, 195},
                                                        {"Etiket1", 1140, 510, 0, 195},
                                                        {"Etiket2", 1140, 870, 3015, 195,
                                                         1350 - 870},
                                                        {"Etiket3", 1140, 1350, 765, 195},
                                                        {"PirimtelEtiketi", 1140, 1620, 1890, 195},
                                                        {"KapatDüğmesi", 3660, 2820, 1245, 345}}},
                                           DüzenDurumu{"HataBildirme",
                                                       HataBildirme,
                                                       "Hata Bildirme",
                                                       5340,
                                                       3555,
                                                       {{"Çerçeve", 300, 300, 4725, 2415},
                                                        {"Altlık", 120, 210, 4485, 2085},
                                                        {"SimgeKutusu", 300, 270, 480, 480},
                                                        {"Etiket0", 1290, 270, 1080, 195},
                                                        {"Etiket1", 1290, 540, 3015, 615},
                                                        {"WebEtiketi", 1290, 1380, 990, 225},
                                                        {"EPostaEtiketi", 1290, 1680, 1125, 225},
                                                        {"KapatDüğmesi", 3780, 2910, 1245, 345}}}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

QColor YazıRengi(const QWidget* denetim) { return denetim->palette().color(QPalette::WindowText); }

// The text colour of the about window's title and of every link label.
const QColor KoyuMavi(0, 0, 192);

// The texts come from the build's version and notice macros, so a version change needs no edit
// here.
TEST(HakkındaFormu, ShowsTitleVersionNoticeAndMaker) {
  HakkındaFormu pencere;
  EXPECT_EQ(pencere.Etiket[0]->text(), "Selvaran");
  EXPECT_EQ(pencere.Etiket[1]->text(),
            SürümSatırı(SELVARAN_SURUM_BUYUK, SELVARAN_SURUM_KUCUK, SELVARAN_SURUM_REVIZYON));
  EXPECT_EQ(pencere.Etiket[2]->text(), QStringLiteral(SELVARAN_YASAL_NOT));
  EXPECT_EQ(pencere.Etiket[3]->text(), "Pirimtel");
  EXPECT_EQ(pencere.PirimtelEtiketi->text(), ÜreticiWebSitesi);
  EXPECT_EQ(YazıRengi(pencere.Etiket[0]), KoyuMavi);
  EXPECT_EQ(YazıRengi(pencere.Etiket[3]), QColor(128, 64, 64));
  EXPECT_EQ(YazıRengi(pencere.PirimtelEtiketi), KoyuMavi);
  EXPECT_FALSE(pencere.SimgeKutusu->pixmap().isNull());
  // heightForWidth at the label's current width is the height the full text needs; a shorter label
  // would clip lines.
  EXPECT_LE(pencere.Etiket[2]->heightForWidth(pencere.Etiket[2]->width()),
            pencere.Etiket[2]->height());  // the whole notice shows
}

TEST(HataBildirmeFormu, ShowsTheRequestAndTwoLinks) {
  HataBildirmeFormu pencere;
  EXPECT_EQ(pencere.Etiket[0]->text(), "Hataları Bildirin!");
  EXPECT_TRUE(pencere.Etiket[0]->font().underline());
  EXPECT_EQ(YazıRengi(pencere.Etiket[0]), QColor(192, 64, 0));
  EXPECT_EQ(pencere.Etiket[1]->text(),
            "Lütfen, programda gördüğünüz hataları aşağıdaki yollardan biri ile bize iletiniz.\n"
            "İlginiz için şimdiden teşekkürler...");
  EXPECT_TRUE(pencere.Etiket[1]->wordWrap());
  // Same check as for the about notice: the wrapped request must fit in the label's height.
  EXPECT_LE(pencere.Etiket[1]->heightForWidth(pencere.Etiket[1]->width()),
            pencere.Etiket[1]->height());  // the whole request shows
  EXPECT_EQ(pencere.WebEtiketi->text(), "Mesaj Gönder");
  EXPECT_EQ(pencere.EPostaEtiketi->text(), "E-Posta Gönder");
  EXPECT_EQ(pencere.EPostaEtiketi->toolTip(), ÜreticiEPostaAdresi);
  EXPECT_EQ(YazıRengi(pencere.WebEtiketi), KoyuMavi);
  EXPECT_EQ(YazıRengi(pencere.EPostaEtiketi), KoyuMavi);
  EXPECT_FALSE(pencere.SimgeKutusu->pixmap().isNull());
}

}  // namespace
