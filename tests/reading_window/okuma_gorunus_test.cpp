// What the reader sees and presses: the colour themes and their contrast, the Arabic text's
// size, the whole verse in view, the keys of every menu, Esc, the caret, the translations'
// names and indents, and the place a maximised window keeps.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QWheelEvent>
#include <cmath>

#include "ayar_deposu.h"
#include "goruntu_ayarlari.h"
#include "okuma_ayarlari.h"
#include "okuma_boyutu.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "renk.h"

namespace {

using OkumaGörünüşü = OkumaDüzeneği;

// WCAG 2's contrast ratio, worked out here from the colours on the screen.
double Oran(const QColor& a, const QColor& b) {
  // Relative luminance: each sRGB channel is linearised, with values up to 0.04045 divided by
  // 12.92 and the rest raised to 2.4 after the offset, then weighted with green heaviest.
  const auto l = [](const QColor& c) {
    const auto k = [](double v) {
      return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * k(c.redF()) + 0.7152 * k(c.greenF()) + 0.0722 * k(c.blueF());
  };
  const double x = l(a), y = l(b);
  // Putting the lighter colour over the darker keeps the ratio at 1 or more: white on black gives
  // 1.05 / 0.05 = 21, and equal colours give 1.
  return (std::max(x, y) + 0.05) / (std::min(x, y) + 0.05);
}

// The colour of the first character of the given format property or colour test in the document.
QColor Renk(const QTextDocument& belge, const std::function<bool(const QTextCharFormat&)>& hangi) {
  // Fragments are visited in document order, so the first matching run decides the colour.
  for (QTextBlock blok = belge.begin(); blok.isValid(); blok = blok.next())
    for (auto parça = blok.begin(); !parça.atEnd(); ++parça)
      if (hangi(parça.fragment().charFormat()))
        return parça.fragment().charFormat().foreground().color();
  ADD_FAILURE() << "no such text";
  // After the recorded failure an invalid colour is returned, so the caller's remaining checks
  // still run.
  return {};
}

// Every colour pair the reader reads, taken from the window: its view's background and text,
// the pixels of the current verse's band, the search phrase, the names, the find hits.
void KarşıtlıklarıDenetle(OkumaPenceresi& p, const std::string& ad) {
  SCOPED_TRACE(ad);
  const QColor zemin = p.Metin->palette().color(QPalette::Base);
  const QTextDocument& belge = *p.Belge().belge;
  // Body text is taken as any normal-weight run not marked as a translation's name.
  const QColor metin = Renk(belge, [](const QTextCharFormat& b) {
    return !b.boolProperty(ÇeviriAdıÖzelliği) && b.fontWeight() == QFont::Normal;
  });
  const QColor ad_ =
      Renk(belge, [](const QTextCharFormat& b) { return b.boolProperty(ÇeviriAdıÖzelliği); });
  // The emphasised phrase is a heavier run whose colour differs from the body text; the test shows
  // one with ÇeviriVurgusu before checking.
  const QColor vurgu = Renk(belge, [&](const QTextCharFormat& b) {
    return b.fontWeight() > QFont::Normal && b.foreground().color() != metin;
  });
  // The band as drawn, at the view's left edge in the middle of the current verse.
  const QImage görüntü = p.Metin->viewport()->grab().toImage();
  // İşaretAlanı is in document coordinates; moving it up by the scroll value puts it in the
  // viewport's coordinates, where the grabbed image is sampled.
  const QRectF bant = p.Metin->İşaretAlanı().translated(0, -p.Metin->verticalScrollBar()->value());
  ASSERT_FALSE(bant.isEmpty());
  // One pixel in from the left edge, at the band's vertical middle.
  const QColor işaret = görüntü.pixelColor(1, qRound(bant.center().y()));
  EXPECT_NE(işaret, zemin) << "the band shows";
  // Body text must reach 7:1 against the ground; names, emphasis and every pair on the band need
  // 4.5:1.
  EXPECT_GE(Oran(metin, zemin), 7);
  EXPECT_GE(Oran(ad_, zemin), 4.5);
  EXPECT_GE(Oran(vurgu, zemin), 4.5);
  EXPECT_GE(Oran(metin, işaret), 4.5);
  EXPECT_GE(Oran(vurgu, işaret), 4.5);
  EXPECT_GE(Oran(ad_, işaret), 4.5);
  p.BulÇubuğunuAç();
  p.BulKutusu->setText(QStringLiteral("Allah"));
  const auto işaretler = p.Metin->extraSelections();
  // At least two hits are needed so the current one can be compared with another.
  ASSERT_GE(işaretler.size(), 2);
  for (const QTextEdit::ExtraSelection& s : işaretler)
    EXPECT_GE(Oran(s.format.foreground().color(), s.format.background().color()), 4.5);
  EXPECT_NE(işaretler[0].format.background(), işaretler[1].format.background())
      << "the hit the reader is on stands apart";
  p.BulmayıKapat();
}

TEST_F(OkumaGörünüşü, HerTemadaYazıZeminineYediİşaretlerDörtBuçukKarşıtlıkta) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 30);
  p.Göster(2, 30, ÇeviriVurgusu(0, QStringLiteral("Allah")));
  // Four theme items in menu order, their texts carrying the access keys.
  ASSERT_EQ(p.RenklerMenüsü->actions().size(), 4);
  QStringList adlar;
  for (QAction* öğe : p.RenklerMenüsü->actions()) adlar << öğe->text();
  EXPECT_EQ(adlar, (QStringList{"&Açık", "&Sepya", "&Gece", "S&istem"}));
  // The light theme on every background the settings dialog offers.
  for (int renk = 0; renk < RenkSayısı; ++renk) {
    GörüntüAyarları.ZeminRengiSırası = static_cast<std::int16_t>(renk);
    p.GörüntüAyarlarınıUygula();
    KarşıtlıklarıDenetle(p, "Açık on " + std::string(RenkAdı(renk)));
  }
  GörüntüAyarları.ZeminRengiSırası = 0;
  p.GörüntüAyarlarınıUygula();
  EXPECT_EQ(p.Metin->palette().color(QPalette::Base), QColor(Qt::white)) << "as the dialog says";
  QColor önceki = p.Metin->palette().color(QPalette::Base);
  // Items 1 and 2 are triggered in turn. Each must check itself and change the ground from the one
  // before.
  for (int i : {1, 2}) {
    p.TemaMenüleri[i]->trigger();
    EXPECT_TRUE(p.TemaMenüleri[i]->isChecked());
    EXPECT_NE(p.Metin->palette().color(QPalette::Base), önceki);
    önceki = p.Metin->palette().color(QPalette::Base);
    KarşıtlıklarıDenetle(p, p.TemaMenüleri[i]->text().toStdString());
  }
  // After the last of them, the ground's lightness, on Qt's 0–255 scale, stays under 60.
  EXPECT_LT(p.Metin->palette().color(QPalette::Base).lightness(), 60) << "night is dark";
  EXPECT_EQ(p.Ayet(), 30);
  // The desktop's palette, light and dark.
  const QPalette eski = QApplication::palette();
  p.TemaMenüleri[3]->trigger();
  for (const auto& [zemin, yazı] : {std::pair{QColor(250, 250, 250), QColor(20, 20, 20)},
                                    std::pair{QColor(35, 38, 41), QColor(239, 240, 241)}}) {
    QPalette masaüstü = eski;
    masaüstü.setColor(QPalette::Base, zemin);
    masaüstü.setColor(QPalette::Text, yazı);
    // processEvents lets the palette change reach the window before its ground is read.
    QApplication::setPalette(masaüstü);
    QCoreApplication::processEvents();
    EXPECT_EQ(p.Metin->palette().color(QPalette::Base), zemin) << "follows the desktop";
    KarşıtlıklarıDenetle(p, "Sistem " + zemin.name().toStdString());
  }
  QApplication::setPalette(eski);
  // Kept.
  p.close();
  // The last theme chosen, Sistem, is what the stored reading state holds after close.
  EXPECT_EQ(OkumaDurumunuOku().tema, OkumaTeması::Sistem);
}

