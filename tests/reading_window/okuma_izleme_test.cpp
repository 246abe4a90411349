// The reading window and the main window following each other, at several window sizes.

#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QTimer>

#include "bagimsiz_sayim.h"
#include "bul_sonucu_formu.h"
#include "metin_karsilastirma.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "zengin_metin_kutusu.h"

namespace {

class Okumaİzleme : public OkumaDüzeneği, public ::testing::WithParamInterface<QSize> {};

// The verse's first line stands at the top of the view (the document's margin aside), unless
// the view cannot scroll that far.
void ÜsteKaydırılmış(const OkumaPenceresi& p, int yer) {
  const QScrollBar* çubuk = p.Metin->verticalScrollBar();
  if (çubuk->value() == çubuk->maximum()) {
    EXPECT_GE(yer, 0);
    EXPECT_LT(yer, p.Metin->viewport()->height());
  } else {
    EXPECT_GE(yer, 0);
    EXPECT_LE(yer, 12);
  }
}

// The pixel rows from the current verse's first line to its last that its mark leaves in the
// plain background, at the view's edge and at the end of its first line, as the screen shows
// them: any such row reads as a stripe between the verse's paragraphs.  The rows just above and
// below the verse are counted apart: they must be plain background.
struct Şerit {
  int boşSatır = 0;
  bool üstüBoş = false;
  bool altıBoş = false;
};
Şerit İşaretŞeridi(const OkumaPenceresi& p, const AyetAralığı& ayet) {
  const QImage görüntü = p.Metin->viewport()->grab().toImage();
  const QColor zemin = p.Metin->palette().color(QPalette::Base);
  const auto köşe = [&p](const QTextLayout* d) {
    return d->position() -
           QPointF(p.Metin->horizontalScrollBar()->value(), p.Metin->verticalScrollBar()->value());
  };
  const QTextLayout* ilkDüzen = p.Metin->document()->findBlock(ayet.başlangıç).layout();
  const QTextLayout* sonDüzen = p.Metin->document()->findBlock(ayet.bitiş - 1).layout();
  const QTextLine ilk = ilkDüzen->lineAt(0);
  const QTextLine son = sonDüzen->lineAt(sonDüzen->lineCount() - 1);
  const int üst = qCeil(köşe(ilkDüzen).y() + ilk.y());
  const int alt = qFloor(köşe(sonDüzen).y() + son.y() + son.height());
  const int satırSonu = qFloor(köşe(ilkDüzen).x() + ilk.x() + ilk.width()) - 1;
  Şerit ş;
  for (const int x : {1, satırSonu})
    for (int y = üst; y < alt; ++y)
      if (y >= 0 && y < görüntü.height() && görüntü.pixelColor(x, y) == zemin) ++ş.boşSatır;
  ş.üstüBoş = üst - 2 < 0 || görüntü.pixelColor(1, üst - 2) == zemin;
  ş.altıBoş = alt + 2 >= görüntü.height() || görüntü.pixelColor(1, alt + 2) == zemin;
  return ş;
}

TEST_P(Okumaİzleme, AnaPenceredeSeçilenSureVeAyetOkumaPenceresindeÜsteGelir) {
  OkumaPenceresi& p = Aç(GetParam());
  EXPECT_EQ(p.Sure(), 1) << "opens on the main window's sura";
  EXPECT_EQ(p.Ayet(), 1);
  EXPECT_EQ(p.windowTitle(), "Fatiha Suresi - Okuma");

  // The lists.
  AnaPenceredeSeç("Bakara", 255);
  EXPECT_EQ(p.Sure(), 2);
  EXPECT_EQ(p.Ayet(), 255);
  EXPECT_EQ(p.windowTitle(), "Bakara Suresi - Okuma");
  ÜsteKaydırılmış(p, AyetinGörünümdekiYeri(p, 255));
  // The rest of the sura, built after the first screen, moves nothing.
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  EXPECT_EQ(p.Belge().ayetler.size(), 286);
  ÜsteKaydırılmış(p, AyetinGörünümdekiYeri(p, 255));
  // The current verse is marked over its whole extent, one band without stripes, and no more.
  const Şerit şerit = İşaretŞeridi(p, p.Belge().ayetler[254]);
  EXPECT_EQ(şerit.boşSatır, 0) << "a stripe in the current verse's mark";
  EXPECT_TRUE(şerit.üstüBoş);
  EXPECT_TRUE(şerit.altıBoş);
  // The first verse comes with the sura's heading.
  AnaPenceredeSeç("Bakara", 1);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), 0);
  AnaPenceredeSeç("Bakara", 255);

  // The number box, then the verse box.
  form().NoyaGöreSureBulKutusu->setFocus();
  QTest::keyClicks(form().NoyaGöreSureBulKutusu, "112");
  EXPECT_EQ(p.Sure(), 112);
  EXPECT_EQ(p.windowTitle(), "İhlas Suresi - Okuma");
  AnaPenceredeSeç("Bakara", 1);
  Yaz(form().AyetBulKutusu, "282");
  EXPECT_EQ(p.Ayet(), 282);
  ÜsteKaydırılmış(p, AyetinGörünümdekiYeri(p, 282));
  // The name box.
  Yaz(form().AdaGöreSureBulKutusu, "Yasin");
  EXPECT_EQ(p.Sure(), 36);
}

