// The link label control's saved layout.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <functional>

#include "adresler.h"
#include "ozellik_torbasi.h"
#include "web_etiketi.h"
#include "zengin_metin_kutusu.h"

namespace {

// A host whose font differs from the application's, so that "the host's font" is told apart.
QFont SahipYazıTipi() {
  // Five points bigger and italic, so a control that took the application's font instead of its
  // host's fails the Font check.
  QFont yazıTipi = QApplication::font();
  yazıTipi.setPointSizeF(yazıTipi.pointSizeF() + 5);
  yazıTipi.setItalic(true);
  return yazıTipi;
}

// Loading an empty bag resets every property to its default rather than leaving the values set
// before.
TEST(WebEtiketiKalıcı, AnEmptySavedLayoutLoadsTheDefaults) {
  QWidget sahip;
  sahip.setFont(SahipYazıTipi());
  WebEtiketi denetim(&sahip);
  // Every property is first moved off its default, so each check below shows the load replaced it.
  denetim.SetCaption("önceki");
  denetim.SetFontUnderline(true);
  denetim.SetForeColor(0x123456);
  denetim.SetPasifRenk(7);
  denetim.SetRenkDeğiştir(true);
  denetim.SetUrl("https://example.org");

  denetim.ÖzellikleriOku(ÖzellikTorbası());

  EXPECT_EQ(denetim.Caption(), "...");
  EXPECT_FALSE(denetim.FontUnderline());
  // With this default ForeColor the label paints with the application palette's ButtonText.
  EXPECT_EQ(denetim.ForeColor(), 0x80000012u);
  EXPECT_EQ(denetim.Etiket()->palette().color(QPalette::WindowText),
            QApplication::palette().color(QPalette::ButtonText));
  // With no saved font, the control takes its host's font.
  EXPECT_EQ(denetim.Font(), SahipYazıTipi());
  EXPECT_EQ(denetim.PasifRenk(), 0x404080u);
  EXPECT_FALSE(denetim.RenkDeğiştir());
  EXPECT_EQ(denetim.Url(), ÜreticiWebSitesi);
  // With nothing saved, AktifRenk still reads its default.
  EXPECT_EQ(denetim.AktifRenk(), 0xFF0000u);
}

TEST(WebEtiketiKalıcı, ANewInstanceTakesTheInitialValuesAndSavesNothing) {
  QWidget sahip;
  WebEtiketi denetim(&sahip);
  // YeniÖrnek sets the initial values, which all equal the defaults, so saving then writes no
  // name.
  denetim.YeniÖrnek();
  EXPECT_EQ(denetim.Url(), ÜreticiWebSitesi);
  EXPECT_EQ(denetim.PasifRenk(), 0x404080u);
  EXPECT_EQ(denetim.Caption(), "...");
  ÖzellikTorbası torba;
  denetim.ÖzellikleriYaz(torba);
  EXPECT_TRUE(torba.Adlar().isEmpty());
}

// A change made after YeniÖrnek, and the property names saving must then write, in order.
struct KayıtDurumu {
  const char* ad;
  std::function<void(WebEtiketi&)> değiştir;
  QStringList yazılanlar;
};
void PrintTo(const KayıtDurumu& d, std::ostream* çıktı) { *çıktı << d.ad; }

class KayıtTesti : public ::testing::TestWithParam<KayıtDurumu> {};

TEST_P(KayıtTesti, SavingWritesOnlyWhatDiffersFromItsDefaultInTheFixedOrder) {
  QWidget sahip;
  sahip.setFont(SahipYazıTipi());
  WebEtiketi denetim(&sahip);
  denetim.YeniÖrnek();
  // The change runs after YeniÖrnek, so each case starts from the same initial values.
  GetParam().değiştir(denetim);
  ÖzellikTorbası torba;
  denetim.ÖzellikleriYaz(torba);
  // Adlar keeps the order of writing, so this compares the control's save order as well as the set
  // of names.
  EXPECT_EQ(torba.Adlar(), GetParam().yazılanlar);

  // What was saved loads back into a fresh instance on the same host.
  WebEtiketi yeni(&sahip);
  // A fresh control reads the saved bag; every property must come back, whether saved or left to
  // its default.
  yeni.ÖzellikleriOku(torba);
  EXPECT_EQ(yeni.Caption(), denetim.Caption());
  EXPECT_EQ(yeni.FontUnderline(), denetim.FontUnderline());
  EXPECT_EQ(yeni.ForeColor(), denetim.ForeColor());
  EXPECT_EQ(yeni.Font(), denetim.Font());
  EXPECT_EQ(yeni.PasifRenk(), denetim.PasifRenk());
  EXPECT_EQ(yeni.RenkDeğiştir(), denetim.RenkDeğiştir());
  EXPECT_EQ(yeni.Url(), denetim.Url());
  EXPECT_EQ(yeni.AktifRenk(), denetim.AktifRenk());
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, KayıtTesti,
    ::testing::Values(KayıtDurumu{"Hicbiri", [](WebEtiketi&) {}, {}},
                      KayıtDurumu{"VarsayilanaGeriYazilan",
                                  [](WebEtiketi& d) {
                                    // Each is set back to its default value and nothing is
                                    // written: saving compares values, not whether a setter ran.
                                    d.SetCaption("...");
                                    d.SetUrl(ÜreticiWebSitesi);
                                    d.SetPasifRenk(0x404080);
                                  },
                                  {}},
                      // Writing the active colour, even its default, gives it to the caption.
                      KayıtDurumu{"AktifRenkEtiketiBoyar",
                                  [](WebEtiketi& d) { d.SetAktifRenk(0xFF0000); },
                                  {"ForeColor"}},
                      KayıtDurumu{"TersSiradaYazilan",
                                  [](WebEtiketi& d) {
                                    // Set in the reverse of the expected order; the control's
                                    // fixed save order decides, not the order of calls.
                                    d.SetUrl("mailto:a@example.org");
                                    d.SetRenkDeğiştir(true);
                                    d.SetCaption("Mesaj Gönder");
                                  },
                                  {"Caption", "RenkDeğiştir", "Url"}},
                      KayıtDurumu{"AltiCiziliYaziTipiyleBirlikte",
                                  [](WebEtiketi& d) {
                                    // Only the underline changed, yet Font is written with
                                    // FontUnderline, between it and PasifRenk.
                                    d.SetPasifRenk(0x000080);
                                    d.SetFontUnderline(true);
                                  },
                                  {"FontUnderline", "Font", "PasifRenk"}},
                      KayıtDurumu{"Hepsi",
                                  [](WebEtiketi& d) {
                                    // Every property changes, so the expected list is the full
                                    // save order, Caption through Url.
                                    QFont kalın = d.Font();
                                    kalın.setBold(true);
                                    d.SetFont(kalın);
                                    d.SetRenkDeğiştir(true);
                                    d.SetAktifRenk(0x00FF00);
                                    d.SetForeColor(0x0000FF);
                                    d.SetUrl("https://example.org");
                                    d.SetPasifRenk(1);
                                    d.SetFontUnderline(true);
                                    d.SetCaption("x");
                                  },
                                  {"Caption", "FontUnderline", "ForeColor", "Font", "AktifRenk",
                                   "PasifRenk", "RenkDeğiştir", "Url"}}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
