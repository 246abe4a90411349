// The Arabic text in the reading window as a reader meets it: each verse's paragraph laid out
// right to left from the right edge, in the Arabic font a step larger than the translations,
// with lines far enough apart that no mark of one line runs into the next.

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include "acik_tenvin.h"
#include "arapca_ayet.h"
#include "arapca_yazi_tipi.h"
#include "bagimsiz_sayim.h"
#include "odt_okuma.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "soffice_yedegi.h"

namespace {

using OkumaArapça = OkumaDüzeneği;

// Every Arabic paragraph of the window's document, laid out as when the reader has scrolled to
// the end (the window lays out only what the screen needs at first).
QList<QTextBlock> ArapçaParagraflar(const OkumaPenceresi& p) {
  EXPECT_TRUE(BelgeninTamamınıBekle(p));
  QTextDocument& belge = *p.Belge().belge;
  belge.documentLayout()->blockBoundingRect(belge.lastBlock());
  QList<QTextBlock> bloklar;
  for (const AyetAralığı& ayet : p.Belge().ayetler)
    for (const MetinAralığı& m : ayet.metinler)
      if (m.tür == MetinTürü::Arapça) bloklar << p.Belge().belge->findBlock(m.başlangıç);
  return bloklar;
}

TEST_F(OkumaArapça, ParagraflarSağdanSolaAmiriQuranİleDahaBüyük) {
  OkumaPenceresi& p = Aç();
  for (const auto& [sure, ayetSayısı] : {std::pair{"Fatiha", 7}, std::pair{"Bakara", 286}}) {
    AnaPenceredeSeç(sure, 1);
    const QList<QTextBlock> bloklar = ArapçaParagraflar(p);
    ASSERT_EQ(bloklar.size(), ayetSayısı) << "shown by default, one a verse";
    for (const QTextBlock& blok : bloklar) {
      EXPECT_EQ(blok.textDirection(), Qt::RightToLeft);
      const QTextCharFormat yazı = blok.begin().fragment().charFormat();
      EXPECT_EQ(QFontInfo(yazı.font()).family(), "Amiri Quran");
      EXPECT_EQ(yazı.fontPointSize(), ArapçaPuntosu(p.Punto()));
      EXPECT_GT(yazı.fontPointSize(), p.Punto());
      // Every line ends at the right edge of the column; a line that does not fill it leaves
      // its room on the left.
      const QTextLayout* düzen = blok.layout();
      ASSERT_GT(düzen->lineCount(), 0);
      for (int i = 0; i < düzen->lineCount(); ++i) {
        const QTextLine satır = düzen->lineAt(i);
        const QRectF kutu = satır.naturalTextRect();
        EXPECT_NEAR(kutu.right(), satır.x() + satır.width(), 1.5) << sure << " line " << i;
        if (kutu.width() < satır.width() / 2) {
          EXPECT_GT(kutu.left(), satır.x() + satır.width() / 2) << sure << " line " << i;
        }
      }
    }
  }
}

// The ink of each Arabic line, marks included, stays below the ink of the line above it and
// inside its own paragraph's first line.
TEST_F(OkumaArapça, SatırAralığıİşaretleriBütünTutar) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  int satırlar = 0;
  for (const QTextBlock& blok : ArapçaParagraflar(p)) {
    const QTextLayout* düzen = blok.layout();
    const QFontMetricsF ölçü(blok.begin().fragment().charFormat().font());
    double öncekiAlt = 0;  // the block's top, in the block's coordinates
    for (int i = 0; i < düzen->lineCount(); ++i) {
      const QTextLine satır = düzen->lineAt(i);
      const QString metin = blok.text().mid(satır.textStart(), satır.textLength());
      const QRectF mürekkep = ölçü.tightBoundingRect(metin);
      const double taban = satır.y() + satır.ascent();
      EXPECT_GE(taban + mürekkep.top(), öncekiAlt) << blok.blockNumber() << " line " << i;
      öncekiAlt = taban + mürekkep.bottom();
      ++satırlar;
    }
  }
  EXPECT_GT(satırlar, 286);
}

// The find bar finds a phrase typed in Arabic letters by the letters' skeleton, each hit the
// matched letters with their own marks, as many as an independent count over the package gives.
TEST_F(OkumaArapça, BulÇubuğuArapçaBulur) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 1);
  QTest::keyClick(p.Metin, Qt::Key_F, Qt::ControlModifier);
  ASSERT_TRUE(p.BulKutusu->hasFocus());
  const QString ifade = QStringLiteral("الرحمن الرحيم");
  Yaz(p.BulKutusu, ifade);
  int beklenen = 0;
  for (const QString& bulgu : BağımsızSayım(3, ifade)) beklenen += bulgu.startsWith("1|");
  ASSERT_GT(beklenen, 1);
  ASSERT_EQ(p.Bulunanlar().size(), beklenen);
  EXPECT_EQ(p.BulDurumu->text(), QString("1 / %1").arg(beklenen));
  const QString metin = p.Belge().belge->toPlainText();
  for (const Eşleşme& e : p.Bulunanlar())
    EXPECT_EQ(metin.mid(e.başlangıç, e.uzunluk), PaketMetinleri(3)[1][3]);
  // Marks alone find nothing.
  p.BulKutusu->clear();
  Yaz(p.BulKutusu, QStringLiteral("ـَـ"));
  EXPECT_TRUE(p.Bulunanlar().isEmpty());
}

// The word processor gets the current verse with its Arabic text as a right-to-left paragraph,
// the open tanween in the signs the font draws.
TEST_F(OkumaArapça, WordeGönderilenAyetinArapçasıSağdanSolaParagraftır) {
  OkumaPenceresi& p = Aç();
  const struct {
    const char* ad;
    int sure, ayet;
    QString başlık;
  } durumlar[] = {{"Fatiha", 1, 2, QStringLiteral("Fatiha (5/1)")},
                  {"Bakara", 2, 255, QStringLiteral("Bakara (87/2)")}};
  for (const auto& d : durumlar) {
    SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
    AnaPenceredeSeç(d.ad, d.ayet);
    p.WordeGönderMenüsü->trigger();
    ASSERT_EQ(soffice.ArgümanlarıBekle().size(), 3);
    const QByteArray belge = soffice.AldığıDosya();
    const QString arapça =
        AçıkTenvinleÇiz(ArapçaAyetMetni(PaketMetinleri(3)[d.sure][d.ayet], d.ayet));
    EXPECT_EQ(OdtMetni(belge), d.başlık + "\n\n" + d.ad + " " + QString::number(d.sure) + ":" +
                                   QString::number(d.ayet) + "\n" + arapça + "\n" +
                                   PaketMetinleri(1)[d.sure][d.ayet] + "\n" +
                                   PaketMetinleri(2)[d.sure][d.ayet]);
    EXPECT_EQ(belge.count("<text:p text:style-name=\"Arapca\">"), 1) << belge.data();
  }
  EXPECT_TRUE(AçıkTenvinleÇiz(PaketMetinleri(3)[2][255]) != PaketMetinleri(3)[2][255]);
  EXPECT_TRUE(mesajlar_.empty());
}

}  // namespace