TEST_F(OkumaGörünüşü, ArapçaBoyutuGörünümdenSeçilirVeKalır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 30);
  ASSERT_EQ(p.ArapçaOranıMenüleri.size(), 4);
  QStringList adlar;
  for (QAction* öğe : p.ArapçaOranıMenüleri) adlar << öğe->text();
  EXPECT_EQ(adlar, (QStringList{"1× (&1)", "1,25× (&2)", "1,5× (&3)", "2× (&4)"}));
  EXPECT_TRUE(p.ArapçaOranıMenüleri[2]->isChecked()) << "the usual ratio";
  // Puts the cursor one past the start of verse 30's Arabic range, since a cursor's charFormat is
  // that of the character before it.
  const auto arapçaPuntosu = [&p] {
    QTextCursor imleç(p.Belge().belge.get());
    for (const MetinAralığı& m : p.Belge().ayetler[29].metinler)
      if (m.tür == MetinTürü::Arapça) imleç.setPosition(m.başlangıç + 1);
    return imleç.charFormat().fontPointSize();
  };
  // The order 3, 0, 1 makes each trigger a change. After each one, only the triggered item is
  // checked, and the Arabic size is the view's point size times that ratio.
  for (int i : {3, 0, 1}) {
    p.ArapçaOranıMenüleri[i]->trigger();
    EXPECT_DOUBLE_EQ(arapçaPuntosu(), p.Punto() * ArapçaOranları()[i]);
    for (int j = 0; j < 4; ++j) EXPECT_EQ(p.ArapçaOranıMenüleri[j]->isChecked(), i == j);
  }
  // The last trigger left index 1, so 1.25 must still apply after a zoom step, and closing stores
  // it as "125".
  p.Yakınlaştır(1);
  EXPECT_DOUBLE_EQ(arapçaPuntosu(), p.Punto() * 1.25) << "the ratio holds through a zoom";
  p.close();
  EXPECT_EQ(AyarMetni(Ayar::OkumaArapçaOranı), "125");
}

