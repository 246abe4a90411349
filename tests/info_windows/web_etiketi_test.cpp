/*
 * Checks a link label control: a caption sizes it to its inner label plus a 30-twip margin on
 * every side, reading stored properties and then asking for the active colour moves that colour
 * onto the label, setters record each changed property once, mouse moves over the label are
 * reported in twips without changing its look, and left clicks open the set address through a
 * recorder. The geometry, movement and click tests call YeniÖrnek before they set properties.
 * Parameterised suites run the caption, colour and click checks over small tables.
 */
#include "web_etiketi.h"

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <tuple>
#include <vector>

#include "adres_kaydedici.h"
#include "fare.h"
#include "ozellik_torbasi.h"
#include "renk.h"
#include "twip.h"

namespace {

// Reads the label's text colour from the WindowText role of its palette, which is where the colour
// tests compare against the RenkDeğerindenRenk conversion.
QColor EtiketRengi(const WebEtiketi& denetim) {
  return denetim.Etiket()->palette().color(QPalette::WindowText);
}

class BaşlıkTesti : public ::testing::TestWithParam<const char*> {};

// The label sits 30 twips in from the top-left, and the control is 60 twips larger in each
// direction, so the margin is 30 twips on every side; Piksel converts twips to pixels.
TEST_P(BaşlıkTesti, CaptionWriteSizesTheControlToTheLabelPlusSixtyTwips) {
  QWidget sahip;
  WebEtiketi denetim(&sahip);
  denetim.YeniÖrnek();
  denetim.SetCaption(QString::fromUtf8(GetParam()));
  const QLabel* etiket = denetim.Etiket();
  EXPECT_EQ(etiket->size(), etiket->sizeHint());  // the label fits its text
  EXPECT_EQ(etiket->pos(), QPoint(Piksel(30), Piksel(30)));
  EXPECT_EQ(denetim.width(), etiket->width() + Piksel(60));
  EXPECT_EQ(denetim.height(), etiket->height() + Piksel(60));

  sahip.show();  // a hidden widget gets its resize event only when shown
  denetim.resize(denetim.width() + 50, denetim.height() + 7);  // the host's resize
  // After the host adds 50 by 7 pixels, the control and its label still differ by exactly 60 twips
  // in each direction.
  EXPECT_EQ(denetim.size(), etiket->size() + QSize(Piksel(60), Piksel(60)));
}

// The captions cover a single character, non-ASCII letters, a long line and a two-line caption, so
// the fitted size is checked for growth in both width and height.
INSTANTIATE_TEST_SUITE_P(Tablo, BaşlıkTesti,
                         ::testing::Values("x", "Mesaj Gönder",
                                           "Çok daha uzun bir bağlantı başlığı", "İki\nsatır"));

// The label's colour before, and the active colour kept in the field.
class AktifRenkTesti : public ::testing::TestWithParam<std::tuple<std::uint32_t, std::uint32_t>> {};

TEST_P(AktifRenkTesti, ReadingTheActiveColourGivesItToTheLabel) {
  const auto [önceki, aktif] = GetParam();
  ÖzellikTorbası torba;
  torba.Yaz("ForeColor", önceki, 0u);
  torba.Yaz("AktifRenk", aktif, 0u);
  WebEtiketi denetim;
  denetim.ÖzellikleriOku(torba);
  // Right after loading, the label still shows the earlier ForeColor, so the stored AktifRenk has
  // not been applied yet.
  ASSERT_EQ(EtiketRengi(denetim), RenkDeğerindenRenk(önceki));

  // Calling the AktifRenk getter is what applies the colour: after it, both the label and
  // ForeColor hold the active value.
  EXPECT_EQ(denetim.AktifRenk(), aktif);
  EXPECT_EQ(EtiketRengi(denetim), RenkDeğerindenRenk(aktif));
  EXPECT_EQ(denetim.ForeColor(), aktif);
}

// The two values differ in each pair, so a colour left unchanged shows up as a failure;
// 0x80000012u appears once as the earlier colour and once as the active one.
INSTANTIATE_TEST_SUITE_P(Tablo, AktifRenkTesti,
                         ::testing::Values(std::tuple{0x80000012u, 0xFF0000u},
                                           std::tuple{0x404080u, 0x00C000u},
                                           std::tuple{0x0000FFu, 0x80000012u}));

// The second Caption write neither moves nor repeats its entry, so the list keeps first-write
// order with no duplicates.
TEST(WebEtiketi, WritersMarkTheirPropertyOnceInTheOrderFirstWritten) {
  WebEtiketi denetim;
  denetim.SetUrl("https://example.org");
  denetim.SetCaption("a");
  denetim.SetAktifRenk(1);
  denetim.SetCaption("b");
  denetim.SetRenkDeğiştir(true);
  EXPECT_EQ(denetim.DeğişenÖzellikler(),
            QStringList({"Url", "Caption", "AktifRenk", "RenkDeğiştir"}));
}

// The arguments of one MouseMove signal, stored so that every report can be checked after all the
// moves are done.
struct Hareket {
  short düğme, üstTuş;
  float x, y;
};

TEST(WebEtiketi, EveryMovementOverTheLabelIsReportedAndChangesNothingOnIt) {
  QWidget sahip;
  sahip.resize(300, 100);
  WebEtiketi denetim(&sahip);
  denetim.YeniÖrnek();
  denetim.SetCaption("Mesaj Gönder");
  sahip.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&sahip));
  const QColor renk = EtiketRengi(denetim);
  // The mouse may still stand where an earlier test left it; a move there would be no movement.
  FareyiGötür(&sahip, {sahip.width() - 1, sahip.height() - 1});
  std::vector<Hareket> hareketler;
  // Records every MouseMove emission with its button, shift and coordinate arguments.
  QObject::connect(&denetim, &WebEtiketi::MouseMove, [&](short b, short s, float x, float y) {
    hareketler.push_back({b, s, x, y});
  });

  // Each position differs from the one before it, including the one-pixel step from (5,3) to
  // (6,3), so every move is a real movement and must give exactly one report.
  const std::vector<QPoint> yerler{{1, 1}, {5, 3}, {6, 3}, {20, 4}, {2, 2}};
  for (const QPoint& yer : yerler) FareyiGötür(denetim.Etiket(), yer);

  ASSERT_EQ(hareketler.size(), yerler.size());
  for (std::size_t i = 0; i < yerler.size(); ++i) {
    EXPECT_EQ(hareketler[i].düğme, 0);
    EXPECT_EQ(hareketler[i].üstTuş, 0);
    // Coordinates arrive in twips, converted from the label-local pixel position; for example, the
    // move to (20, 4) is expected as Twip(20), Twip(4).
    EXPECT_EQ(hareketler[i].x, static_cast<float>(Twip(yerler[i].x())));
    EXPECT_EQ(hareketler[i].y, static_cast<float>(Twip(yerler[i].y())));
  }
  // Hovering leaves the label colour, the underline and ForeColor as they were.
  EXPECT_EQ(EtiketRengi(denetim), renk);
  EXPECT_FALSE(denetim.FontUnderline());
  EXPECT_EQ(denetim.ForeColor(), VarsayılanYazıRengi);
}

