// The reading window itself: opening and closing, zoom and place kept, the kinds shown, the
// display settings, find, copy with the reference, and what a screen reader reads.

#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QScreen>
#include <QScrollBar>
#include <QTest>
#include <QTextDocument>
#include <QToolButton>
#include <QWheelEvent>

#include "arapca_ayet.h"
#include "ayar_deposu.h"
#include "goruntu_ayarlari.h"
#include "okuma_boyutu.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "renk.h"

namespace {

using OkumaPenceresiTesti = OkumaDüzeneği;

// A verse's Arabic text as the window shows it: the package's text closed by its end sign.
QString Arapça(int sure, int ayet) { return ArapçaAyetMetni(PaketMetinleri(3)[sure][ayet], ayet); }

// The font of the verse's text of the given kind (the first translation unless said).
QFont BelgeYazısı(const OkumaPenceresi& p, int ayet, MetinTürü tür = MetinTürü::Çeviri1) {
  // `ayet - 1` indexes the verse list, which holds when the document shows a sura from its first
  // verse.
  QTextCursor imleç(p.Belge().belge.get());
  for (const MetinAralığı& m : p.Belge().ayetler[ayet - 1].metinler)
    if (m.tür == tür) imleç.setPosition(m.başlangıç + 1);
  // A position of 0 means no range of that kind was found.
  EXPECT_GT(imleç.position(), 0) << "the verse shows that kind";
  return imleç.charFormat().font();
}

TEST_F(OkumaPenceresiTesti, CtrlOAçarTekPencereÖneGelirCtrlWVeAnaPencereKapatır) {
  AnaForm& f = Başlat();
  ASSERT_FALSE(f.ProgramMenüsü->actions().isEmpty());
  EXPECT_EQ(f.ProgramMenüsü->actions().front()->text(), "&Okuma Penceresi");
  EXPECT_EQ(f.ProgramMenüsü->actions().front()->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_O));
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  // QPointer is cleared when the window object is destroyed, so the null checks below wait for
  // deletion, not just hiding.
  QPointer<OkumaPenceresi> p = f.OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.data()));
  EXPECT_TRUE(p->isWindow());
  // The window is not a fixed-size dialog, and a minimum width under 400 px leaves room to shrink
  // it.
  EXPECT_FALSE(p->windowFlags() & Qt::MSWindowsFixedSizeDialogHint);
  EXPECT_LT(p->minimumWidth(), 400) << "resizable";

  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  // A second Ctrl+O must hand back the same object, not a new window.
  EXPECT_EQ(f.OkumaPenceresiNesnesi(), p.data()) << "one reading window at a time";
  EXPECT_TRUE(QTest::qWaitForWindowActive(p.data())) << "brought forward";

  QTest::keyClick(p->Metin, Qt::Key_W, Qt::ControlModifier);
  QTRY_VERIFY(p.isNull());
  EXPECT_EQ(f.OkumaPenceresiNesnesi(), nullptr);

  f.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  p = f.OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  // Closing the main window takes the reading window with it; bitişler_ must then hold a single 0.
  Kapat();
  QTRY_VERIFY(p.isNull());
  EXPECT_EQ(bitişler_, std::vector<int>{0});
}