class BütünAyet : public OkumaDüzeneği, public ::testing::WithParamInterface<QSize> {};

// The verse's band lies within the view, or starts at its top when taller than the view.
void GörünümdeBütün(const OkumaPenceresi& p) {
  // The band is in document coordinates and the scroll value is the document y at the view's top;
  // 1 pixel of slack absorbs rounding.
  const int üst = p.Metin->verticalScrollBar()->value();
  const QRectF alan = p.Metin->İşaretAlanı();
  const int yükseklik = p.Metin->viewport()->height();
  if (alan.height() > yükseklik) {
    EXPECT_NEAR(alan.top(), üst, 1) << "a verse taller than the window starts at its top";
  } else {
    EXPECT_GE(alan.top(), üst - 1);
    EXPECT_LE(alan.bottom(), üst + yükseklik + 1);
  }
}

TEST_P(BütünAyet, AşağıVeBulAyetinTamamınıGösterir) {
  OkumaPenceresi& p = Aç(GetParam());
  // Six zoom steps enlarge the text, so the smallest size meets verses taller than its view.
  for (int i = 0; i < 6; ++i) p.Yakınlaştır(1);
  AnaPenceredeSeç("Bakara", 1);
  p.Metin->setFocus();
  int uzun = 0;
  // Down steps one verse at a time from 1 to 30. Each verse must land wholly in view, and those
  // taller than the view are counted.
  for (int ayet = 2; ayet <= 30; ++ayet) {
    QTest::keyClick(p.Metin, Qt::Key_Down);
    ASSERT_EQ(p.Ayet(), ayet);
    SCOPED_TRACE(ayet);
    GörünümdeBütün(p);
    if (p.Metin->İşaretAlanı().height() > p.Metin->viewport()->height()) ++uzun;
  }
  // Ten Up presses go back over 29 to 20; the loop variable only labels the trace.
  for (int ayet = 29; ayet >= 20; --ayet) {
    QTest::keyClick(p.Metin, Qt::Key_Up);
    SCOPED_TRACE(ayet);
    GörünümdeBütün(p);
  }
  // Only the 640×420 window is required to meet a verse taller than its view.
  if (GetParam().height() < 500) {
    EXPECT_GT(uzun, 0) << "the small window meets a taller verse";
  }
  // A find hit in a verse far below: its whole verse comes into view.
  p.BulÇubuğunuAç();
  p.BulKutusu->setText(QStringLiteral("inek"));
  ASSERT_FALSE(p.Bulunanlar().isEmpty());
  // The first hit's verse is found from the hit's start. Its extent runs from the block holding
  // its first character to the block holding its last, since bitiş is one past the end.
  const int sıra = KonumdakiAyet(p.Belge().ayetler, p.Bulunanlar()[0].başlangıç);
  const AyetAralığı& ayet = p.Belge().ayetler[sıra];
  const auto& düzen = *p.Belge().belge->documentLayout();
  const double üst = düzen.blockBoundingRect(p.Belge().belge->findBlock(ayet.başlangıç)).top();
  const double alt = düzen.blockBoundingRect(p.Belge().belge->findBlock(ayet.bitiş - 1)).bottom();
  const int kaydırma = p.Metin->verticalScrollBar()->value();
  // Containment is checked only when the verse fits in the view.
  if (alt - üst <= p.Metin->viewport()->height()) {
    EXPECT_GE(üst, kaydırma - 1);
    EXPECT_LE(alt, kaydırma + p.Metin->viewport()->height() + 1);
  }
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, BütünAyet,
                         ::testing::Values(QSize(640, 420), QSize(1000, 700), QSize(1900, 1000)));