class TıklamaTesti : public ::testing::TestWithParam<const char*> {};

TEST_P(TıklamaTesti, EachClickOpensTheAddressOnce) {
  AdresKaydedici kaydedici;
  WebEtiketi denetim;
  denetim.YeniÖrnek();
  denetim.SetUrl(QString::fromUtf8(GetParam()));
  QTest::mouseClick(denetim.Etiket(), Qt::LeftButton);
  QTest::mouseClick(denetim.Etiket(), Qt::RightButton);  // only the left button clicks
  QTest::mouseClick(denetim.Etiket(), Qt::LeftButton);
  // The two left clicks record the exact address twice, and the right click adds nothing.
  EXPECT_EQ(kaydedici.adresler, QStringList(2, QString::fromUtf8(GetParam())));
}

// The addresses cover the https and http schemes, a query string and mailto, and each must be
// passed on unchanged.
INSTANTIATE_TEST_SUITE_P(Tablo, TıklamaTesti,
                         ::testing::Values("https://www.pirimtel.com", "http://example.org/a?b=c",
                                           "mailto:destek@example.org"));

// With an empty address a left click opens nothing, even without a YeniÖrnek call.
TEST(WebEtiketi, ClickWithNoAddressOpensNothing) {
  AdresKaydedici kaydedici;
  WebEtiketi denetim;
  denetim.SetUrl(QString());
  QTest::mouseClick(denetim.Etiket(), Qt::LeftButton);
  EXPECT_TRUE(kaydedici.adresler.isEmpty());
}

// The check is made on the inner label, which is the widget that receives the clicks.
TEST(WebEtiketi, TheLabelShowsTheHandPointer) {
  WebEtiketi denetim;
  EXPECT_EQ(denetim.Etiket()->cursor().shape(), Qt::PointingHandCursor);
}

}  // namespace