TEST_F(OkumaPenceresiTesti, YakınlaştırmaYerVeDurumBirSonrakiAçılışaKalır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 30);
  const double olağan = p.Punto();
  // The default size comes from the display settings' size index; the Arabic text gets
  // ArapçaPuntosu of that size, not the size itself.
  EXPECT_EQ(olağan, PuntoDeğeri(GörüntüAyarları.YazıBoyutuSırası));
  EXPECT_EQ(BelgeYazısı(p, 30).pointSizeF(), olağan);
  EXPECT_EQ(BelgeYazısı(p, 30, MetinTürü::Arapça).pointSizeF(), ArapçaPuntosu(olağan));

  // Ctrl+plus past the dialog's largest size up to 36 pt, every press a larger size, and no
  // further.
  double önceki = p.Punto();
  int basış = 0;
  // Each press must grow the size by at least 8%, and the maximum must be reached in fewer than 15
  // presses; the 30-press cap stops the loop if it is never reached.
  for (; basış < 30 && p.Punto() < EnBüyükOkumaPuntosu; ++basış) {
    QTest::keyClick(p.Metin, Qt::Key_Plus, Qt::ControlModifier);
    EXPECT_GE(p.Punto(), önceki * 1.08) << "a step a reader can tell";
    önceki = p.Punto();
  }
  EXPECT_LT(basış, 15);
  // One more press at the maximum leaves the size there.
  QTest::keyClick(p.Metin, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(p.Punto(), EnBüyükOkumaPuntosu);
  EXPECT_EQ(BelgeYazısı(p, 30).pointSizeF(), EnBüyükOkumaPuntosu);
  // The Arabic text takes its own step with every step of the window.
  EXPECT_EQ(BelgeYazısı(p, 30, MetinTürü::Arapça).pointSizeF(), ArapçaPuntosu(EnBüyükOkumaPuntosu));
  EXPECT_GT(ArapçaPuntosu(EnBüyükOkumaPuntosu), EnBüyükOkumaPuntosu);
  EXPECT_EQ(p.Ayet(), 30) << "the current verse stays";
  QTest::keyClick(p.Metin, Qt::Key_0, Qt::ControlModifier);
  EXPECT_EQ(p.Punto(), olağan);
  EXPECT_FALSE(p.Yakınlaştırılmış());
  // Thirty Ctrl+minus presses reach the minimum and stop there.
  for (int i = 0; i < 30; ++i) QTest::keyClick(p.Metin, Qt::Key_Minus, Qt::ControlModifier);
  EXPECT_EQ(p.Punto(), EnKüçükOkumaPuntosu);
  QTest::keyClick(p.Metin, Qt::Key_0, Qt::ControlModifier);
  QTest::keyClick(p.Metin, Qt::Key_Minus, Qt::ControlModifier);
  // From the default, one Ctrl+minus gives the size one step below it.
  EXPECT_EQ(p.Punto(), YakınlaştırılmışPunto(olağan, -1));
  EXPECT_LT(p.Punto(), olağan);

  // Ctrl+wheel: a notch is a step; a plain wheel scrolls.
  const QPoint orta = p.Metin->viewport()->rect().center();
  // An angle delta of 120 is one notch. From step -1, two notches with Ctrl held give step +1.
  QWheelEvent yukarı(orta, p.Metin->viewport()->mapToGlobal(orta), {}, {0, 120}, Qt::NoButton,
                     Qt::ControlModifier, Qt::NoScrollPhase, false);
  QApplication::sendEvent(p.Metin->viewport(), &yukarı);
  QApplication::sendEvent(p.Metin->viewport(), &yukarı);
  EXPECT_EQ(p.Punto(), YakınlaştırılmışPunto(olağan, 1));

  // The document's translation text follows the last wheel step as well.
  EXPECT_EQ(BelgeYazısı(p, 30).pointSizeF(), p.Punto());
}

TEST_F(OkumaPenceresiTesti, KapanıştaSaklananlarİkinciAçılıştaGeriGelir) {
  QRect yer;
  {
    OkumaPenceresi& p = Aç();
    p.Yakınlaştır(1);
    p.TürüGöster(MetinTürü::Arapça, false);
    p.TürüGöster(MetinTürü::Çeviri1, false);
    const QRect ekran = p.screen()->availableGeometry();
    // The window is moved to a known rectangle inside the screen's free area, 30 and 20 px from
    // its corner at half its size, so the reopened geometry can be compared exactly.
    yer = QRect(ekran.x() + 30, ekran.y() + 20, ekran.width() / 2, ekran.height() / 2);
    p.setGeometry(yer);
    // Ctrl+W closes and destroys the window, so the reference is not used past this block.
    QTest::keyClick(p.Metin, Qt::Key_W, Qt::ControlModifier);
  }
  // The shown kinds and the zoomed size are written to the settings when the window closes.
  EXPECT_EQ(AyarMetni(Ayar::OkumaMetinleri), "2");
  const double yakın = YakınlaştırılmışPunto(PuntoDeğeri(GörüntüAyarları.YazıBoyutuSırası), 1);
  EXPECT_EQ(AyarMetni(Ayar::OkumaPuntosu), QString::number(yakın));
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  OkumaPenceresi* p = form().OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
  EXPECT_EQ(p->Punto(), yakın);
  EXPECT_EQ(p->Türler(), QList<MetinTürü>{MetinTürü::Çeviri2});
  EXPECT_FALSE(p->TürMenüleri[0]->isChecked()) << "the Arabic text stays hidden";
  EXPECT_FALSE(p->TürMenüleri[1]->isChecked());
  EXPECT_EQ(p->geometry(), yer);

  // Maximised is kept too, and the size it is restored to.
  p->showMaximized();
  QTRY_VERIFY(p->isMaximized());
  p->close();
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  p = form().OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  QTRY_VERIFY(p->isMaximized());
}

