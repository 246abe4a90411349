/*
 * Checks the rich text box's own interface. Text must come back unchanged, even when it looks like
 * markup or holds a no-break space. A selection is given by start and length and stops at the end
 * of the text. Colour and bold apply only to the selected run, and with nothing selected the
 * colour is read at the caret. New text resets all formatting. The box refuses typing but can be
 * selected with the keyboard, and it takes font and background settings. Formatting is read back
 * through KırmızıKalınYerler, GerisiDüzMü and KarakterinBiçimi.
 */
#include "zengin_metin_kutusu.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "bicim_okuma.h"

namespace {

TEST(ZenginMetinKutusu, MetniDüzMetinOlarakTutar) {
  ZenginMetinKutusu kutu;
  // The tags must stay literal characters: SetText takes plain text and does not parse markup.
  const QString metin = QStringLiteral("Rahmân ve Rahîm <b>olan</b> Allah'ın adıyla.");
  kutu.SetText(metin);
  EXPECT_EQ(kutu.Text(), metin);
  EXPECT_EQ(kutu.SelStart(), 0);
  EXPECT_EQ(kutu.SelLength(), 0);
  EXPECT_TRUE(GerisiDüzMü(kutu));
  EXPECT_TRUE(KırmızıKalınYerler(kutu).isEmpty());
}

TEST(ZenginMetinKutusu, BölünmezBoşlukYerleriniKorur) {
  ZenginMetinKutusu kutu;
  // The no-break space at index 1 must come back as itself and not as an ordinary space.
  const QString metin = QStringLiteral("a\u00A0b c");
  kutu.SetText(metin);
  EXPECT_EQ(kutu.Text(), metin);
}

TEST(ZenginMetinKutusu, SeçimBaşlangıcıVeUzunluğu) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("Bismillahirrahmanirrahim"));
  kutu.SetSelStart(3);
  kutu.SetSelLength(6);
  EXPECT_EQ(kutu.SelStart(), 3);
  EXPECT_EQ(kutu.SelLength(), 6);
  // The letters at 3 through 8 of "Bismillahirrahmanirrahim".
  EXPECT_EQ(kutu.SelText(), QStringLiteral("millah"));
  kutu.SetSelStart(5);
  EXPECT_EQ(kutu.SelStart(), 5);
  EXPECT_EQ(kutu.SelLength(), 0) << "setting the start leaves nothing selected";
  EXPECT_TRUE(kutu.SelText().isEmpty());
  // With the start at 5 in a 24-character text, the length is cut to 19.
  kutu.SetSelLength(1000);
  EXPECT_EQ(kutu.SelLength(), kutu.Text().size() - 5) << "a run stops at the end of the text";
  kutu.SetSelStart(1000);
  EXPECT_EQ(kutu.SelStart(), kutu.Text().size());
}

TEST(ZenginMetinKutusu, SeçimMetninSonundaDururSatırlarVeBoşMetinDe) {
  ZenginMetinKutusu kutu;
  // Covers empty text and texts ending in line breaks, one of them made only of line breaks. In
  // each, the end lies at Text().size().
  for (const QString& metin : {QString(), QStringLiteral("a\nbc\n"), QStringLiteral("\n\n")}) {
    kutu.SetText(metin);
    kutu.SetSelStart(1000);
    EXPECT_EQ(kutu.SelStart(), kutu.Text().size()) << metin.toStdString();
    kutu.SetSelStart(0);
    kutu.SetSelLength(1000);
    EXPECT_EQ(kutu.SelLength(), kutu.Text().size()) << metin.toStdString();
  }
}

TEST(ZenginMetinKutusu, RenkVeKalınlıkYalnızcaSeçiliParçayaUygulanır) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("abcdefgh"));
  kutu.SetSelStart(2);
  kutu.SetSelLength(3);
  kutu.SetSelColor(0x0000FF);
  kutu.SetSelBold(true);
  EXPECT_EQ(KırmızıKalınYerler(kutu), (QList<int>{2, 3, 4}));
  EXPECT_TRUE(GerisiDüzMü(kutu));
  EXPECT_EQ(kutu.SelColor(), 0x0000FFu);

  kutu.SetSelStart(3);
  kutu.SetSelLength(1);
  // Recolouring only character 3 must keep its bold and leave its neighbour 2 red. Colour and
  // weight are separate properties of each character.
  kutu.SetSelColor(0x00808000);
  EXPECT_EQ(KarakterinBiçimi(kutu, 3), (KarakterBiçimi{0x00808000, true}));
  EXPECT_EQ(KarakterinBiçimi(kutu, 2), (KarakterBiçimi{0x0000FF, true}));
}

TEST(ZenginMetinKutusu, SeçimYokkenRenkİmleçtekiRenktir) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("abcdefgh"));
  kutu.SetSelStart(4);
  kutu.SetSelLength(2);
  kutu.SetSelColor(0x0000FF);
  kutu.SetSelStart(5);  // inside the red run
  EXPECT_EQ(kutu.SelColor(), 0x0000FFu);
  kutu.SetSelStart(1);  // inside the black text
  // Plain text reads as colour 0.
  EXPECT_EQ(kutu.SelColor(), 0u);
}

TEST(ZenginMetinKutusu, YeniMetinBiçimiSıfırlar) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("abcdef"));
  kutu.SetSelStart(0);
  kutu.SetSelLength(6);
  kutu.SetSelColor(0x0000FF);
  kutu.SetSelBold(true);
  // Replacing the text must drop the previous text's colour and weight and leave black at the
  // caret.
  kutu.SetText(QStringLiteral("ghijkl"));
  EXPECT_TRUE(KırmızıKalınYerler(kutu).isEmpty());
  EXPECT_TRUE(GerisiDüzMü(kutu));
  EXPECT_EQ(kutu.SelColor(), 0u);
}

TEST(ZenginMetinKutusu, YazıKabulEtmezAmaKlavyeyleSeçilir) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("abcdef"));
  kutu.show();
  // Made active and focused so the keys reach it as a user's typing would.
  QApplication::setActiveWindow(&kutu);
  kutu.setFocus();
  QTest::keyClicks(&kutu, QStringLiteral("xyz"));
  EXPECT_EQ(kutu.Text(), QStringLiteral("abcdef"));
  kutu.SetSelStart(1);
  // From the caret at 1, two Shift+Right presses select "bc".
  QTest::keyClick(&kutu, Qt::Key_Right, Qt::ShiftModifier);
  QTest::keyClick(&kutu, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_EQ(kutu.SelText(), QStringLiteral("bc"));
}

TEST(ZenginMetinKutusu, YazıTipiVeZeminRengi) {
  ZenginMetinKutusu kutu;
  kutu.SetFontName(QStringLiteral("DejaVu Serif"));
  kutu.SetFontSize(14.25);
  // The value is read with red in the lowest byte: 0x00C0FFFF gives red 0xFF, green 0xFF and blue
  // 0xC0, as the expected colour shows. The same order makes 0x0000FF red in the other tests.
  kutu.SetBackColor(0x00C0FFFF);
  EXPECT_EQ(kutu.font().family(), QStringLiteral("DejaVu Serif"));
  // The fractional point size is checked on the document's default font, which lays out the text.
  EXPECT_DOUBLE_EQ(kutu.document()->defaultFont().pointSizeF(), 14.25);
  EXPECT_EQ(kutu.palette().color(QPalette::Base), QColor(0xFF, 0xFF, 0xC0));
}

}  // namespace