TEST_P(Okumaİzleme, OkumaPenceresindeSeçilenAyetAnaPenceredeSeçilir) {
  OkumaPenceresi& p = Aç(GetParam());
  AnaPenceredeSeç("Bakara", 10);
  const int üstteki = p.Metin->verticalScrollBar()->value();

  // A click on verse 11's text.
  QTextCursor imleç(p.Belge().belge.get());
  imleç.setPosition(p.Belge().ayetler[10].metinler[0].başlangıç + 3);
  const QPoint yer = p.Metin->cursorRect(imleç).center();
  QTest::mouseClick(p.Metin->viewport(), Qt::LeftButton, {}, yer);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "11");
  EXPECT_EQ(form().AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[2][11]);
  EXPECT_EQ(p.Ayet(), 11);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), üstteki) << "a click does not scroll";

  // Up and Down from verse to verse.
  p.Metin->setFocus();
  QTest::keyClick(p.Metin, Qt::Key_Down);
  QTest::keyClick(p.Metin, Qt::Key_Down);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "13");
  QTest::keyClick(p.Metin, Qt::Key_Up);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "12");
  EXPECT_EQ(p.Ayet(), 12);
  EXPECT_EQ(form().AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[2][12]);

  // Alt+Right and Alt+Left change the sura in both windows, in the list's order or not.
  form().İnişSırasınaGöreSeçeneği->click();
  AnaPenceredeSeç("Bakara", 10);
  QTest::keyClick(p.Metin, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(form().KurandakiSırasıEtiketi->text(), "3");
  EXPECT_EQ(form().SureListesi->currentItem()->text(), "Al-i İmran");
  EXPECT_EQ(p.Sure(), 3);
  EXPECT_EQ(p.Ayet(), 1);
  QTest::keyClick(p.Metin, Qt::Key_Left, Qt::AltModifier);
  QTest::keyClick(p.Metin, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(form().KurandakiSırasıEtiketi->text(), "1");
  QTest::keyClick(p.Metin, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(p.Sure(), 1) << "nothing before the first sura";

  // Page Down, End and Home scroll without choosing.
  AnaPenceredeSeç("Bakara", 1);
  QTest::keyClick(p.Metin, Qt::Key_PageDown);
  EXPECT_GT(p.Metin->verticalScrollBar()->value(), 0);
  QTest::keyClick(p.Metin, Qt::Key_End);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), p.Metin->verticalScrollBar()->maximum());
  QTest::keyClick(p.Metin, Qt::Key_Home);
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), 0);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "1");
  EXPECT_TRUE(mesajlar_.empty());
}

INSTANTIATE_TEST_SUITE_P(Boyutlar, Okumaİzleme,
                         ::testing::Values(QSize(640, 480), QSize(1000, 700), QSize(1900, 1000)),
                         [](const auto& bilgi) {
                           return std::to_string(bilgi.param.width()) + "x" +
                                  std::to_string(bilgi.param.height());
                         });