TEST_F(OkumaPenceresiTesti, GösterilecekMetinlerMenüdenSeçilirBiriHepKalır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("İhlas", 1);
  ASSERT_EQ(p.TürMenüleri.size(), MetinTürleri().size());
  EXPECT_EQ(p.TürMenüleri[0]->text(), "Arapça");
  EXPECT_EQ(p.TürMenüleri[1]->text(), "Lemirat Çevirisi");
  EXPECT_EQ(p.TürMenüleri[2]->text(), "Diyanet İşleri Başkanlığı Çevirisi");
  const auto gösterilen = [&p](const QString& metin) {
    return p.Belge().belge->toPlainText().contains(metin);
  };
  // The Arabic text, shown by default, closed by its end sign with the number in Arabic-Indic
  // digits.
  // (The document's plain text has the no-break space before the sign as a space.)
  const QString arapça = PaketMetinleri(3)[112][1] + QStringLiteral(" \u06DD١");
  const QString t1 = PaketMetinleri(1)[112][1];
  const QString t2 = PaketMetinleri(2)[112][1];
  EXPECT_TRUE(gösterilen(arapça));
  EXPECT_TRUE(gösterilen(t1));
  EXPECT_TRUE(gösterilen(t2));
  // Each menu item toggles its kind, and the document is rebuilt without that kind's text.
  p.TürMenüleri[0]->trigger();
  EXPECT_FALSE(gösterilen(arapça));
  EXPECT_TRUE(gösterilen(t1));
  p.TürMenüleri[2]->trigger();
  EXPECT_TRUE(gösterilen(t1));
  EXPECT_FALSE(gösterilen(t2));
  p.TürMenüleri[1]->trigger();  // the last one shown: refused
  EXPECT_TRUE(p.TürMenüleri[1]->isChecked());
  EXPECT_TRUE(gösterilen(t1));
  // Showing the Arabic text again makes the first translation no longer the last one shown, so it
  // can then be hidden; only the Arabic text remains.
  p.TürMenüleri[0]->trigger();
  p.TürMenüleri[1]->trigger();
  EXPECT_TRUE(gösterilen(arapça));
  EXPECT_FALSE(gösterilen(t1));
  EXPECT_FALSE(gösterilen(t2));
  // The current verse stays 1 through every rebuild.
  EXPECT_EQ(p.Ayet(), 1);
}

TEST_F(OkumaPenceresiTesti, YazıTipiBoyutVeZeminAyarlarıİzler) {
  OkumaPenceresi& p = Aç();
  // The zoom step is taken first, to show that a new size from the settings replaces the zoomed
  // one; size index 4 gives 14 pt.
  p.Yakınlaştır(1);
  GörüntüAyarları.YazıTipiAdı = "DejaVu Serif";
  GörüntüAyarları.YazıBoyutuSırası = 4;
  GörüntüAyarları.ZeminRengiSırası = 4;
  form().Etkinleştir();  // as the main window does when the dialog closes
  EXPECT_EQ(BelgeYazısı(p, 1).family(), "DejaVu Serif");
  EXPECT_EQ(BelgeYazısı(p, 1).pointSizeF(), 14) << "a changed size ends the zoom";
  // The background index is read back through the view's Base palette colour.
  EXPECT_EQ(RenktenRenkDeğeri(p.Metin->palette().color(QPalette::Base)), RenkDeğeri(4));
}

