// Where the reading window opens, the kinds it keeps, and its zoom steps.

#include <gtest/gtest.h>

#include "ayar_deposu.h"
#include "goruntu_ayarlari.h"
#include "okuma_ayarlari.h"
#include "okuma_boyutu.h"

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

TEST(Yakınlaştırma, SekizİleOtuzAltıPuntoArasındaAdımAdım) {
  struct Durum {
    double punto;
    int adım;
    double beklenen;
  };
  for (const Durum& d : std::initializer_list<Durum>{{11, 1, 12},
                                                     {11, -1, 10},
                                                     {12, 1, 14},
                                                     {14, -1, 12},
                                                     {13, 1, 14},  // between two steps
                                                     {13, -1, 12},
                                                     {32, 1, 36},
                                                     {36, 1, 36},
                                                     {8, -1, 8},
                                                     {8, 1, 9},
                                                     {40, 0, 36},
                                                     {5, 0, 8}})
    EXPECT_EQ(YakınlaştırılmışPunto(d.punto, d.adım), d.beklenen) << d.punto << " " << d.adım;
  // Every step a size apart that a reader tells from the last.
  const QList<double>& b = YakınlaştırmaBasamakları();
  EXPECT_EQ(b.front(), EnKüçükOkumaPuntosu);
  EXPECT_EQ(b.back(), EnBüyükOkumaPuntosu);
  for (int i = 1; i < b.size(); ++i) EXPECT_GE(b[i] / b[i - 1], 1.08) << b[i];
  // The dialog's sizes are all among them, so Ctrl+0 and a step meet again.
  for (int i = 0; i < BoyutSayısı; ++i) EXPECT_TRUE(b.contains(PuntoDeğeri(i))) << i;
}

TEST(OkumaDurumu, YazılanOkunurBozukDeğerSayılmaz) {
  AyarlarıSil();
  OkumaDurumu yok = OkumaDurumunuOku();
  EXPECT_FALSE(yok.alan);
  EXPECT_FALSE(yok.punto);
  EXPECT_EQ(yok.arapçaOranı, 1.5);
  EXPECT_EQ(yok.tema, OkumaTeması::Açık);
  EXPECT_FALSE(yok.büyütülmüş);
  OkumaDurumu durum;
  durum.alan = QRect(30, 40, 1000, 600);
  durum.büyütülmüş = true;
  durum.punto = 28;
  durum.türler = {MetinTürü::Çeviri2};
  durum.arapçaOranı = 1.25;
  durum.tema = OkumaTeması::Gece;
  OkumaDurumunuYaz(durum);
  EXPECT_EQ(AyarMetni(Ayar::OkumaSol), "450") << "twips, as the main window's place";
  const OkumaDurumu okunan = OkumaDurumunuOku();
  EXPECT_EQ(okunan.alan, durum.alan);
  EXPECT_TRUE(okunan.büyütülmüş);
  EXPECT_EQ(okunan.punto, 28);
  EXPECT_EQ(okunan.türler, durum.türler);
  EXPECT_EQ(okunan.arapçaOranı, 1.25);
  EXPECT_EQ(okunan.tema, OkumaTeması::Gece);
  // Back at the dialog's size is kept as such.
  durum.punto.reset();
  OkumaDurumunuYaz(durum);
  EXPECT_FALSE(OkumaDurumunuOku().punto);
  AyarıYaz(Ayar::OkumaPuntosu, QStringLiteral("90"));
  AyarıYaz(Ayar::OkumaGenişlik, QStringLiteral("-5"));
  AyarıYaz(Ayar::OkumaArapçaOranı, QStringLiteral("130"));
  AyarıYaz(Ayar::OkumaTeması, QStringLiteral("7"));
  const OkumaDurumu bozuk = OkumaDurumunuOku();
  EXPECT_FALSE(bozuk.punto);
  EXPECT_FALSE(bozuk.alan);
  EXPECT_EQ(bozuk.arapçaOranı, 1.5) << "none of the menu's ratios";
  EXPECT_EQ(bozuk.tema, OkumaTeması::Açık);
  AyarlarıSil();
}

}  // namespace
