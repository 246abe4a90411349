/*
 * These tests cover the error-reporting layer. GenelHataİşleyici formats a code and a description
 * into the fatal report and ends the process. HataBilgisiAl turns any caught exception into a
 * code, a Turkish description and separate details. ÖlümcülKoru runs a handler and reports only if
 * it throws. AdımAdım runs each step in turn and silently drops any step that throws. Each test
 * installs a Kayıtçı, so boxes and end requests are recorded instead of shown and done.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <new>
#include <stdexcept>
#include <vector>

#include "hata_isleyici.h"
#include "kayitci.h"

TEST(GenelHataİşleyici, RaporKoduVeAçıklamayıAyrıSatırlardaGösterirSüreciBitirir) {
  Kayıtçı kayıtçı;
  // The report is the heading, a blank line, "Hata Kodu:" with the number, a blank line and "Hata
  // Mesajı:" with the description, all joined with CRLF.
  GenelHataİşleyici(3031, "Geçerli bir parola değil.");
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  const Mesaj& mesaj = kayıtçı.mesajlar[0];
  EXPECT_EQ(mesaj.metin, QString("Aşağıdaki hata nedeniyle program devam edemiyor!\r\n\r\n"
                                 "Hata Kodu: 3031\r\n\r\nHata Mesajı: Geçerli bir parola değil."));
  EXPECT_EQ(mesaj.simge, MesajSimgesi::Kritik);
  EXPECT_EQ(mesaj.düğmeler, MesajDüğmeleri::Tamam);
  // No window is active here, so the report is centred on the screen.
  EXPECT_EQ(mesaj.ortalamaPenceresi, QGuiApplication::primaryScreen()->geometry());
  ASSERT_EQ(kayıtçı.bitişler.size(), 1u);
  // The end request carries a nonzero exit code, marking the run as failed.
  EXPECT_NE(kayıtçı.bitişler[0], 0);
}

// The sentence is Turkish; an engine's or a library's own text only goes along as the details.
TEST(HataBilgisiAl, MotorHatasıKendiNumarasıylaDiğerleriAnlamlıKodlarla) {
  // An engine error keeps its own number, and its third argument becomes the details. Among other
  // exceptions, bad_alloc maps to 7, out_of_range to 9 and invalid_argument to 5, the same as an
  // invalid call. A runtime_error maps to 51 with its text as details, and a non-standard
  // exception such as an int maps to 51 with no details. The description is checked only for how
  // it starts.
  const struct {
    std::exception_ptr hata;
    int kod;
    const char* açıklamaBaşı;
    const char* ayrıntı;
  } durumlar[] = {
      {std::make_exception_ptr(MotorHatası(3024, "Dosya bulunamadı.")), 3024, "Dosya bulunamadı.",
       ""},
      {std::make_exception_ptr(
           MotorHatası(3026, "Diskte yeterli boş alan yok.", "database or disk is full")),
       3026, "Diskte yeterli boş alan yok.", "database or disk is full"},
      {std::make_exception_ptr(MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz çağrı")), 5,
       "Geçersiz çağrı", ""},
      {std::make_exception_ptr(std::bad_alloc()), 7, "Yetersiz bellek", ""},
      {std::make_exception_ptr(std::out_of_range("dizin")), 9, "Alt simge aralık dışında", ""},
      {std::make_exception_ptr(std::invalid_argument("sayı")), 5, "Geçersiz yordam çağrısı", ""},
      {std::make_exception_ptr(std::runtime_error("bozuk")), 51, "İç hata", "bozuk"},
      {std::make_exception_ptr(42), 51, "İç hata", ""},
  };
  for (const auto& durum : durumlar) {
    const HataBilgisi bilgi = HataBilgisiAl(durum.hata);
    EXPECT_EQ(bilgi.kod, durum.kod) << durum.açıklamaBaşı;
    EXPECT_TRUE(bilgi.açıklama.startsWith(QString::fromUtf8(durum.açıklamaBaşı)))
        << bilgi.açıklama.toStdString();
    EXPECT_EQ(bilgi.ayrıntı, QString::fromUtf8(durum.ayrıntı)) << durum.açıklamaBaşı;
    // Absence is checked only for non-empty details, since an empty string is contained in every
    // text.
    if (*durum.ayrıntı) {
      EXPECT_FALSE(bilgi.açıklama.contains(QString::fromUtf8(durum.ayrıntı)));
    }
  }
}

TEST(ÖlümcülKoru, HatasızİşleyiciSessizHatalıOlanRaporlaBiter) {
  Kayıtçı kayıtçı;
  bool çalıştı = false;
  ÖlümcülKoru([&] { çalıştı = true; });
  EXPECT_TRUE(çalıştı);
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_TRUE(kayıtçı.bitişler.empty());

  // When the handler throws, the report ends with the code and message of the engine error, and
  // one end request follows.
  ÖlümcülKoru([] { throw MotorHatası(3021, "Geçerli kayıt yok."); });
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_TRUE(
      kayıtçı.mesajlar[0].metin.endsWith("Hata Kodu: 3021\r\n\r\nHata Mesajı: Geçerli kayıt yok."));
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}

// Unlike Sırayla, AdımAdım continues after any kind of exception: step 2 records before throwing,
// step 3 throws a non-engine error, and step 4 still runs with nothing reported.
TEST(AdımAdım, HatalıAdımAtlanırSonrakilerÇalışırHiçbirŞeyBildirilmez) {
  Kayıtçı kayıtçı;
  std::vector<int> çalışanlar;
  AdımAdım({
      [&] { çalışanlar.push_back(1); },
      [&] {
        çalışanlar.push_back(2);
        throw MotorHatası(3045, "Dosya kullanımda.");
      },
      [&] { throw std::runtime_error("yazıcı yok"); },
      [&] { çalışanlar.push_back(4); },
  });
  EXPECT_EQ(çalışanlar, (std::vector<int>{1, 2, 4}));
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_TRUE(kayıtçı.bitişler.empty());
}