TEST_F(OkumaPenceresiTesti, BulÇubuğuHerBulunanıİşaretlerSayarVeDolaşır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 1);
  QTest::keyClick(p.Metin, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(p.BulÇubuğu->isVisible());
  ASSERT_TRUE(p.BulKutusu->hasFocus());
  Yaz(p.BulKutusu, "RAHMAN");
  // The expected count adds the folded "rahman" found in every Fatiha verse of both translation
  // packages, while the box holds "RAHMAN". More than one hit is needed for moving between hits to
  // be tested.
  int beklenen = 0;
  for (int ç : {1, 2})
    for (const QString& metin : PaketMetinleri(ç)[1])
      beklenen += TestKatla(metin).count(TestKatla("rahman"));
  ASSERT_GT(beklenen, 1);
  EXPECT_EQ(p.Bulunanlar().size(), beklenen);
  EXPECT_EQ(p.BulDurumu->text(), QString("1 / %1").arg(beklenen));
  // Every hit is marked.
  EXPECT_EQ(p.Metin->extraSelections().size(), beklenen);
  // Return and F3 move forward. From 3, three Shift+F3 presses go to 2, then 1, then wrap round to
  // the last hit.
  QTest::keyClick(p.BulKutusu, Qt::Key_Return);
  EXPECT_EQ(p.BulDurumu->text(), QString("2 / %1").arg(beklenen));
  QTest::keyClick(p.BulKutusu, Qt::Key_F3);
  EXPECT_EQ(p.BulDurumu->text(), QString("3 / %1").arg(beklenen));
  QTest::keyClick(p.BulKutusu, Qt::Key_F3, Qt::ShiftModifier);
  QTest::keyClick(p.BulKutusu, Qt::Key_F3, Qt::ShiftModifier);
  QTest::keyClick(p.BulKutusu, Qt::Key_F3, Qt::ShiftModifier);
  EXPECT_EQ(p.BulDurumu->text(), QString("%1 / %1").arg(beklenen)) << "round from the first";
  const Eşleşme& son = p.Bulunanlar().back();
  // Reaching a hit leaves the text cursor at that hit's end.
  EXPECT_EQ(p.Metin->textCursor().position(), son.başlangıç + son.uzunluk);

  p.BulKutusu->clear();
  // A box of spaces alone finds nothing and shows its own message instead of "Bulunamadı".
  Yaz(p.BulKutusu, "   ");
  EXPECT_TRUE(p.Bulunanlar().isEmpty());
  EXPECT_EQ(p.BulDurumu->text(), "Yalnız boşluktan oluşan söz aranmaz");
  p.BulKutusu->clear();
  Yaz(p.BulKutusu, "zzqq");
  EXPECT_EQ(p.BulDurumu->text(), "Bulunamadı");
  // The bar follows the sura.
  p.BulKutusu->setText("Allah");
  AnaPenceredeSeç("İhlas", 1);
  int ihlas = 0;
  for (int ç : {1, 2})
    for (const QString& metin : PaketMetinleri(ç)[112]) ihlas += TestKatla(metin).count("allah");
  EXPECT_EQ(p.Bulunanlar().size(), ihlas);
  // Escape in the box hides the bar.
  QTest::keyClick(p.BulKutusu, Qt::Key_Escape);
  EXPECT_FALSE(p.BulÇubuğu->isVisible());
}