using OkumaAramaİzleme = OkumaDüzeneği;

// Positions of the characters drawn in the search's red bold in the reading window's document.
QList<int> KırmızıKalın(const QTextDocument& belge) {
  const QColor kırmızı = AçıkRenkler().vurgu;
  QList<int> yerler;
  for (QTextBlock blok = belge.begin(); blok.isValid(); blok = blok.next())
    for (auto parça = blok.begin(); !parça.atEnd(); ++parça) {
      const QTextFragment f = parça.fragment();
      const QTextCharFormat b = f.charFormat();
      if (b.foreground().color() == kırmızı && b.fontWeight() > QFont::Normal)
        for (int i = 0; i < f.length(); ++i) yerler << f.position() + i;
    }
  return yerler;
}

TEST_F(OkumaAramaİzleme, SuredekiAramanınBulduklarıOkumaPenceresindeKırmızıKalın) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  form().ÇeviriSeçeneği2->click();
  Yaz(form().AnahtarSözcüğeGöreBulKutusu, "iman");
  form().BulButonu->click();
  ASSERT_TRUE(form().AramaSonucuModu);
  const std::vector<int> ayetler = PakettekiAyetler(2, 2, "iman");
  EXPECT_EQ(p.Ayet(), ayetler.front()) << "the first hit";

  // Every occurrence in translation 2's texts, nothing in translation 1's.
  const QString metin = p.Belge().belge->toPlainText();
  const QList<int> kırmızı = KırmızıKalın(*p.Belge().belge);
  int beklenen = 0;
  for (const AyetAralığı& ayet : p.Belge().ayetler) {
    for (const MetinAralığı& m : ayet.metinler) {
      if (m.tür == MetinTürü::Çeviri2) {
        beklenen += GeçtiğiYerler(metin.mid(m.başlangıç, m.uzunluk), "iman").size() * 4;
        continue;
      }
      for (int i = m.başlangıç; i < m.başlangıç + m.uzunluk; ++i) EXPECT_FALSE(kırmızı.contains(i));
    }
  }
  EXPECT_GT(beklenen, 0);
  EXPECT_EQ(kırmızı.size(), beklenen);

  // A hit chosen in the main window's list goes to the top of the reading window.
  form().AyetListesi->setCurrentRow(2);
  EXPECT_EQ(p.Ayet(), ayetler[2]);
  // A verse the search did not find, chosen in the reading window, ends the search.
  int bulunmayan = 1;
  while (std::find(ayetler.begin(), ayetler.end(), bulunmayan) != ayetler.end()) ++bulunmayan;
  QTextCursor imleç(p.Belge().belge.get());
  imleç.setPosition(p.Belge().ayetler[bulunmayan - 1].metinler[0].başlangıç + 1);
  p.Metin->verticalScrollBar()->setValue(0);
  p.Metin->setTextCursor(imleç);
  p.Metin->ensureCursorVisible();
  QTest::mouseClick(p.Metin->viewport(), Qt::LeftButton, {}, p.Metin->cursorRect(imleç).center());
  EXPECT_FALSE(form().AramaSonucuModu);
  EXPECT_EQ(form().AyetListesi->count(), 286);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), QString::number(bulunmayan));
  EXPECT_TRUE(KırmızıKalın(*p.Belge().belge).isEmpty()) << "the marks go with the search";

  // Clearing the search takes the marks away too.
  Yaz(form().AnahtarSözcüğeGöreBulKutusu, "Allah");
  form().BulButonu->click();
  EXPECT_FALSE(KırmızıKalın(*p.Belge().belge).isEmpty());
  form().TemizleButonu->click();
  EXPECT_TRUE(KırmızıKalın(*p.Belge().belge).isEmpty());
}

}  // namespace

