#include <gtest/gtest.h>
#include <sys/file.h>

#include <QFile>
#include <stdexcept>
#include <vector>

#include "baglanti.h"
#include "giris_adimlari.h"
#include "giris_modulu.h"
#include "giris_ortak.h"
#include "kimlik.h"

TEST_F(KlasördenBaşlatma, DosyalarYerindeykenVeritabanıAçılırAnaPencereGösterilir) {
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
    kimlik.*durum.alan += "yanlış";
    KimlikYaz(yol, kimlik);
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), [&] { gösterildi = true; }));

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
  ASSERT_TRUE(QFile::remove(veri.yol(KimlikDosyasıAdı)));
  EXPECT_FALSE(Başlat());
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), HataNo::DosyaBulunamadı);
  EXPECT_FALSE(pencereGösterildi);
}

TEST_F(KlasördenBaşlatma, BaşkasınınTuttuğuVeritabanıKullanımdaKoduylaRaporlanır) {
  QFile tutulan(veri.yol("Zedoz.mde"));
  ASSERT_TRUE(tutulan.open(QIODevice::ReadOnly));
  ASSERT_EQ(::flock(tutulan.handle(), LOCK_EX | LOCK_NB), 0);
  EXPECT_FALSE(Başlat());
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), HataNo::DosyaKullanımda);
  EXPECT_FALSE(pencereGösterildi);
}

TEST_F(KlasördenBaşlatma, AnaPencereAdımındaGeçersizÇağrıAtlanırBaşkaHataRaporlanır) {
  EXPECT_FALSE(KlasördenBaşlat(
      veri.klasör(), [] { throw MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz yordam çağrısı"); }));
  EXPECT_TRUE(kayıtçı.mesajlar.empty());
  EXPECT_TRUE(kayıtçı.bitişler.empty());
  BağlantıyıKapat(EtkinKimlik());

  EXPECT_FALSE(KlasördenBaşlat(veri.klasör(), [] { throw std::runtime_error("yüklenemedi"); }));
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), 51);
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}

TEST(BaşlangıçTuzağı, GeçersizÇağrıAdımıBırakırSonrakilerSürerBaşkaHataDurdurur) {
  Kayıtçı kayıtçı;
  std::vector<int> çalışanlar;
  EXPECT_FALSE(Sırayla({
      [&] {
        çalışanlar.push_back(1);
        throw MotorHatası(HataNo::GeçersizÇağrı, "Geçersiz yordam çağrısı");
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
  EXPECT_EQ(çalışanlar, (std::vector<int>{1, 2}));
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(kayıtçı.mesajlar[0].metin, RaporBaşı + "3045\r\n\r\nHata Mesajı: Dosya kullanımda.");
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
}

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
