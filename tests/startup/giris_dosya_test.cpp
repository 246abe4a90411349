/*
 * These tests start the program from a folder whose data files are missing, replaced by a folder,
 * cut in half or overwritten. Every case must return false, show exactly one message, request one
 * process end and never show the main window. Each loop case makes its own VeriKopyası and
 * Kayıtçı, so no file or record carries over between cases.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "giris_ortak.h"

TEST_F(KlasördenBaşlatma, EksikDosyaKendiMesajıylaBildirilirVeritabanıÖnceDenetlenir) {
  enum Durum { Var, Yok, Klasör };
  // The table shows the order of the checks. When Zedoz.mde is missing, the database message wins
  // whatever state Zedoz is in. The required-file message appears only when the database is
  // present.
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
    // For the Klasör case the file Zedoz is first removed, then a folder of the same name is made
    // in its place.
    if (durum.zedoz != Var) {
      ASSERT_TRUE(QFile::remove(kopya.yol("Zedoz")));
    }
    if (durum.zedoz == Klasör) {
      ASSERT_TRUE(QDir(kopya.klasör()).mkdir("Zedoz"));
    }
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), {{}, [&] { gösterildi = true; }}));

    ASSERT_EQ(kayıt.mesajlar.size(), 1u) << durum.mde << durum.zedoz;
    EXPECT_EQ(kayıt.mesajlar[0].metin, durum.mesaj);
    EXPECT_EQ(kayıt.mesajlar[0].simge, MesajSimgesi::Kritik);
    // A missing-file message is centred over a window, unlike the narrow-screen message.
    EXPECT_TRUE(kayıt.mesajlar[0].ortalamaPenceresi.has_value());
    ASSERT_EQ(kayıt.bitişler.size(), 1u);
    EXPECT_NE(kayıt.bitişler[0], 0);
    EXPECT_FALSE(gösterildi);
  }
}

// A folder named Zedoz passes the presence check, so the failure only shows when the workspace is
// opened. It is then reported as a fatal report with ÇalışmaGrubuAçılamadı.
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
    // The hash is taken after the damage and compared after start-up, so the failed start must
    // leave the damaged file byte for byte as it was.
    const QByteArray önce = Özet(yol);
    Kayıtçı kayıt;
    bool gösterildi = false;

    EXPECT_FALSE(KlasördenBaşlat(kopya.klasör(), {{}, [&] { gösterildi = true; }}));

    ASSERT_EQ(kayıt.mesajlar.size(), 1u) << durum.dosya << durum.yarıya;
    const int kod = RaporKodu(kayıt.mesajlar[0].metin);
    // Any fatal report code of 3000 or more is accepted. RaporKodu's -1 for a text that is not a
    // fatal report also fails here.
    EXPECT_GE(kod, 3000) << kayıt.mesajlar[0].metin.toStdString();
    EXPECT_EQ(kayıt.bitişler.size(), 1u);
    EXPECT_FALSE(gösterildi);
    EXPECT_EQ(Özet(yol), önce) << durum.dosya;
    // A connection left open by a case is closed, so the next copy starts without one.
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }
}