TEST_F(OkumaGörünüşü, İlkEkranSureninGerisiniBeklemez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  const QTextDocument& belge = *p.Belge().belge;
  // The sura is built in parts: the first block is already laid out while fewer than 286 verses
  // exist.
  EXPECT_GT(belge.firstBlock().layout()->lineCount(), 0) << "the first screen is laid out";
  EXPECT_LT(p.Belge().ayetler.size(), 286) << "the sura's end waits";
  EXPECT_FALSE(p.BelgeTamam());
  // A jump far down builds and lays out as far as it goes and shows the verse at the top.
  AnaPenceredeSeç("Bakara", 250);
  // Jumping to verse 250 builds at least that far and puts the band's top at the scroll position,
  // within 1 pixel.
  EXPECT_NEAR(p.Metin->İşaretAlanı().top(), p.Metin->verticalScrollBar()->value(), 1);
  EXPECT_GE(p.Belge().ayetler.size(), 250);
  // End finishes the sura in the same document object, with all 286 verses and its last block laid
  // out, and scrolls to the bottom.
  QTest::keyClick(p.Metin, Qt::Key_End);
  EXPECT_TRUE(p.BelgeTamam());
  EXPECT_EQ(p.Belge().belge.get(), &belge) << "built on, not again";
  EXPECT_EQ(p.Belge().ayetler.size(), 286);
  EXPECT_GT(belge.lastBlock().layout()->lineCount(), 0);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), p.Metin->verticalScrollBar()->maximum());
  // The last block's top must be less than one view height above the scroll position, so it is on
  // screen.
  EXPECT_GT(p.Metin->verticalScrollBar()->value(),
            belge.documentLayout()->blockBoundingRect(belge.lastBlock()).top() -
                p.Metin->viewport()->height())
      << "the sura's last line in view";
}

TEST_F(OkumaGörünüşü, KendiSeçtiğiAyetiİşaretlerAnaPencereninYanıtıDeğiştirmez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 10);
  const QTextDocument* belge = p.Belge().belge.get();
  p.Metin->setFocus();
  QTest::keyClick(p.Metin, Qt::Key_Down);
  // A Down press in the reading window moves the main window's verse list to 11, and the window
  // keeps the document it had.
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "11");
  EXPECT_EQ(p.Ayet(), 11);
  EXPECT_EQ(p.Belge().belge.get(), belge) << "the same sura is not built again";
  const int değer = p.Metin->verticalScrollBar()->value();
  const QRectF bant = p.Metin->İşaretAlanı();
  // Calling Göster for the sura and verse already shown stands for the main window's answer. It
  // must leave the document, scroll and band untouched.
  p.Göster(2, 11);
  EXPECT_EQ(p.Belge().belge.get(), belge);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), değer) << "nothing changed, nothing moves";
  EXPECT_EQ(p.Metin->İşaretAlanı(), bant);
}

