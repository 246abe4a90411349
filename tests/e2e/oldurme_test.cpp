// A session killed outright leaves the program's account in the workgroup; the next start must
// take it over, not add a second one, and its normal close must leave the built-ins alone.

#include "duzenek.h"

using Öldürme = UçtanUçDüzenek;

TEST_F(Öldürme, SonrakiBaşlangıçArtakalanHesabıKullanır) {
  Kurulum kurulum;
  const QStringList oturumda = YerleşikHesaplar() << kurulum.programHesabı();
  {
    auto program = kurulum.Başlat(*ekran_);
    const QString ana = AnaPencereyiBekle();
    ASSERT_FALSE(ana.isEmpty()) << "no main window";
    ekran_->Tuşla(QStringLiteral("alt+c"));
    ekran_->Yaz(QStringLiteral("rahmet"));
    ekran_->Tuşla(QStringLiteral("alt+b"));
    Görüntü(QStringLiteral("oldurulmeden-once"));
    program->kill();
    ASSERT_TRUE(BitmesiniBekle(*program));
    ASSERT_EQ(program->exitStatus(), QProcess::CrashExit);
  }
  EXPECT_EQ(kurulum.Hesaplar(), oturumda) << "the killed session's account should be left over";

  auto program = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window after the kill";
  Görüntü(QStringLiteral("yeniden-acilis"));
  EXPECT_TRUE(ekran_->Pencereler(MesajKutusuDeseni()).isEmpty()) << "a message at start-up";
  EXPECT_EQ(kurulum.Hesaplar(), oturumda) << "the account was not reused";

  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
  EXPECT_EQ(kurulum.Özet("Zedoz.mde"), ÖzgünVeriÖzeti());
}