TEST_F(OkumaPenceresiTesti, KopyalarDüzMetinKaynağıylaKopyalaAyetleriKaynaklarıyla) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 255);
  QApplication::clipboard()->clear();
  // Nothing selected: the current verse.
  QTest::keyClick(p.Metin, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(QApplication::clipboard()->text(), "Bakara 2:255\n" + Arapça(2, 255) + "\n" +
                                                   PaketMetinleri(1)[2][255] + "\n" +
                                                   PaketMetinleri(2)[2][255]);

  // A selection from inside verse 3's last text (translation 2) through verse 4's Arabic text
  // to inside its first translation.
  const auto& ayetler = p.Belge().ayetler;
  QTextCursor seçim(p.Belge().belge.get());
  // ayetler[2] is verse 3 and metinler[2] its package 2 text when all three kinds are shown.
  // Starting 2 characters in gives the .mid(2) below, and ending 5 characters into verse 4's
  // package 1 text gives the .left(5).
  seçim.setPosition(ayetler[2].metinler[2].başlangıç + 2);
  seçim.setPosition(ayetler[3].metinler[1].başlangıç + 5, QTextCursor::KeepAnchor);
  p.Metin->setTextCursor(seçim);
  QTest::keyClick(p.Metin, Qt::Key_C, Qt::ControlModifier);
  const QString düz = QApplication::clipboard()->text();
  // (A plain copy has the no-break space before the end sign as a space.)
  const QString arapça4 = Arapça(2, 4).replace(QChar(0xA0), u' ');
  EXPECT_EQ(düz.toStdString(), (PaketMetinleri(2)[2][3].mid(2) + "\n" + arapça4 + "\n4. " +
                                PaketMetinleri(1)[2][4].left(5))
                                   .toStdString());
  // A plain copy carries no HTML.
  EXPECT_FALSE(QApplication::clipboard()->mimeData()->hasHtml()) << "plain text only";

  // With a selection, Ctrl+Shift+C copies each verse the selection touches, here 3 and 4, in full.
  // The blocks are separated by a blank line, and chop(2) drops the last "\n\n".
  QTest::keyClick(p.Metin, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
  QString beklenen;
  for (int a : {3, 4})
    beklenen += QString("Bakara 2:%1\n%2\n%3\n%4\n\n")
                    .arg(a)
                    .arg(Arapça(2, a), PaketMetinleri(1)[2][a], PaketMetinleri(2)[2][a]);
  beklenen.chop(2);
  EXPECT_EQ(QApplication::clipboard()->text(), beklenen);

  // The context menu has it too, with the word processor export.
  QStringList öğeler;
  // Menu texts keep their & markers and are compared as they are.
  for (QAction* öğe : p.SağMenü->actions()) öğeler << öğe->text();
  EXPECT_TRUE(öğeler.contains("Kaynağıyla K&opyala"));
  EXPECT_TRUE(öğeler.contains("&Word'e Gönder"));
  EXPECT_TRUE(öğeler.contains("&PDF Olarak Kaydet..."));
}

TEST_F(OkumaPenceresiTesti, EkranOkuyucuHerDenetimiAdıylaMetniBaştanSonaOkur) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("İhlas", 1);
  p.BulÇubuğunuAç();
  // Every visible child that can take focus, menus and menu bars aside, must have a non-empty
  // accessible name.
  for (QWidget* denetim : p.findChildren<QWidget*>()) {
    if (!denetim->isVisible() || denetim->focusPolicy() == Qt::NoFocus) continue;
    if (qobject_cast<QMenu*>(denetim) || qobject_cast<QMenuBar*>(denetim)) continue;
    QAccessibleInterface* erişim = QAccessible::queryAccessibleInterface(denetim);
    ASSERT_NE(erişim, nullptr);
    EXPECT_FALSE(erişim->text(QAccessible::Name).isEmpty()) << denetim->metaObject()->className();
  }
  QAccessibleInterface* metin = QAccessible::queryAccessibleInterface(p.Metin);
  EXPECT_EQ(metin->text(QAccessible::Name), "Sure metni");
  QAccessibleTextInterface* okunan = metin->textInterface();
  ASSERT_NE(okunan, nullptr);
  // Read through the text interface, the whole text starts with the sura heading and holds each of
  // İhlas's four verses in both translations.
  const QString hepsi = okunan->text(0, okunan->characterCount());
  EXPECT_TRUE(hepsi.startsWith("İhlas Suresi"));
  for (int a = 1; a <= 4; ++a) {
    EXPECT_TRUE(hepsi.contains(PaketMetinleri(1)[112][a]));
    EXPECT_TRUE(hepsi.contains(PaketMetinleri(2)[112][a]));
  }
}

}  // namespace