// Worked cases: 1000 pixels round an 800 column leaves 100 each side, and 1001 puts the odd pixel
// on the right. A column of 799.2 is widened to 800, not narrowed, and 801 leaves 0 and 1. With no
// room beyond the column (800 or less), the result is the default value, and the text wraps at the
// view's width.
TEST(SütununYeri, GenişGörünümdeOrtalarDarındaGörünümeSarar) {
  struct Durum {
    int alan;
    double sütun;
    SütunYeri beklenen;
  } const durumlar[] = {
      {1000, 800, {100, 100, 800}},
      {1001, 800, {100, 101, 800}},    // the odd pixel on the right
      {1000, 799.2, {100, 100, 800}},  // a part of a pixel widens the column: no line re-wraps
      {801, 800, {0, 1, 800}},
      {800, 800, {}},  // no room left round it: wrapped at the view's width
      {500, 800, {}},
      {0, 800, {}},
  };
  for (const Durum& d : durumlar) {
    const SütunYeri yer = SütununYeri(d.alan, d.sütun);
    EXPECT_EQ(yer, d.beklenen) << d.alan << " " << d.sütun << ": " << yer.sol << "|" << yer.genişlik
                               << "|" << yer.sağ;
  }
}

TEST_F(OkumaGörünüşü, DaralanPencereSütunuYenidenDizmezKenarlarZeminRengindedir) {
  OkumaPenceresi& p = Aç(QSize(1800, 900));
  p.TemaMenüleri[2]->trigger();  // night: a margin left unpainted would show the window's grey
  AnaPenceredeSeç("Bakara", 255);
  OkumaGörünümü& m = *p.Metin;
  const QTextDocument& belge = *p.Belge().belge;
  const double genişlik = belge.textWidth();
  const int değer = m.verticalScrollBar()->value();
  const QRectF bant = m.İşaretAlanı();
  ASSERT_FALSE(bant.isEmpty());
  const auto ortası = [&m] { return m.viewport()->geometry().center().x(); };
  const int ortaÖnce = ortası();
  // The view's own margins centre the column, so the viewport is as wide as the document's text
  // width, within 1 pixel.
  EXPECT_GT(m.viewport()->x(), 100) << "the column is centred by the view's margins";
  EXPECT_LT(m.viewport()->width(), 1400);
  EXPECT_NEAR(m.viewport()->width(), genişlik, 1) << "the viewport is the column";

  // The reader's panels take room from the view as a narrower window does.
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  int dizilme = 0;
  // Each update signal from the document's layout counts as a relayout; none may follow the
  // resize.
  QObject::connect(belge.documentLayout(), &QAbstractTextDocumentLayout::update, &m,
                   [&] { ++dizilme; });
  // The column's centre is expected to move 150 pixels left, half of the 300 taken away, while
  // wrap width, scroll and band stay.
  p.resize(1500, 900);
  QCoreApplication::processEvents();
  EXPECT_EQ(dizilme, 0) << "nothing laid out again";
  EXPECT_EQ(belge.textWidth(), genişlik);
  EXPECT_EQ(m.verticalScrollBar()->value(), değer) << "the verse stays where it was";
  EXPECT_EQ(m.İşaretAlanı(), bant);
  EXPECT_NEAR(ortası(), ortaÖnce - 150, 1) << "still centred";

  // The margins are the text's ground; the marks' layer lies over the viewport where it moved.
  const QImage görüntü = m.grab().toImage();
  const QColor zemin = m.palette().color(QPalette::Base);
  // y is the viewport's vertical middle. Samples halfway into the left margin and 20 pixels past
  // the viewport's right edge must both be the text's ground colour.
  const int y = m.viewport()->y() + m.viewport()->height() / 2;
  EXPECT_EQ(görüntü.pixelColor(m.viewport()->x() / 2, y), zemin);
  EXPECT_EQ(görüntü.pixelColor(m.viewport()->geometry().right() + 20, y), zemin);
  // Child widgets of the view that ignore the mouse must each cover exactly the moved viewport.
  for (QWidget* katman : m.findChildren<QWidget*>()) {
    if (katman->parentWidget() == &m && katman->testAttribute(Qt::WA_TransparentForMouseEvents)) {
      EXPECT_EQ(katman->geometry(), m.viewport()->geometry());
    }
  }

  // A click in the margin chooses no verse; the wheel there scrolls the text.
  const int ayet = p.Ayet();
  QTest::mouseClick(&m, Qt::LeftButton, {}, QPoint(m.viewport()->x() / 2, y));
  EXPECT_EQ(p.Ayet(), ayet);
  // One wheel step downward (a negative y delta) at the same margin point must scroll the text
  // down.
  QWheelEvent tekerlek(QPointF(m.viewport()->x() / 2, y), m.mapToGlobal(QPointF(10, y)), {},
                       QPoint(0, -QWheelEvent::DefaultDeltasPerStep), Qt::NoButton, Qt::NoModifier,
                       Qt::NoScrollPhase, false);
  QApplication::sendEvent(&m, &tekerlek);
  EXPECT_GT(m.verticalScrollBar()->value(), değer);

  // Narrower than the column, the text wraps at the view's width with no margins round it.
  p.resize(600, 700);
  QCoreApplication::processEvents();
  // At 600 wide the viewport starts at the contents' left edge, the wrap width follows the
  // viewport, and no horizontal scroll range is left.
  EXPECT_EQ(m.viewport()->x(), m.contentsRect().x());
  EXPECT_NEAR(belge.textWidth(), m.viewport()->width(), 1);
  EXPECT_EQ(m.horizontalScrollBar()->maximum(), 0) << "no line runs out of the view";
  EXPECT_EQ(p.Ayet(), 255);
}

