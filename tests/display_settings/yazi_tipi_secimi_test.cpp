#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QComboBox>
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
// that begins with the stored text, which may be a longer name listed earlier.
TEST_F(YazıTipiSeçimiPencerede, SaklıAdlaBaşlayanİlkAileSeçilir) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  ASSERT_FALSE(aileler.isEmpty());
  QStringList önekler;
  for (const QString& aile : aileler) önekler << aile << aile.section(' ', 0, 0);
  bool dahaUzunÖnce = false;
  for (const QString& önek : önekler) {
    SCOPED_TRACE(önek.toStdString());
    int beklenen = 0;
    while (!aileler[beklenen].startsWith(önek, Qt::CaseInsensitive)) ++beklenen;
    dahaUzunÖnce |= aileler[beklenen].size() > önek.size();
    DeğerleriKoy(TürkçeBüyük(önek), 2, 0);
    const auto p = Aç();
    EXPECT_EQ(p->YazıTipiListesi->currentIndex(), beklenen);
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().family().toStdString(), aileler[beklenen].toStdString());
    EXPECT_FALSE(p->TamamButonu->isEnabled());
  }
  EXPECT_TRUE(dahaUzunÖnce);  // the prefix rule was met, not only whole names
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
