// A process whose CUPS client talks to a scheduler that is not there: no default printer.

#include <QPrinterInfo>

#include "ana_form_duzenegi.h"
#include "kutu_yazdirma.h"
#include "menu_yardimcisi.h"
#include "yazdirma.h"
#include "zengin_metin_kutusu.h"

namespace {

class Yazıcısız : public AnaFormDüzeneği {
 protected:
  static void SetUpTestSuite() {
    // Read by the CUPS client on its first use, which no earlier test in this process made.
    qputenv("CUPS_SERVER", "/nonexistent/selvaran/cups.sock");
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
  }
  void SetUp() override {
    AnaFormDüzeneği::SetUp();
    ASSERT_EQ(QPrinterInfo::defaultPrinterName(), QString());
  }
};

TEST_F(Yazıcısız, MenüdenYazdırOrtalanmışMesajVerirHiçbirŞeyBasmaz) {
  AnaForm& f = Başlat();
  f.YazdırKutusu->SetText(QStringLiteral("önceki"));
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::RightButton, QStringLiteral("Yazdır"));
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Kritik);
  EXPECT_EQ(mesajlar_[0].metin,
            QStringLiteral(
                "Bilgisayarınızda yüklü bir yazıcı olmadığı için yazdırma işlemi iptal edildi!"));
  EXPECT_EQ(mesajlar_[0].düğmeler, MesajDüğmeleri::Tamam);
  EXPECT_TRUE(mesajlar_[0].ortalamaPenceresi.has_value());
  EXPECT_EQ(f.YazdırKutusu->Text(), QStringLiteral("önceki")) << "nothing was prepared";
  EXPECT_TRUE(bitişler_.empty());
}

TEST_F(Yazıcısız, BaşlıkOkunmadanBiter) {
  ZenginMetinKutusu yazdırKutusu;
  bool okundu = false;
  Yazdır(
      yazdırKutusu, [&] { return okundu = true, QStringLiteral("Nas (21/114)"); }, "De ki");
  EXPECT_FALSE(okundu);
  EXPECT_EQ(yazdırKutusu.Text(), QString());
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].metin, YazıcıYokMesajı);
}

}  // namespace