// Narrower than the column the text wraps anew at every width: the verse at the top stays at the
// top, and the current verse's band stays on its verse.
TEST_F(OkumaGörünüşü, YenidenSarılanMetinÜsttekiAyetiVeŞeridiKorur) {
  OkumaPenceresi& p = Aç(QSize(700, 700));
  AnaPenceredeSeç("Bakara", 255);
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  OkumaGörünümü& m = *p.Metin;
  ASSERT_EQ(m.lineWrapMode(), QTextEdit::WidgetWidth) << "the window is narrower than the column";
  // The band's top against the verse's first line, both in the viewport.
  const auto bantFarkı = [&] {
    return m.İşaretAlanı().top() - m.verticalScrollBar()->value() - AyetinGörünümdekiYeri(p, 255);
  };
  const int üst = AyetinGörünümdekiYeri(p, 255);
  const double fark = bantFarkı();
  ASSERT_LT(std::abs(üst), 40) << "the chosen verse stands at the top";
  // Each width differs from the last, so the wrap width must change each time; the verse's top may
  // drift by 4 pixels at most.
  for (const int genişlik : {560, 480, 660}) {
    SCOPED_TRACE(genişlik);
    const double önceki = p.Belge().belge->textWidth();
    p.resize(genişlik, 700);
    QCoreApplication::processEvents();
    ASSERT_NE(p.Belge().belge->textWidth(), önceki) << "the text wrapped anew";
    EXPECT_NEAR(AyetinGörünümdekiYeri(p, 255), üst, 4);
    EXPECT_NEAR(bantFarkı(), fark, 1);
    EXPECT_EQ(p.Ayet(), 255);
  }
}

TEST(GörünürKaydırma, EnAzKayarUzunAyetÜsttenBaşlar) {
  struct Durum {
    int şimdiki;
    double üst, alt;
    int beklenen;
  };
  // A view 100 pixels high.
  for (const Durum& d : std::initializer_list<Durum>{{0, 10, 50, 0},
                                                     {0, 80, 150, 50},
                                                     {200, 150, 180, 150},
                                                     {0, 300, 450, 300},
                                                     {350, 300, 450, 300},
                                                     {0, 90.5, 100.2, 1}})
    EXPECT_EQ(GörünürKaydırma(d.şimdiki, 100, d.üst, d.alt), d.beklenen) << d.üst << "-" << d.alt;
}

// The access keys of a menu's items, or of a menu bar's menus.
QList<QChar> ErişimTuşları(const QList<QAction*>& öğeler) {
  QList<QChar> tuşlar;
  for (const QAction* öğe : öğeler) {
    const QString yazı = öğe->text();
    // Finds the first '&' that is not doubled; "&&" is a literal ampersand, skipped whole by the
    // extra ++i. Items with no access key add nothing.
    for (int i = 0; i + 1 < yazı.size(); ++i) {
      if (yazı[i] != u'&') continue;
      if (yazı[i + 1] != u'&') {
        // Lowercased under the Turkish locale, so an upper and a lower form of one letter count as
        // one key; "S&istem" gives 'i'.
        tuşlar << QLocale(QLocale::Turkish).toLower(QString(yazı[i + 1]))[0];
        break;
      }
      ++i;
    }
  }
  return tuşlar;
}

