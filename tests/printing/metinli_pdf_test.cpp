// The PDF writer whose text can be copied draws the pages Qt's own writer draws: the same paper,
// the same ink in the same places, bold and colour included.

#include "metinli_pdf.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextDocument>

#include "arapca_ayet.h"
#include "yazdirma.h"

namespace {

// The page as pdftoppm renders it, in grey.
QImage Sayfa(const QString& pdf, const QString& önek) {
  QProcess süreç;
  süreç.start(QStringLiteral("pdftoppm"),
              {QStringLiteral("-gray"), QStringLiteral("-r"), QStringLiteral("60"),
               QStringLiteral("-singlefile"), pdf, önek});
  süreç.waitForFinished(60000);
  return QImage(önek + QStringLiteral(".pgm"));
}

// Pixels inked (darker than mid grey).
int Mürekkep(const QImage& sayfa) {
  int sayı = 0;
  for (int y = 0; y < sayfa.height(); ++y)
    for (int x = 0; x < sayfa.width(); ++x) sayı += qGray(sayfa.pixel(x, y)) < 128;
  return sayı;
}

void Yaz(QTextDocument& belge, const QString& metin, const QString& aile, bool kalın, QColor renk,
         Qt::LayoutDirection yön) {
  QTextCursor imleç(&belge);
  imleç.movePosition(QTextCursor::End);
  QTextBlockFormat blok;
  blok.setLayoutDirection(yön);
  if (!belge.isEmpty()) imleç.insertBlock(blok);
  imleç.setBlockFormat(blok);
  QTextCharFormat biçim;
  biçim.setFontFamilies({aile});
  biçim.setFontPointSize(16);
  biçim.setFontWeight(kalın ? QFont::Bold : QFont::Normal);
  biçim.setForeground(renk);
  imleç.insertText(metin, biçim);
}

TEST(MetinliPdf, QtYazıcısınınSayfalarınıÇizer) {
  QTextDocument belge;
  Yaz(belge, "Fatiha Suresi", YazdırmaYazıTipi, true, Qt::black, Qt::LeftToRight);
  Yaz(belge, ArapçaAyetMetni("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ", 1), AmiriQuran, false, Qt::black,
      Qt::RightToLeft);
  // Amiri Quran has no bold of its own: both writers make it bold.
  Yaz(belge, "ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ", AmiriQuran, true, Qt::black, Qt::RightToLeft);
  Yaz(belge, "Rahman ve Rahim olan Allah'ın adıyla", YazdırmaYazıTipi, false, Qt::darkRed,
      Qt::LeftToRight);
  QTemporaryDir klasör;
  const QString qtYolu = klasör.filePath("qt.pdf"), metinliYolu = klasör.filePath("metinli.pdf");
  {
    QPrinter qt(QPrinter::HighResolution);
    qt.setOutputFormat(QPrinter::PdfFormat);
    qt.setOutputFileName(qtYolu);
    qt.setPageSize(QPageSize(QPageSize::A5));
    SayfalaraBas(belge, qt);
    MetinliPdfYazıcısı metinli(metinliYolu);
    metinli.setPageSize(QPageSize(QPageSize::A5));
    SayfalaraBas(belge, metinli);
  }
  const QImage qtSayfası = Sayfa(qtYolu, klasör.filePath("qt"));
  const QImage metinliSayfa = Sayfa(metinliYolu, klasör.filePath("metinli"));
  ASSERT_FALSE(qtSayfası.isNull());
  ASSERT_EQ(metinliSayfa.size(), qtSayfası.size());
  // Anti-aliased edges may differ by a pixel, and the faces made bold by a shade; a glyph out of
  // place differs by many.
  int farklı = 0;
  for (int y = 0; y < qtSayfası.height(); ++y)
    for (int x = 0; x < qtSayfası.width(); ++x)
      farklı += std::abs(qGray(qtSayfası.pixel(x, y)) - qGray(metinliSayfa.pixel(x, y))) > 128;
  const int mürekkep = Mürekkep(qtSayfası);
  EXPECT_GT(mürekkep, 1000);
  EXPECT_LT(farklı, mürekkep / 10) << farklı << " of " << mürekkep;
  EXPECT_NEAR(Mürekkep(metinliSayfa), mürekkep, mürekkep / 10);
}

// A face without a bold of its own, asked for bold, is drawn bolder than its regular.
TEST(MetinliPdf, KalınıOlmayanYüzKalınlaştırılır) {
  QTemporaryDir klasör;
  int mürekkep[2] = {};
  for (const bool kalın : {false, true}) {
    QTextDocument belge;
    Yaz(belge, "ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ", AmiriQuran, kalın, Qt::black, Qt::RightToLeft);
    const QString yol = klasör.filePath(kalın ? "kalin.pdf" : "ince.pdf");
    {
      MetinliPdfYazıcısı yazıcı(yol);
      SayfalaraBas(belge, yazıcı);
    }
    mürekkep[kalın] = Mürekkep(Sayfa(yol, klasör.filePath(kalın ? "kalin" : "ince")));
  }
  EXPECT_GT(mürekkep[0], 100);
  EXPECT_GT(mürekkep[1], mürekkep[0] * 1.1) << mürekkep[1] << " against " << mürekkep[0];
}

}  // namespace
