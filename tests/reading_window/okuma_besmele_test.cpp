// The sura's heading with its Arabic name and place, and the Besmele above its first verse: in
// the reading window's document, in a copy of the whole sura and on the printed page.

#include <gtest/gtest.h>

#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextDocument>

#include "ana_form_duzenegi.h"
#include "baglanti.h"
#include "basili_sayfa.h"
#include "besmele.h"
#include "kimlik.h"
#include "okuma_baskisi.h"
#include "okuma_belgesi.h"
#include "okuma_bulma.h"

namespace {

// The Arabic text and both translations, so a sura that opens with the Besmele carries all three
// of its lines.
const QList<MetinTürü> Üçü{MetinTürü::Arapça, MetinTürü::Çeviri1, MetinTürü::Çeviri2};
// As the data package writes it.
const QString& ArapçaBesmele() { return PaketMetinleri(3)[1][1]; }
const QString Besmele1 = QStringLiteral("Bismillâhirrahmânirrahîm");
const QString Besmele2 = QStringLiteral("Rahman ve Rahim olan Allah'ın adıyla");

// The connection is opened after the base fixture's SetUp and closed before its TearDown, so it
// lies wholly inside the base fixture's lifetime.
class BesmeleVeBaşlık : public AnaFormDüzeneği {
 protected:
  void SetUp() override {
    AnaFormDüzeneği::SetUp();
    BağlantıyıAç(kopya_->klasör(), KimlikOku(kopya_->yol(KimlikDosyasıAdı)));
  }
  void TearDown() override {
    BağlantıyıKapat(EtkinKimlik());
    AnaFormDüzeneği::TearDown();
  }
};

// Each sura's Arabic name sits between U+2068 and U+2069 (a directional isolate) after three
// spaces, so it stays whole inside the left-to-right heading.
TEST_F(BesmeleVeBaşlık, BaşlıktaArapçaAdVeİnişYeriBesmeleFatihaVeTevbeDışındaHerSurede) {
  const struct {
    int sure;
    const char* başlık;
    const char* yer;
    bool besmele;
  } durumlar[] = {
      {1, "Fatiha Suresi   \u2068الفاتحة\u2069", "İndiği Yer: Mekke", false},
      {2, "Bakara Suresi   \u2068البقرة\u2069", "İndiği Yer: Medine", true},
      {9, "Tevbe Suresi   \u2068التوبة\u2069", "İndiği Yer: Medine", false},
      {112, "İhlas Suresi   \u2068الإخلاص\u2069", "İndiği Yer: Mekke", true},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.sure);
    const OkumaSuresi sure = SureyiOku(d.sure, Üçü);
    const OkumaBelgesi belge = OkumaBelgesiKur(sure, {"DejaVu Sans", 11, std::nullopt});
    QTextBlock blok = belge.belge->begin();
    EXPECT_EQ(blok.text(), QString::fromUtf8(d.başlık));
    blok = blok.next();
    EXPECT_TRUE(blok.text().endsWith(QString::fromUtf8(d.yer))) << blok.text().toStdString();
    QStringList besmele;
    // Every block between the place line and the first verse's start counts as the Besmele; for
    // Fatiha and Tevbe the loop is expected to stop at once with nothing gathered.
    for (blok = blok.next(); blok.position() < belge.ayetler[0].başlangıç; blok = blok.next()) {
      // Each Besmele line is centred, and only the Arabic one runs right to left.
      EXPECT_EQ(blok.blockFormat().alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
      EXPECT_EQ(blok.blockFormat().layoutDirection(),
                blok.text() == ArapçaBesmele() ? Qt::RightToLeft : Qt::LeftToRight);
      EXPECT_EQ(KonumdakiAyet(belge.ayetler, blok.position()), -1) << "no verse's";
      besmele << blok.text();
    }
    const QStringList beklenen =
        d.besmele ? QStringList{ArapçaBesmele(), Besmele1, Besmele2} : QStringList{};
    EXPECT_EQ(besmele.join(u'|').toStdString(), beklenen.join(u'|').toStdString());
    // Fatiha's Besmele is its first verse, numbered; no other Besmele stands in a sura.
    EXPECT_EQ(belge.belge->toPlainText().count(Besmele2), d.sure == 1 || d.besmele ? 1 : 0);
  }
}

TEST_F(BesmeleVeBaşlık, BesmeleYalnızGösterilenTürlerdeVeBütünSureninKopyasında) {
  // With only Çeviri2 shown, only that kind's Besmele line is read.
  const OkumaSuresi ikinci = SureyiOku(112, {MetinTürü::Çeviri2});
  ASSERT_EQ(ikinci.besmele.size(), 1);
  EXPECT_EQ(ikinci.besmele[0].metin, Besmele2);
  const OkumaSuresi ihlas = SureyiOku(112, Üçü);
  // Verse indices 0 to 3 span all four of İhlas's verses, so the copy counts as the whole sura and
  // opens with the three Besmele lines and a blank line; 0 to 2 falls short and opens at the first
  // verse's reference.
  const QString bütün = KaynaklıMetin(ihlas, 0, 3);
  EXPECT_TRUE(
      bütün.startsWith(ArapçaBesmele() + "\n" + Besmele1 + "\n" + Besmele2 + "\n\nİhlas 112:1\n"))
      << bütün.left(200).toStdString();
  EXPECT_TRUE(KaynaklıMetin(ihlas, 0, 2).startsWith("İhlas 112:1\n")) << "part of the sura";
  // Indices 0 to 128 span all of Tevbe, which still gets no Besmele.
  EXPECT_FALSE(KaynaklıMetin(SureyiOku(9, Üçü), 0, 128).contains(Besmele2));
}

TEST_F(BesmeleVeBaşlık, BasılıSayfadaBesmeleOrtadaVeİlkAyettenÖnce) {
  QTemporaryDir klasör;
  const QString yol = klasör.filePath("ihlas.pdf");
  ASSERT_TRUE(SureyiPdfeYaz(SureyiOku(112, Üçü), 11, yol));
  const BasılıBelge belge = BasılıBelgeyiOku(yol);
  ASSERT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
  const double orta = belge.sayfalar.at(0).width() / 2;
  // Both stay at -1 when their line is not found, so the checks below fail.
  double besmeleAltı = -1, ilkAyetÜstü = -1;
  for (const QList<BasılıSözcük>& satır : Satırlar(belge.sözcükler)) {
    QStringList sözcükler;
    for (const BasılıSözcük& s : satır) sözcükler << s.metin;
    // A line's box runs from its first word's box to its last word's box.
    const QRectF kutu = satır.front().kutu.united(satır.back().kutu);
    if (sözcükler.join(u' ') == Besmele2) {
      EXPECT_NEAR(kutu.center().x(), orta, 3) << "centred";
      besmeleAltı = kutu.bottom();
    }
    // Only the first line opening with "1." is taken as the first verse.
    if (ilkAyetÜstü < 0 && sözcükler.front() == "1.") ilkAyetÜstü = kutu.top();
  }
  EXPECT_GT(besmeleAltı, 0) << "the Besmele is printed";
  EXPECT_GT(ilkAyetÜstü, besmeleAltı) << "above the first verse";
}

}  // namespace