void BenzersizMi(const QList<QAction*>& öğeler, const QString& yer) {
  const QList<QChar> tuşlar = ErişimTuşları(öğeler);
  // Uniqueness holds per menu level only; each submenu is checked on its own, labelled with the
  // path of item texts.
  for (const QChar t : tuşlar)
    EXPECT_EQ(tuşlar.count(t), 1) << yer.toStdString() << ": Alt+" << QString(t).toStdString();
  for (const QAction* öğe : öğeler)
    if (öğe->menu()) BenzersizMi(öğe->menu()->actions(), yer + " > " + öğe->text());
}

TEST_F(OkumaGörünüşü, HerMenüdeErişimTuşlarıBenzersiz) {
  OkumaPenceresi& p = Aç();
  int menüler = 0;
  // The main window and the reading window are checked alike, and their menu bars together must
  // hold at least six menus.
  for (QMainWindow* pencere : std::initializer_list<QMainWindow*>{&form(), &p}) {
    BenzersizMi(pencere->menuBar()->actions(), pencere->windowTitle());
    menüler += static_cast<int>(pencere->menuBar()->actions().size());
  }
  BenzersizMi(form().SağMenü->actions(), "ana pencerenin sağ menüsü");
  BenzersizMi(p.SağMenü->actions(), "okuma penceresinin sağ menüsü");
  EXPECT_GE(menüler, 6) << "Okuma, Düzen, Görünüm, Git; Program, Yardım, and what came since";
  // The two that met: Görünüm and Git; Kopyala and PDF Olarak Kaydet.
  EXPECT_NE(ErişimTuşları({p.GörünümMenüsü->menuAction()}),
            ErişimTuşları({p.GitMenüsü->menuAction()}));
  EXPECT_NE(ErişimTuşları({p.KopyalaMenüsü}), ErişimTuşları({p.PdfMenüsü}));
}

TEST_F(OkumaGörünüşü, EscBulİşaretleriniSilerTamEkrandanÇıkar) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 1);
  // Ctrl+F in the text opens the find bar; typing in its box marks the hits.
  QTest::keyClick(p.Metin, Qt::Key_F, Qt::ControlModifier);
  QTest::keyClicks(p.BulKutusu, QStringLiteral("rahman"));
  ASSERT_FALSE(p.Metin->extraSelections().isEmpty());
  QTest::keyClick(p.BulKutusu, Qt::Key_Escape);
  EXPECT_FALSE(p.BulÇubuğu->isVisible());
  EXPECT_TRUE(p.Metin->extraSelections().isEmpty()) << "the find marks go with the bar";
  EXPECT_TRUE(p.Bulunanlar().isEmpty());

  QTest::keyClick(p.Metin, Qt::Key_F11);
  // QTRY_VERIFY polls, because the window's state changes asynchronously.
  QTRY_VERIFY(p.isFullScreen());
  // Once the find bar is gone, Esc in the text leaves full screen and unchecks its menu item.
  QTest::keyClick(p.Metin, Qt::Key_Escape);
  QTRY_VERIFY(!p.isFullScreen());
  EXPECT_FALSE(p.TamEkranMenüsü->isChecked());
}

TEST_F(OkumaGörünüşü, İmleçYalnızSeçerkenGörünür) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 5);
  // The caret stays hidden (width 0) while moving verse to verse. It shows only with a keyboard
  // selection and hides again when the selection is cleared.
  EXPECT_EQ(p.Metin->cursorWidth(), 0);
  QTest::keyClick(p.Metin, Qt::Key_Down);
  EXPECT_EQ(p.Metin->cursorWidth(), 0);
  QTest::keyClick(p.Metin, Qt::Key_Right, Qt::ShiftModifier);
  EXPECT_TRUE(p.Metin->textCursor().hasSelection());
  EXPECT_GT(p.Metin->cursorWidth(), 0) << "selecting by keyboard shows where it is";
  QTextCursor imleç = p.Metin->textCursor();
  imleç.clearSelection();
  p.Metin->setTextCursor(imleç);
  EXPECT_EQ(p.Metin->cursorWidth(), 0);
}

