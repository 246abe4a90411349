#include <gtest/gtest.h>
#include <sys/file.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <stdexcept>

#include "baglanti.h"
#include "giris_adimlari.h"
#include "giris_modulu.h"
#include "kayitci.h"
#include "kimlik.h"
#include "veri_kopyasi.h"

namespace {
const QString VeritabanıYok =
    "Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";
const QString GerekliDosyaYok =
    "Program için gerekli bir dosyaya ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";
const QString RaporBaşı = "Aşağıdaki hata nedeniyle program devam edemiyor!\r\n\r\nHata Kodu: ";

QByteArray Özet(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256);
}

void Yaz(const QString& yol, const QByteArray& içerik) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("yazılamadı");
  dosya.write(içerik);
}

void YarıyaKes(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.resize(dosya.size() / 2)) throw std::runtime_error("kesilemedi");
}

// The fatal report's code, or -1 when the text is not a fatal report.
int RaporKodu(const QString& metin) {
  if (!metin.startsWith(RaporBaşı)) return -1;
  const QString kalan = metin.mid(RaporBaşı.size());
  return kalan.left(kalan.indexOf("\r\n")).toInt();
}

class KlasördenBaşlatma : public ::testing::Test {
 protected:
  void TearDown() override {
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }

  // Runs start-up on the folder; the main-window step only notes that it ran.
  bool Başlat() {
    return KlasördenBaşlat(QDir::cleanPath(veri.klasör()), [this] { pencereGösterildi = true; });
  }

  VeriKopyası veri;
  Kayıtçı kayıtçı;
  bool pencereGösterildi = false;
};
}  // namespace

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

TEST_F(KlasördenBaşlatma, EksikDosyaKendiMesajıylaBildirilirVeritabanıÖnceDenetlenir) {
  enum Durum { Var, Yok, Klasör };
  const struct {
    Durum mde;
    Durum zedoz;
    const QString& mesaj;
  } durumlar[] = {
      {Yok, Var, VeritabanıYok},
      {Yok, Yok, VeritabanıYok},
      {Yok, Klasör, VeritabanıYok},
      {Var, Yok, GerekliDosyaYok},
  };
  for (const auto& durum : durumlar) {
    VeriKopyası kopya;
    if (durum.mde == Yok) {
      ASSERT_TRUE(QFile::remove(kopya.yol("Zedoz.mde")));
    }
    if (durum.zedoz != Var) {
      ASSERT_TRUE(QFile::remove(kopya.yol("Zedoz")));
    }
    if (durum.zedoz == Klasör) {
      ASSERT_TRUE(QDir(kopya.klasör()).mkdir("Zedoz"));
    }
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), [&] { gösterildi = true; }));

    ASSERT_EQ(kayıt.mesajlar.size(), 1u) << durum.mde << durum.zedoz;
    EXPECT_EQ(kayıt.mesajlar[0].metin, durum.mesaj);
    EXPECT_EQ(kayıt.mesajlar[0].simge, MesajSimgesi::Kritik);
    EXPECT_TRUE(kayıt.mesajlar[0].ortalamaPenceresi.has_value());
    ASSERT_EQ(kayıt.bitişler.size(), 1u);
    EXPECT_NE(kayıt.bitişler[0], 0);
    EXPECT_FALSE(gösterildi);
  }
}

TEST_F(KlasördenBaşlatma, ZedozAdlıKlasörDenetimiGeçerAçılışÖlümcülRaporlaBiter) {
  ASSERT_TRUE(QFile::remove(veri.yol("Zedoz")));
  ASSERT_TRUE(QDir(veri.klasör()).mkdir("Zedoz"));
  EXPECT_FALSE(Başlat());
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(RaporKodu(kayıtçı.mesajlar[0].metin), HataNo::ÇalışmaGrubuAçılamadı)
      << kayıtçı.mesajlar[0].metin.toStdString();
  EXPECT_EQ(kayıtçı.bitişler.size(), 1u);
  EXPECT_FALSE(pencereGösterildi);
}

TEST_F(KlasördenBaşlatma, BozukVeyaKesikVeriDosyasıÖlümcülRaporlaBiterDosyaDeğişmez) {
  const struct {
    const char* dosya;
    bool yarıya;  // else overwritten with text that is no database
  } durumlar[] = {{"Zedoz.mde", true}, {"Zedoz.mde", false}, {"Zedoz", true}, {"Zedoz", false}};
  for (const auto& durum : durumlar) {
    VeriKopyası kopya;
    const QString yol = kopya.yol(durum.dosya);
    if (durum.yarıya) {
      YarıyaKes(yol);
    } else {
      Yaz(yol, QByteArray(4096, 'x'));
    }
    const QByteArray önce = Özet(yol);
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), [&] { gösterildi = true; }));

    ASSERT_EQ(kayıt.mesajlar.size(), 1u) << durum.dosya << durum.yarıya;
    const int kod = RaporKodu(kayıt.mesajlar[0].metin);
    EXPECT_GE(kod, 3000) << kayıt.mesajlar[0].metin.toStdString();
    EXPECT_EQ(kayıt.bitişler.size(), 1u);
    EXPECT_FALSE(gösterildi);
    EXPECT_EQ(Özet(yol), önce) << durum.dosya;
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }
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
