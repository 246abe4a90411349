/*
 * Checks one received PDF the way a reader sees the paper, recording each mismatch as a gtest
 * failure and carrying on. SayfayıDenetle reads the file once through BasılıBelgeyiOku. It then
 * checks the paper size and the printable area against the queue's figures, the word order against
 * heading plus verse, the line layout from Satırlar, and the bold and regular runs and their
 * fonts. The returned summary gives the page count, the verse's line count and the tallest heading
 * word, so callers can add checks of their own.
 */
#include "sayfa_denetimi.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "basili_sayfa.h"
#include "cups_pdf_kuyrugu.h"
#include "yazdirma.h"

namespace {

// Poppler rounds its figures; a printer's edge is met or not by more than this.
constexpr double Pay = 0.5;

// A font counts as bold only when its name contains "Bold"; every other font is taken as a regular
// face.
bool KalınMı(const QString& yazıTipi) { return yazıTipi.contains(QStringLiteral("Bold")); }

}  // namespace

SayfaÖzeti SayfayıDenetle(const QString& pdf, const QString& başlık, const QString& ayet) {
  SayfaÖzeti özet;
  const BasılıBelge belge = BasılıBelgeyiOku(pdf);
  // A read error is recorded, but the checks go on with whatever was read, so further failures may
  // follow from it.
  EXPECT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
  özet.sayfa = static_cast<int>(belge.sayfalar.size());
  for (const QSizeF& kağıt : belge.sayfalar) {
    EXPECT_NEAR(kağıt.width(), KuyruğunKağıdı.width(), Pay);
    EXPECT_NEAR(kağıt.height(), KuyruğunKağıdı.height(), Pay);
  }
  // Widened by Pay on every side, so a word touching the printable edge within Poppler's rounding
  // still counts as inside.
  const QRectF alan = KuyruğunBasılabilirAlanı.adjusted(-Pay, -Pay, Pay, Pay);
  QStringList okunan;
  for (const BasılıSözcük& sözcük : belge.sözcükler) {
    okunan << sözcük.metin;
    EXPECT_TRUE(alan.contains(sözcük.kutu))
        << sözcük.metin.toStdString() << " on page " << sözcük.sayfa << " at " << sözcük.kutu.x()
        << "," << sözcük.kutu.y() << " to " << sözcük.kutu.right() << "," << sözcük.kutu.bottom();
  }
  // The words are compared joined up, so line breaks and spacing may differ between the PDF and
  // the strings; only the characters and their order must match.
  EXPECT_EQ(Bitişik(okunan).toStdString(), Bitişik(başlık + ayet).toStdString());

  const QList<QList<BasılıSözcük>> satırlar = Satırlar(belge.sözcükler);
  // With no line there is no heading to index; returning here keeps satırlar[0] from being read on
  // an empty list.
  if (satırlar.isEmpty()) {
    ADD_FAILURE() << "nothing printed";
    return özet;
  }
  // The heading's word count must equal the first line's; "Bakara (87/2)" gives 2, so the verse
  // may not start on the heading's line.
  const qsizetype başlıkSözcüğü = başlık.split(u' ', Qt::SkipEmptyParts).size();
  EXPECT_EQ(satırlar[0].size(), başlıkSözcüğü) << "the heading has a line of its own";
  for (const BasılıSözcük& sözcük : satırlar[0]) {
    const double yükseklik = sözcük.kutu.height();
    özet.başlıkYüksekliği = std::max(özet.başlıkYüksekliği, yükseklik);
    // A face's box runs from its descent to its ascent: a little taller than its size.
    EXPECT_GE(yükseklik, YazdırmaPuntosu) << sözcük.metin.toStdString();
    EXPECT_LE(yükseklik, YazdırmaPuntosu * 1.4) << sözcük.metin.toStdString();
  }
  // Every line after the first is counted as verse, so an empty verse gives 0.
  özet.ayetSatırı = static_cast<int>(satırlar.size()) - 1;
  if (ayet.isEmpty()) {
    EXPECT_EQ(özet.ayetSatırı, 0);
  } else if (özet.ayetSatırı > 0) {
    // Measured from the heading line's bottom to the first verse line's top; with a heading 14 pt
    // tall it must fall between 11.2 and 28 pt.
    const double aralık = satırlar[1][0].kutu.top() - satırlar[0][0].kutu.bottom();
    EXPECT_GE(aralık, 0.8 * özet.başlıkYüksekliği) << "an empty line under the heading";
    EXPECT_LE(aralık, 2 * özet.başlıkYüksekliği) << "one empty line, not more";
  }

  QStringList kalın, düz;
  // Runs are sorted by their bold flag, so the bold runs joined must be exactly the heading and
  // the regular runs exactly the verse.
  for (const BasılıParça& parça : belge.parçalar) {
    (parça.kalın ? kalın : düz) << parça.metin;
    EXPECT_NEAR(parça.punto, YazdırmaPuntosu, Pay) << parça.metin.toStdString();
  }
  EXPECT_EQ(Bitişik(kalın).toStdString(), Bitişik(başlık).toStdString()) << "bold: the heading";
  EXPECT_EQ(Bitişik(düz).toStdString(), Bitişik(ayet).toStdString()) << "regular: the verse";
  bool kalınYazıTipi = false, düzYazıTipi = false;
  for (const BasılıYazıTipi& yazıTipi : belge.yazıTipleri) {
    EXPECT_TRUE(yazıTipi.gömülü) << yazıTipi.ad.toStdString() << " travels with the file";
    (KalınMı(yazıTipi.ad) ? kalınYazıTipi : düzYazıTipi) = true;
  }
  EXPECT_TRUE(kalınYazıTipi);
  // A regular font is expected only when there is verse text to set in it.
  EXPECT_EQ(düzYazıTipi, !ayet.isEmpty());
  return özet;
}