TEST_F(OkumaGörünüşü, ÇevirilerAdlarıylaAynıGirintideAdlarKopyayaGirmez) {
  OkumaPenceresi& p = Aç(QSize(700, 600));
  AnaPenceredeSeç("Bakara", 255);
  // Verse 255 is index 254. It must have three texts, and texts 1 and 2 each carry a translation's
  // name in their block.
  const AyetAralığı& ayet = p.Belge().ayetler[254];
  ASSERT_EQ(ayet.metinler.size(), 3);
  const QTextDocument& belge = *p.Belge().belge;
  for (int i : {1, 2}) {
    const MetinAralığı& m = ayet.metinler[i];
    const QTextBlock blok = belge.findBlock(m.başlangıç);
    const QString ad = TürTanımı(m.tür).ad;
    EXPECT_TRUE(blok.text().contains(ad)) << "named as the menu names it";
    // The name stands lighter than the text, before it.
    QTextCursor adda(p.Belge().belge.get());
    // One past the name's start, so charFormat reads the name's own first character; the same is
    // done for the text.
    adda.setPosition(blok.position() + blok.text().indexOf(ad) + 1);
    QTextCursor metinde(p.Belge().belge.get());
    metinde.setPosition(m.başlangıç + 1);
    EXPECT_TRUE(adda.charFormat().boolProperty(ÇeviriAdıÖzelliği));
    EXPECT_GT(adda.charFormat().foreground().color().lightness(),
              metinde.charFormat().foreground().color().lightness());
  }
  // Both translations' wrapped lines start at the same place.
  const auto ikinciSatırınX = [&](int i) {
    const QTextBlock blok = belge.findBlock(ayet.metinler[i].başlangıç);
    EXPECT_GT(blok.layout()->lineCount(), 1);
    return blok.layout()->lineAt(1).x();
  };
  EXPECT_NEAR(ikinciSatırınX(1), ikinciSatırınX(2), 0.5);
  EXPECT_GT(ikinciSatırınX(1), belge.findBlock(ayet.metinler[1].başlangıç).layout()->lineAt(0).x())
      << "the number hangs before the text";
  // A copy of the whole verse has the texts without the names; find does not meet them.
  QTextCursor seçim(p.Belge().belge.get());
  seçim.setPosition(ayet.başlangıç);
  seçim.setPosition(ayet.bitiş, QTextCursor::KeepAnchor);
  p.Metin->setTextCursor(seçim);
  QTest::keyClick(p.Metin, Qt::Key_C, Qt::ControlModifier);
  const QString kopya = QApplication::clipboard()->text();
  EXPECT_FALSE(kopya.contains(TürTanımı(MetinTürü::Çeviri1).ad));
  // The copy carries the verse number and the first package's text, and it ends with the second
  // package's text.
  EXPECT_TRUE(kopya.contains("255. " + PaketMetinleri(1)[2][255])) << kopya.toStdString();
  EXPECT_TRUE(kopya.endsWith(PaketMetinleri(2)[2][255]));
  p.BulÇubuğunuAç();
  p.BulKutusu->setText(QStringLiteral("Lemirat"));
  EXPECT_TRUE(p.Bulunanlar().isEmpty());
}

TEST_F(OkumaGörünüşü, BüyütülmüşKapanınOlağanBoyutuKalır) {
  const QRect ekran = QGuiApplication::primaryScreen()->availableGeometry();
  // A normal rect of half the screen, offset from its corner, is stored as the window's place
  // along with the maximised flag.
  const QRect olağan(ekran.x() + 40, ekran.y() + 30, ekran.width() / 2, ekran.height() / 2);
  OkumaDurumu durum;
  durum.alan = olağan;
  durum.büyütülmüş = true;
  durum.türler = MetindekiTürler("");
  OkumaDurumunuYaz(durum);
  {
    OkumaPenceresi& p = Aç(QSize());
    QTRY_VERIFY(p.isMaximized());
    EXPECT_NE(p.geometry().size(), olağan.size());
    p.close();
  }
  const OkumaDurumu kalan = OkumaDurumunuOku();
  EXPECT_TRUE(kalan.büyütülmüş);
  ASSERT_TRUE(kalan.alan);
  EXPECT_EQ(kalan.alan->size(), olağan.size()) << "the normal size, not the screen";
  form().activateWindow();
  // Reopening through Ctrl+O maximises again, and restoring gives back the stored normal size.
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  OkumaPenceresi* p = form().OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  QTRY_VERIFY(p->isMaximized());
  p->showNormal();
  QTRY_VERIFY(!p->isMaximized());
  EXPECT_EQ(p->geometry().size(), olağan.size());
}

}  // namespace
