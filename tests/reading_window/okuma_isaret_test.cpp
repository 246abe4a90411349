// The Arabic text as the reading window draws it: the open tanween in the Quran font's own
// signs, copied back as stored; and a mark on a hit that colours the letters without parting
// a joined word.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGlyphRun>
#include <QLineEdit>
#include <QPushButton>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <algorithm>

#include "acik_tenvin.h"
#include "arapca_ayet.h"
#include "bagimsiz_sayim.h"
#include "glif_denetimi.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"

namespace {

using OkumaİşaretDüzeneği = OkumaDüzeneği;

// The verse's Arabic paragraph in the window's document.
QTextBlock ArapçaParagraf(const OkumaPenceresi& p, int ayet) {
  EXPECT_TRUE(BelgeninTamamınıBekle(p));
  const AyetAralığı& a = p.Belge().ayetler[AyetSırası(p.Belge().ayetler, ayet)];
  for (const MetinAralığı& m : a.metinler)
    if (m.tür == MetinTürü::Arapça) return p.Belge().belge->findBlock(m.başlangıç);
  return {};
}

// The glyphs of a laid-out paragraph, in no particular order: a joined word drawn in pieces
// comes out with other glyphs (isolated and final forms in place of initial and medial ones).
QList<quint32> Glifleri(const QTextBlock& blok) {
  blok.document()->documentLayout()->blockBoundingRect(blok);  // laid out, wherever it stands
  QList<quint32> glifler;
  for (int i = 0; i < blok.layout()->lineCount(); ++i)
    for (const QGlyphRun& koşu : blok.layout()->lineAt(i).glyphRuns())
      glifler += koşu.glyphIndexes();
  std::sort(glifler.begin(), glifler.end());
  return glifler;
}

QList<quint32> SıralıGlifler(const QString& metin, const QFont& yazı) {
  QList<quint32> glifler;
  for (const auto& [aile, koşu] : Glifler(metin, yazı)) glifler += koşu;
  std::sort(glifler.begin(), glifler.end());
  return glifler;
}

TEST_F(OkumaİşaretDüzeneği, AçıkTenvinFontunİşaretleriyleÇizilirKopyadaSaklandığıGibi) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 2);
  const struct {
    int ayet;
    QChar saklanan, çizilen;
  } durumlar[] = {{2, QChar(0x0657), QChar(0x08F0)},
                  {7, QChar(0x065E), QChar(0x08F1)},
                  {255, QChar(0x0656), QChar(0x08F2)}};
  for (const auto& d : durumlar) {
    const QString saklanan = PaketMetinleri(3)[2][d.ayet];
    ASSERT_TRUE(saklanan.contains(d.saklanan)) << d.ayet;
    const QTextBlock blok = ArapçaParagraf(p, d.ayet);
    EXPECT_EQ(blok.text(), AçıkTenvinleÇiz(ArapçaAyetMetni(saklanan, d.ayet))) << d.ayet;
    EXPECT_TRUE(blok.text().contains(d.çizilen)) << d.ayet;
    const QFont yazı = blok.begin().fragment().charFormat().font();
    EXPECT_EQ(GlifSorunları(blok.text(), yazı), GlifSorunu{}) << d.ayet;
    const QList<quint32> glifler = Glifleri(blok);
    EXPECT_FALSE(glifler.isEmpty()) << d.ayet;
    EXPECT_FALSE(glifler.contains(0)) << d.ayet;
    for (int i = 0; i < blok.layout()->lineCount(); ++i)
      for (const QGlyphRun& koşu : blok.layout()->lineAt(i).glyphRuns())
        EXPECT_EQ(koşu.rawFont().familyName(), QStringLiteral("Amiri Quran")) << d.ayet;

    // Selected and copied, and copied with its reference: the stored signs.
    QTextCursor imleç(blok);
    imleç.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    p.Metin->setTextCursor(imleç);
    p.Metin->copy();
    EXPECT_EQ(QApplication::clipboard()->text(),
              ArapçaAyetMetni(saklanan, d.ayet).replace(QChar::Nbsp, u' '));
    AnaPenceredeSeç("Bakara", d.ayet);
    p.KaynağıylaKopyala();
    EXPECT_TRUE(QApplication::clipboard()->text().contains(saklanan)) << d.ayet;
    EXPECT_FALSE(QApplication::clipboard()->text().contains(d.çizilen)) << d.ayet;
  }
}

// A hit after a prefix: "كتاب" in 2:2 stands after the article of ٱلۡكِتَٰبُ.
TEST_F(OkumaİşaretDüzeneği, AramaİşaretiSözcüğüBölmez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  const QTextBlock önce = ArapçaParagraf(p, 2);
  const QList<quint32> işaretsiz = Glifleri(önce);
  const QFont yazı = önce.begin().fragment().charFormat().font();
  ASSERT_EQ(işaretsiz, SıralıGlifler(önce.text(), yazı));

  Yaz(form().AnahtarSözcüğeGöreBulKutusu, QStringLiteral("كتاب"));
  form().BulButonu->click();
  ASSERT_TRUE(form().AramaSonucuModu);
  const QTextBlock blok = ArapçaParagraf(p, 2);
  // The hit is marked in red over the text, from inside the word on; no part of the paragraph
  // changed its font, weight or size.
  int kırmızı = 0;
  for (const QTextEdit::ExtraSelection& işaret : p.Metin->extraSelections())
    if (işaret.format.foreground().color() == p.Renkler().vurgu &&
        işaret.cursor.selectionStart() >= blok.position() &&
        işaret.cursor.selectionEnd() <= blok.position() + blok.length()) {
      EXPECT_EQ(işaret.cursor.selectedText(), QStringLiteral("كِتَٰبُ"));
      ++kırmızı;
    }
  EXPECT_EQ(kırmızı, 1);
  for (auto parça = blok.begin(); !parça.atEnd(); ++parça)
    EXPECT_EQ(parça.fragment().charFormat().font(), yazı);
  EXPECT_EQ(Glifleri(blok), işaretsiz) << "the marked word keeps its joined shapes";

  // The find bar's hits and the current verse's mark: colour and background, no font.
  p.BulÇubuğunuAç();
  Yaz(p.BulKutusu, QStringLiteral("كتاب"));
  ASSERT_FALSE(p.Bulunanlar().isEmpty());
  for (const QTextEdit::ExtraSelection& işaret : p.Metin->extraSelections()) {
    for (const int özellik :
         {QTextFormat::FontWeight, QTextFormat::FontPointSize, QTextFormat::FontPixelSize,
          QTextFormat::FontFamilies, QTextFormat::FontItalic, QTextFormat::FontLetterSpacing})
      EXPECT_FALSE(işaret.format.hasProperty(özellik)) << özellik;
  }
  EXPECT_EQ(Glifleri(ArapçaParagraf(p, 2)), işaretsiz);
}

}  // namespace
