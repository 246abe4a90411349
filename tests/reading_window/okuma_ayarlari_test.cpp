// Where the reading window opens, the kinds it keeps, and its zoom steps.

#include <gtest/gtest.h>

#include "ayar_deposu.h"
#include "goruntu_ayarlari.h"
#include "okuma_ayarlari.h"

namespace {

const QRect Birinci(0, 0, 1920, 1050);    // the primary screen, less its panel
const QRect İkinci(1920, 0, 1280, 1024);  // a second screen on its right

struct AlanDurumu {
  const char* ad;
  std::optional<QRect> kayıtlı;
  QList<QRect> ekranlar;
  QRect beklenen;
};

class AçılışAlanıTesti : public ::testing::TestWithParam<AlanDurumu> {};

TEST_P(AçılışAlanıTesti, EkrandaKalır) {
  EXPECT_EQ(AçılışAlanı(GetParam().kayıtlı, GetParam().ekranlar), GetParam().beklenen);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, AçılışAlanıTesti,
    ::testing::Values(
        AlanDurumu{"kayitsiz", std::nullopt, {Birinci}, QRect(320, 175, 1280, 700)},
        AlanDurumu{"yerinde", QRect(100, 50, 900, 700), {Birinci}, QRect(100, 50, 900, 700)},
        AlanDurumu{"ikinci_ekranda",
                   QRect(2000, 100, 900, 700),
                   {Birinci, İkinci},
                   QRect(2000, 100, 900, 700)},
        // The second screen was unplugged: back to the first, two thirds of it.
        AlanDurumu{
            "ekrani_gitmis", QRect(2000, 100, 900, 700), {Birinci}, QRect(320, 175, 1280, 700)},
        AlanDurumu{
            "ekrandan_buyuk", QRect(-50, -50, 4000, 3000), {Birinci}, QRect(0, 0, 1920, 1050)},
        // Mostly on the second screen, partly past its right edge: pulled back flush.
        AlanDurumu{"sagdan_tasan",
                   QRect(2900, 500, 900, 700),
                   {Birinci, İkinci},
                   QRect(2300, 324, 900, 700)},
        AlanDurumu{"soldan_tasan", QRect(-300, 10, 900, 700), {Birinci}, QRect(0, 10, 900, 700)}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(OkumaTürleri, AnahtarlarıylaSaklanırBilinmeyenAtlanırBoşHepsiniGösterir) {
  const QList<MetinTürü> ikisi{MetinTürü::Çeviri1, MetinTürü::Çeviri2};
  // The Arabic text first: it stands above the translations.
  const QList<MetinTürü> hepsi{MetinTürü::Arapça, MetinTürü::Çeviri1, MetinTürü::Çeviri2};
  EXPECT_EQ(TürlerMetni(ikisi), "1,2");
  EXPECT_EQ(TürlerMetni(hepsi), "A,1,2");
  EXPECT_EQ(MetindekiTürler("1,2"), ikisi);
  EXPECT_EQ(MetindekiTürler("2"), QList<MetinTürü>{MetinTürü::Çeviri2});
  EXPECT_EQ(MetindekiTürler("2,1,2"), ikisi) << "the kinds' own order, each once";
  EXPECT_EQ(MetindekiTürler("2,A"), (QList<MetinTürü>{MetinTürü::Arapça, MetinTürü::Çeviri2}));
  EXPECT_EQ(MetindekiTürler("x,9"), hepsi);
  EXPECT_EQ(MetindekiTürler(""), hepsi);
}

TEST(Yakınlaştırma, AyarPenceresininBoyutlarıİçindeAdımAdım) {
  EXPECT_EQ(YakınlaştırmaAdımı(2, 1), 3);
  EXPECT_EQ(YakınlaştırmaAdımı(2, -1), 1);
  EXPECT_EQ(YakınlaştırmaAdımı(BoyutSayısı - 1, 1), BoyutSayısı - 1);
  EXPECT_EQ(YakınlaştırmaAdımı(0, -1), 0);
}

TEST(OkumaDurumu, YazılanOkunurBozukDeğerSayılmaz) {
  AyarlarıSil();
  OkumaDurumu yok = OkumaDurumunuOku();
  EXPECT_FALSE(yok.alan);
  EXPECT_FALSE(yok.boyutSırası);
  EXPECT_FALSE(yok.büyütülmüş);
  OkumaDurumu durum;
  durum.alan = QRect(30, 40, 1000, 600);
  durum.büyütülmüş = true;
  durum.boyutSırası = 4;
  durum.türler = {MetinTürü::Çeviri2};
  OkumaDurumunuYaz(durum);
  EXPECT_EQ(AyarMetni(Ayar::OkumaSol), "450") << "twips, as the main window's place";
  const OkumaDurumu okunan = OkumaDurumunuOku();
  EXPECT_EQ(okunan.alan, durum.alan);
  EXPECT_TRUE(okunan.büyütülmüş);
  EXPECT_EQ(okunan.boyutSırası, 4);
  EXPECT_EQ(okunan.türler, durum.türler);
  AyarıYaz(Ayar::OkumaBoyutu, QStringLiteral("9"));
  AyarıYaz(Ayar::OkumaGenişlik, QStringLiteral("-5"));
  const OkumaDurumu bozuk = OkumaDurumunuOku();
  EXPECT_FALSE(bozuk.boyutSırası);
  EXPECT_FALSE(bozuk.alan);
  AyarlarıSil();
}

}  // namespace
