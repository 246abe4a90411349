/*
 * These tests cover start-up from the data folder. A good copy opens the database, sets the
 * program folder and settings name, and shows the main window. A wrong password, a missing
 * credentials file, a database held by another workspace, or a failing window step each end in one
 * fatal report carrying the engine's code. Further tests check how the window's build and show
 * steps wait for the connection, how Sırayla treats an invalid call unlike other errors, and the
 * narrow-screen exit. Any connection a test opens is closed through BağlantıyıKapat(EtkinKimlik())
 * before the next start.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <stdexcept>
#include <vector>

#include "baglanti.h"
#include "giris_adimlari.h"
#include "giris_modulu.h"
#include "giris_ortak.h"
#include "kimlik.h"
#include "sorgular.h"

TEST_F(KlasördenBaşlatma, DosyalarYerindeykenVeritabanıAçılırAnaPencereGösterilir) {
  // The hash taken before start-up is compared only after the connection is closed, so neither
  // opening nor closing may change the database file.
  const QByteArray önce = Özet(veri.yol("Zedoz.mde"));
  EXPECT_TRUE(Başlat());
  EXPECT_TRUE(pencereGösterildi);
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_TRUE(kayıtçı.bitişler.empty());
  EXPECT_EQ(ProgramKlasörü, veri.klasör());
  EXPECT_EQ(AyarUygulamaAdı, QString("Pirimtel/Selvaran"));
  EXPECT_NE(KuranVeritabanı, nullptr);
  BağlantıyıKapat(EtkinKimlik());
  EXPECT_EQ(Özet(veri.yol("Zedoz.mde")), önce);
}

TEST_F(KlasördenBaşlatma, KimlikDosyasındakiYanlışParolaMotorunKoduylaRaporlanır) {
  // A pointer to member lets one loop spoil either password. The wrong administrator password is
  // reported as GeçersizHesap, the wrong database password as GeçersizParola.
  const struct {
    QString Kimlik::*alan;
    int kod;
  } durumlar[] = {
      {&Kimlik::yöneticiParolası, HataNo::GeçersizHesap},
      {&Kimlik::veritabanıParolası, HataNo::GeçersizParola},
  };
  for (const auto& durum : durumlar) {
    VeriKopyası kopya;
    const QString yol = kopya.yol(KimlikDosyasıAdı);
    Kimlik kimlik = KimlikOku(yol);
    // Appending text always makes the stored password differ from the right one, whatever its
    // value.
    kimlik.*durum.alan += "yanlış";
    KimlikYaz(yol, kimlik);
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), {{}, [&] { gösterildi = true; }}));

    ASSERT_EQ(kayıt.mesajlar.size(), 1u);
    EXPECT_EQ(RaporKodu(kayıt.mesajlar[0].metin), durum.kod)
        << kayıt.mesajlar[0].metin.toStdString();
    EXPECT_TRUE(kayıt.mesajlar[0].ortalamaPenceresi.has_value());
    EXPECT_EQ(kayıt.bitişler.size(), 1u);
    EXPECT_FALSE(gösterildi);
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }
}

TEST_F(KlasördenBaşlatma, KimlikDosyasıYoksaDosyaBulunamadıRaporlanır) {
  // Without the credentials file, the report carries DosyaBulunamadı rather than any message about
  // the data files.
  ASSERT_TRUE(QFile::remove(veri.yol(KimlikDosyasıAdı)));
  EXPECT_FALSE(Başlat());
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), HataNo::DosyaBulunamadı);
  EXPECT_FALSE(pencereGösterildi);
}

TEST_F(KlasördenBaşlatma, BaşkasınınTuttuğuVeritabanıKullanımdaKoduylaRaporlanır) {
  // Held the way a running copy of the same user holds it.
  const Kimlik kimlik = KimlikOku(veri.yol(KimlikDosyasıAdı));
  Motor().SetSystemDB(veri.yol("Zedoz"));
  // The workspace is kept in a local, so it holds the database open until the end of the test,
  // across Başlat.
  auto tutan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  tutan->OpenDatabase(veri.yol("Zedoz.mde"), true, true, ";PWD=" + kimlik.veritabanıParolası);
  EXPECT_FALSE(Başlat());
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), HataNo::DosyaKullanımda);
  EXPECT_FALSE(pencereGösterildi);
}

// A window step that throws GeçersizÇağrı makes start-up return false, yet nothing is reported and
// no end is requested. That first connection stays open and is closed before the second start.
// There, any other exception gives a report with code 51 and one end request.
TEST_F(KlasördenBaşlatma, AnaPencereAdımındaGeçersizÇağrıAtlanırBaşkaHataRaporlanır) {
  EXPECT_FALSE(KlasördenBaşlat(
      veri.klasör(),
      {{}, [] { throw MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz yordam çağrısı"); }}));
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_TRUE(kayıtçı.bitişler.empty());
  BağlantıyıKapat(EtkinKimlik());

  EXPECT_FALSE(
      KlasördenBaşlat(veri.klasör(), {{}, [] { throw std::runtime_error("yüklenemedi"); }}));
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), 51);
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}

// The window is built while the connection opens; loading and showing wait for it, and the
// opening's failure is the one reported when both fail.  An invalid call while building
// abandons the window's step as a whole: a window never built is not shown.
TEST(AnaPencereAdımları, GöstermeBağlantıyıBeklerAçılışHatasıÖnceRaporlanır) {
  enum class Kurma { Olur, GeçersizÇağrı, Başarısız };
  const struct {
    const char* ad;
    bool yanlışParola;
    Kurma kurma;
    bool gösterilir;
    int rapor;  // -1: none
  } durumlar[] = {
      {"her şey yolunda", false, Kurma::Olur, true, -1},
      {"kurma geçersiz çağrı", false, Kurma::GeçersizÇağrı, false, -1},
      {"kurma başarısız", false, Kurma::Başarısız, false, 51},
      {"parola yanlış", true, Kurma::Olur, false, HataNo::GeçersizHesap},
      {"ikisi de başarısız", true, Kurma::Başarısız, false, HataNo::GeçersizHesap},
  };
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    VeriKopyası kopya;
    if (d.yanlışParola) {
      const QString yol = kopya.yol(KimlikDosyasıAdı);
      Kimlik kimlik = KimlikOku(yol);
      kimlik.yöneticiParolası += "yanlış";
      KimlikYaz(yol, kimlik);
    }
    Kayıtçı kayıt;
    std::vector<QString> adımlar;
    // The first step builds the window and the second shows it. The show step records whether sura
    // 1 can already be read, which proves it waits for the connection. Expected steps are always
    // "kur", plus "göster, veri açık" only when shown. So a failing build or a failed opening
    // skips showing entirely.
    const bool sonuç = KlasördenBaşlat(
        kopya.klasör(),
        {[&] {
           adımlar.push_back("kur");
           if (d.kurma == Kurma::GeçersizÇağrı)
             throw MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz yordam çağrısı");
           if (d.kurma == Kurma::Başarısız) throw std::runtime_error("kurulamadı");
         },
         [&] {
           // Loading reads the data at once.
           adımlar.push_back(
               KuranVeritabanı &&
                       KuranVeritabanı->OpenRecordset(NoyaGöreSureSorgusu("1"))->Alan("SureAdi") ==
                           "Fatiha"
                   ? "göster, veri açık"
                   : "göster, veri yok");
         }});

    EXPECT_EQ(sonuç, d.gösterilir);
    std::vector<QString> beklenen{"kur"};
    if (d.gösterilir) beklenen.push_back("göster, veri açık");
    EXPECT_EQ(adımlar, beklenen);
    // When both the password and the build fail, the report carries GeçersizHesap, not 51: the
    // opening's failure is the one reported.
    if (d.rapor < 0) {
      EXPECT_TRUE(kayıt.mesajlar.empty());
      EXPECT_TRUE(kayıt.bitişler.empty());
    } else {
      ASSERT_EQ(kayıt.mesajlar.size(), 1u);
      EXPECT_EQ(RaporKodu(kayıt.mesajlar[0].metin), d.rapor);
      EXPECT_EQ(kayıt.bitişler.size(), 1u);
    }
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }
}

TEST(BaşlangıçTuzağı, GeçersizÇağrıAdımıBırakırSonrakilerSürerBaşkaHataDurdurur) {
  Kayıtçı kayıtçı;
  std::vector<int> çalışanlar;
  EXPECT_FALSE(Sırayla({
      [&] {
        çalışanlar.push_back(1);
        throw MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz yordam çağrısı");
        // The unreachable return makes the lambda's deduced return type bool, matching the other
        // steps; the third step states it with an explicit -> bool instead.
        return true;
      },
      [&] {
        çalışanlar.push_back(2);
        return true;
      },
      [&]() -> bool { throw MotorHatası(HataNo::DosyaKullanımda, "Dosya kullanımda."); },
      [&] {
        çalışanlar.push_back(4);
        return true;
      },
  }));
  // Step 1's invalid call drops only that step, so step 2 still runs. Step 3's other engine error
  // stops the sequence, so step 4 never runs. The report shows that error's code 3045 and its
  // message.
  EXPECT_EQ(çalışanlar, (std::vector<int>{1, 2}));
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(kayıtçı.mesajlar[0].metin, RaporBaşı + "3045\r\n\r\nHata Mesajı: Dosya kullanımda.");
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}

// The width is given in twips: 12000 is 800 pixels at 15 twips per pixel and passes silently,
// while 11999 fails. The failure shows a critical message that is not centred and requests one
// process end.
TEST(EkranDenetimi, DarEkranMesajıOrtalanmadanGösterilirSüreçBiter) {
  Kayıtçı kayıtçı;
  EXPECT_TRUE(EkranıDenetle(12000));
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_FALSE(EkranıDenetle(11999));
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(kayıtçı.mesajlar[0].metin,
            QString("Bu programın çalışması için ekran çözünürlüğünüzün en az 800x600 olması "
                    "gerekiyor!"));
  EXPECT_EQ(kayıtçı.mesajlar[0].simge, MesajSimgesi::Kritik);
  EXPECT_FALSE(kayıtçı.mesajlar[0].ortalamaPenceresi.has_value());
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}
