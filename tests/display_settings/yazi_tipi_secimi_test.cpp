#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFontInfo>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

#include "ayar_deposu.h"
#include "ayarlar_surucusu.h"
#include "turkce_yazi_tipleri.h"

namespace {

using YazıTipiSeçimiPencerede = AyarlarFormuTesti;

TEST(TürkçeYazıTipiAileleri, FcListİleAynıAileleriAynıSıradaVerir) {
  const QString fcList = QStandardPaths::findExecutable("fc-list");
  if (fcList.isEmpty()) GTEST_SKIP() << "fc-list is not installed";
  QProcess süreç;
  süreç.start(fcList, {":lang=tr", "family", "--format", "%{family[0]}\\n"});
  ASSERT_TRUE(süreç.waitForFinished());
  const QStringList beklenen =
      QString::fromUtf8(süreç.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
  ASSERT_FALSE(beklenen.isEmpty());
  EXPECT_EQ(TürkçeYazıTipiAileleri(), beklenen);
}

// Upper case by the Turkish rules, which the program's comparison follows: i goes to İ.
QString TürkçeBüyük(QString metin) {
  return metin.replace(u'i', u'İ').replace(u'ı', u'I').toUpper();
}

// Each family's name and its first word, stored in upper case: the dialog selects the first entry
// of that name, and only when there is none the first that begins with the stored text, which
// may be a longer name.
TEST_F(YazıTipiSeçimiPencerede, SaklıAdınAilesiYoksaBununlaBaşlayanİlkAileSeçilir) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  ASSERT_FALSE(aileler.isEmpty());
  QStringList adlar;
  for (const QString& aile : aileler) adlar << aile << aile.section(' ', 0, 0);
  bool yalnızcaÖnek = false;
  for (const QString& ad : adlar) {
    SCOPED_TRACE(ad.toStdString());
    int beklenen = static_cast<int>(aileler.indexOf(ad));
    if (beklenen < 0) {
      beklenen = 0;
      while (!aileler[beklenen].startsWith(ad)) ++beklenen;
      yalnızcaÖnek = true;
    }
    DeğerleriKoy(TürkçeBüyük(ad), 2, 0);
    const auto p = Aç();
    EXPECT_EQ(p->YazıTipiListesi->currentIndex(), beklenen);
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().family().toStdString(), aileler[beklenen].toStdString());
    EXPECT_FALSE(p->TamamButonu->isEnabled());
  }
  EXPECT_TRUE(yalnızcaÖnek);  // the prefix rule was met, not only whole names
}

// The default family of a Debian desktop, listed after the mono one that begins with its name:
// the dialog shows it, and changing only the size keeps it.  A name only a prefix matches finds
// the longer family.
TEST_F(YazıTipiSeçimiPencerede, DejaVuSansMonoDeğilDejaVuSansSeçilirBoyutDeğişinceDeKalır) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  const qsizetype sans = aileler.indexOf("DejaVu Sans");
  const qsizetype mono = aileler.indexOf("DejaVu Sans Mono");
  if (sans < 0 || mono < 0) GTEST_SKIP() << "fonts-dejavu-core is not installed";
  for (const auto& [saklı, beklenen] :
       {std::pair{QStringLiteral("DejaVu Sans"), QStringLiteral("DejaVu Sans")},
        std::pair{QStringLiteral("dejavu sans m"), QStringLiteral("DejaVu Sans Mono")}}) {
    SCOPED_TRACE(saklı.toStdString());
    DeğerleriKoy(saklı, 2, 0);
    const auto p = Aç();
    EXPECT_EQ(p->YazıTipiListesi->currentText(), beklenen);
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().family(), beklenen);
    EXPECT_EQ(QFontInfo(p->ÖrnekMetinKutusu->font()).fixedPitch(), beklenen.endsWith("Mono"))
        << "the sample is drawn in that family";
    KlavyeyleSeç(p->YazıTipiBoyutuListesi, 3);
    QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
    EXPECT_EQ(AyarMetni(Ayar::YazıTipi), beklenen);
    EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), "3");
  }
}

TEST_F(YazıTipiSeçimiPencerede, BilinmeyenAileİlkGirdiyiSeçerİptalAdıKorurTamamİlkiniSaklar) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  ASSERT_FALSE(aileler.isEmpty());
  const QString bilinmeyen = QStringLiteral("Olmayan Yazı Tipi Qzx");
  DeğerleriKoy(bilinmeyen, 0, 0);
  {
    const auto p = Aç();
    EXPECT_EQ(p->YazıTipiListesi->currentIndex(), 0);
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().family().toStdString(), aileler[0].toStdString());
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().pointSize(), 8);
    QTest::mouseClick(p->İptalButonu, Qt::LeftButton);
  }
  EXPECT_EQ(GörüntüAyarları.YazıTipiAdı, bilinmeyen);
  EXPECT_EQ(AyarMetni(Ayar::YazıTipi), bilinmeyen);

  const auto p = Aç();
  KlavyeyleSeç(p->YazıTipiBoyutuListesi, 3);
  QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
  EXPECT_EQ(GörüntüAyarları.YazıTipiAdı, aileler[0]);
  EXPECT_EQ(AyarMetni(Ayar::YazıTipi), aileler[0]);
  EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), "3");
}

// A fontconfig setup without fonts, for the time of one opening.
class FontsuzYapılandırma {
 public:
  FontsuzYapılandırma() : eski_(FcConfigReference(nullptr)), boş_(FcConfigCreate()) {
    FcConfigSetCurrent(boş_);
  }
  ~FontsuzYapılandırma() {
    FcConfigSetCurrent(eski_);
    FcConfigDestroy(eski_);
    FcConfigDestroy(boş_);
  }
  FontsuzYapılandırma(const FontsuzYapılandırma&) = delete;
  FontsuzYapılandırma& operator=(const FontsuzYapılandırma&) = delete;

 private:
  FcConfig* eski_;
  FcConfig* boş_;
};

TEST_F(YazıTipiSeçimiPencerede, AilesizListeHiçbirŞeySeçmezTamamAdıKorur) {
  const QString ad = TürkçeYazıTipiAileleri().value(0);
  DeğerleriKoy(ad, 2, 0);
  std::unique_ptr<AyarlarFormu> p;
  {
    const FontsuzYapılandırma fontsuz;
    p = Aç();
  }
  EXPECT_EQ(p->YazıTipiListesi->count(), 0);
  EXPECT_EQ(p->YazıTipiListesi->currentIndex(), -1);
  EXPECT_EQ(p->ÖrnekMetinKutusu->font().family().toStdString(), ad.toStdString());
  KlavyeyleSeç(p->YazıTipiBoyutuListesi, 4);
  QTest::mouseClick(p->İlkAyarlarButonu, Qt::LeftButton);  // no family to go back to
  EXPECT_EQ(p->YazıTipiListesi->currentIndex(), -1);
  QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
  EXPECT_EQ(AyarMetni(Ayar::YazıTipi), ad);
  EXPECT_EQ(GörüntüAyarları.YazıTipiAdı, ad);
  EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), "2");
}

}  // namespace