namespace {

// A phrase in Arabic letters: its hits are marked in the Arabic text, each the matched letters
// with their own marks, and nothing in the translations.
TEST_F(OkumaAramaİzleme, ArapçaAramanınBulduklarıArapçaMetindeİşaretlenir) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 1);
  const QString ifade = QStringLiteral("الرحمن الرحيم");
  form().AnahtarSözcüğeGöreBulKutusu->setText(ifade);
  form().BulButonu->click();
  ASSERT_TRUE(form().AramaSonucuModu);
  QStringList bulunanAyetler;
  for (const QString& bulgu : BağımsızSayım(3, ifade))
    if (bulgu.startsWith(QStringLiteral("1|"))) bulunanAyetler << bulgu.section(u'|', 1);
  ASSERT_FALSE(bulunanAyetler.isEmpty());

  // The red runs, as text, and the verse each stands in: drawn over the Arabic text, whose
  // joined letters a format of their own would part.
  EXPECT_TRUE(KırmızıKalın(*p.Belge().belge).isEmpty());
  QList<int> kırmızı;
  for (const QTextEdit::ExtraSelection& işaret : p.Metin->extraSelections())
    if (işaret.format.foreground().color() == p.Renkler().vurgu)
      for (int i = işaret.cursor.selectionStart(); i < işaret.cursor.selectionEnd(); ++i)
        kırmızı << i;
  const QString metin = p.Belge().belge->toPlainText();
  QStringList parçalar, ayetler;
  for (int i = 0; i < kırmızı.size(); ++i) {
    if (i == 0 || kırmızı[i] != kırmızı[i - 1] + 1) {
      parçalar << QString();
      const AyetAralığı& ayet = p.Belge().ayetler[KonumdakiAyet(p.Belge().ayetler, kırmızı[i])];
      ayetler << QString::number(ayet.no);
      bool arapçada = false;
      for (const MetinAralığı& m : ayet.metinler)
        arapçada = arapçada || (m.tür == MetinTürü::Arapça && kırmızı[i] >= m.başlangıç &&
                                kırmızı[i] < m.başlangıç + m.uzunluk);
      EXPECT_TRUE(arapçada) << kırmızı[i];
    }
    parçalar.last() += metin[kırmızı[i]];
  }
  EXPECT_EQ(ayetler, bulunanAyetler);
  // Verse 3 is the phrase alone, as the Quran spells it.
  for (const QString& parça : parçalar) EXPECT_EQ(parça, PaketMetinleri(3)[1][3]);
}

TEST_F(OkumaAramaİzleme, SonuçPenceresindeGösterilenAyetiOkumaPenceresiİzler) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 2);
  form().AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(form().AnahtarSözcüğeGöreBulKutusu, "musa");
  const std::vector<int> sureler = PakettekiSureler(1, "musa");
  ASSERT_GE(sureler.size(), 2);
  std::vector<std::pair<int, int>> görülen;
  bool işaretli = false;
  QTimer::singleShot(0, &form(), [&] {
    auto* sonuç = dynamic_cast<BulSonucuFormu*>(QApplication::activeModalWidget());
    if (!sonuç) return;
    görülen.emplace_back(p.Sure(), p.Ayet());
    işaretli = !KırmızıKalın(*p.Belge().belge).isEmpty();
    sonuç->denetimler().SureListesi->setCurrentRow(1);
    görülen.emplace_back(p.Sure(), p.Ayet());
    sonuç->reject();
  });
  QTest::mouseClick(form().TümSurelerdeBulButonu, Qt::LeftButton);
  ASSERT_EQ(görülen.size(), 2u) << "the result window did not open";
  EXPECT_EQ(görülen[0], std::pair(sureler[0], PakettekiAyetler(1, sureler[0], "musa").front()));
  EXPECT_EQ(görülen[1], std::pair(sureler[1], PakettekiAyetler(1, sureler[1], "musa").front()));
  EXPECT_TRUE(işaretli) << "the phrase marked as in the result window";
  // Closed: back to the main window's sura and verse, unmarked.
  EXPECT_EQ(p.Sure(), 1);
  EXPECT_EQ(p.Ayet(), 2);
  EXPECT_TRUE(KırmızıKalın(*p.Belge().belge).isEmpty());
}

}  // namespace
