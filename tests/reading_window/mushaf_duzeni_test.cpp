// The Mushaf view: Görünüm > "Mushaf düzeni" sets the Arabic text alone, the verses running on
// in one justified right-to-left paragraph with their end signs and numbers inline; it marks,
// follows, finds, zooms and prints as the other view, and is kept for the next opening.

#include <gtest/gtest.h>

#include <QLineEdit>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "acik_tenvin.h"
#include "arapca_ayet.h"
#include "ayar_deposu.h"
#include "basili_sayfa.h"
#include "mushaf_duzeni.h"
#include "okuma_baskisi.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"

namespace {

class MushafDüzeniTesti : public OkumaDüzeneği {};

QString Çizilen(int sure, int ayet) {
  return AçıkTenvinleÇiz(ArapçaAyetMetni(PaketMetinleri(3)[sure][ayet], ayet));
}

TEST_F(MushafDüzeniTesti, AyetlerİkiYanaYaslıTekParagraftaNumaralarıİçinde) {
  OkumaPenceresi& p = Aç(QSize(900, 700));
  AnaPenceredeSeç("Bakara", 255);
  p.MushafDüzeniMenüsü->trigger();
  ASSERT_TRUE(p.MushafDüzeniAçık());
  const QTextDocument& belge = *p.Belge().belge;
  const auto& ayetler = p.Belge().ayetler;
  ASSERT_EQ(ayetler.size(), 286);
  // A paragraph a page of the Medina Mushaf: Bakara fills pages 2 to 49, page 3 opens at 2:6.
  const QList<int>& sayfaBaşları = p.İçerik().sayfaBaşları;
  EXPECT_EQ(sayfaBaşları.size(), 47);
  EXPECT_TRUE(sayfaBaşları.contains(6));
  QList<QTextBlock> paragraflar{belge.findBlock(ayetler[0].başlangıç)};
  for (int i = 0; i < 286; ++i) {
    if (i > 0 && sayfaBaşları.contains(i + 1)) {
      EXPECT_EQ(belge.findBlock(ayetler[i].başlangıç), paragraflar.back().next()) << i + 1;
      paragraflar << paragraflar.back().next();
    }
    EXPECT_EQ(belge.findBlock(ayetler[i].başlangıç), paragraflar.back()) << i + 1 << " runs on";
    EXPECT_EQ(belge.findBlock(ayetler[i].bitiş - 1), paragraflar.back()) << i + 1 << " runs on";
    QTextCursor ayet(const_cast<QTextDocument*>(&belge));
    ayet.setPosition(ayetler[i].başlangıç);
    ayet.setPosition(ayetler[i].bitiş, QTextCursor::KeepAnchor);
    // The end sign and the number inline, closing the verse's own letters.
    EXPECT_EQ(ayet.selectedText().replace(QChar(0xA0), u' '),
              Çizilen(2, i + 1).replace(QChar(0xA0), u' '))
        << i + 1;
  }
  // No translation, heading and Besmele centred above the verses.
  const QString metin = belge.toPlainText();
  EXPECT_FALSE(metin.contains(PaketMetinleri(2)[2][255]));
  EXPECT_FALSE(metin.contains(PaketMetinleri(1)[2][255]));
  EXPECT_TRUE(metin.startsWith(QStringLiteral("Bakara Suresi   \u2068البقرة\u2069\n") +
                               PaketMetinleri(3)[1][1] + u'\n'));
  EXPECT_EQ(belge.begin().next().blockFormat().alignment() & Qt::AlignHorizontal_Mask,
            Qt::AlignHCenter);
  // Every line but a paragraph's last reaches both edges.
  int satırlar = 0;
  for (const QTextBlock& paragraf : paragraflar) {
    EXPECT_EQ(paragraf.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignJustify);
    EXPECT_EQ(paragraf.blockFormat().layoutDirection(), Qt::RightToLeft);
    QTextLayout* düzen = paragraf.layout();
    for (int i = 0; i + 1 < düzen->lineCount(); ++i, ++satırlar) {
      const QTextLine satır = düzen->lineAt(i);
      QRectF mürekkep;
      for (const QGlyphRun& koşu : satır.glyphRuns()) mürekkep |= koşu.boundingRect();
      EXPECT_LT(mürekkep.left() - satır.x(), satır.width() * 0.03) << "line " << i;
      EXPECT_GT(mürekkep.right() - satır.x(), satır.width() * 0.97) << "line " << i;
    }
  }
  EXPECT_GT(satırlar, 100);
}

TEST_F(MushafDüzeniTesti, ŞimdikiAyetİşaretiİzlemeBulmaBüyütmeVeSaklama) {
  {
    OkumaPenceresi& p = Aç(QSize(900, 700));
    AnaPenceredeSeç("Bakara", 1);
    p.MushafDüzeniMenüsü->trigger();
    AnaPenceredeSeç("Bakara", 255);
    // The current verse: its own letters marked, not the paragraph's width.
    const AyetAralığı& ayet = p.Belge().ayetler[254];
    bool işaretli = false;
    for (const QTextEdit::ExtraSelection& s : p.Metin->extraSelections())
      if (s.cursor.selectionStart() == ayet.başlangıç && s.cursor.selectionEnd() == ayet.bitiş) {
        işaretli = true;
        EXPECT_FALSE(s.format.property(QTextFormat::FullWidthSelection).toBool());
        EXPECT_EQ(s.format.foreground().style(), Qt::NoBrush) << "the letters keep their colour";
      }
    EXPECT_TRUE(işaretli);
    // Followed to the top of the view by its line.
    const int üst = qRound(SatırınÜstü(*p.Belge().belge, ayet.başlangıç));
    EXPECT_GT(üst, 0);
    EXPECT_EQ(p.Metin->verticalScrollBar()->value(),
              std::min(üst, p.Metin->verticalScrollBar()->maximum()));
    // Find: in the Arabic text, each hit inside a verse.
    p.BulÇubuğunuAç();
    p.BulKutusu->setText(QStringLiteral("كرسيه"));
    ASSERT_EQ(p.Bulunanlar().size(), 1);
    EXPECT_EQ(KonumdakiAyet(p.Belge().ayetler, p.Bulunanlar()[0].başlangıç), 254);
    // Zoom keeps the view.
    const double önce = p.Punto();
    p.Yakınlaştır(1);
    EXPECT_GT(p.Punto(), önce);
    EXPECT_EQ(p.Belge().ayetler.size(), 286);
    EXPECT_EQ(p.Belge().belge->findBlock(p.Belge().ayetler[0].başlangıç),
              p.Belge().belge->findBlock(p.Belge().ayetler[4].başlangıç))
        << "still running on";
    QTest::keyClick(p.Metin, Qt::Key_W, Qt::ControlModifier);
  }
  EXPECT_EQ(AyarMetni(Ayar::OkumaMushaf), "1");
  form().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&form()));
  QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
  OkumaPenceresi* p = form().OkumaPenceresiNesnesi();
  ASSERT_TRUE(p);
  EXPECT_TRUE(p->MushafDüzeniAçık());
  EXPECT_TRUE(p->MushafDüzeniMenüsü->isChecked());
  EXPECT_FALSE(p->TürMenüleri[1]->isEnabled()) << "the kinds wait for the other view";
  p->MushafDüzeniMenüsü->trigger();
  EXPECT_TRUE(p->Belge().belge->toPlainText().contains(PaketMetinleri(2)[2][255]));
  EXPECT_TRUE(p->TürMenüleri[1]->isEnabled());
}

TEST_F(MushafDüzeniTesti, BasılıSayfadaNumaraSatırıYokArapçaMetinVar) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("İhlas", 1);
  p.MushafDüzeniMenüsü->trigger();
  QTemporaryDir klasör;
  const QString yol = klasör.filePath("ihlas.pdf");
  ASSERT_TRUE(SureyiPdfeYaz(p.İçerik(), p.Punto(), yol, true));
  const BasılıBelge belge = BasılıBelgeyiOku(yol);
  ASSERT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
  QStringList sözcükler;
  for (const BasılıSözcük& s : belge.sözcükler) sözcükler << s.metin;
  EXPECT_TRUE(sözcükler.contains("İhlas") && sözcükler.contains("Suresi")) << "the heading";
  for (const QString& s : sözcükler) EXPECT_NE(s, "1.") << "no numbered paragraph";
  EXPECT_FALSE(Bitişik(sözcükler).contains(Bitişik(PaketMetinleri(2)[112][1])));
  bool amiri = false;
  for (const BasılıYazıTipi& y : belge.yazıTipleri) amiri = amiri || y.ad.contains("Amiri");
  EXPECT_TRUE(amiri) << "the Arabic text is printed";
}

}  // namespace
