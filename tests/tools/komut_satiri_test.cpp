// The builder as the build runs it: exit status and message on standard error.

#include <gtest/gtest.h>

#include <QProcess>

#include "kaynak_fiksturu.h"

namespace {

struct Sonuç {
  int çıkışKodu;
  QString hata;
};

// Runs the built builder, whose path comes from the VERI_DERLEYICI macro, and waits with no time
// limit; a failed wait or a crash gives exit code -1 and no message, which no test expects.
Sonuç Çalıştır(const QStringList& argümanlar) {
  QProcess süreç;
  süreç.start(QStringLiteral(VERI_DERLEYICI), argümanlar);
  if (!süreç.waitForFinished(-1) || süreç.exitStatus() != QProcess::NormalExit) return {-1, {}};
  return {süreç.exitCode(), QString::fromUtf8(süreç.readAllStandardError())};
}

// The three options in the order the tests remove them by position.
QStringList Argümanlar(const DerlemeYolları& y) {
  return {"--kaynak", y.kaynak, "--kurulum", y.kurulum, "--hedef", y.hedef};
}

TEST(KomutSatiri, GoodSourcesExitZeroAndWriteTheFiles) {
  KaynakFikstürü fikstür;
  fikstür.Yaz();
  const Sonuç sonuç = Çalıştır(Argümanlar(fikstür.yollar()));
  EXPECT_EQ(sonuç.çıkışKodu, 0);
  EXPECT_EQ(sonuç.hata, QString());
  EXPECT_EQ(KlasörİçeriğiniListele(fikstür.hedef()),
            (QStringList{"Zedoz", "Zedoz.kimlik", "Zedoz.mde"}));
}

TEST(KomutSatiri, BadSourcesExitNonZeroWithTheMessage) {
  KaynakFikstürü fikstür;
  fikstür.satırlar.at("ceviri-2.txt")[4] = "2|3|";
  fikstür.Yaz();
  const Sonuç sonuç = Çalıştır(Argümanlar(fikstür.yollar()));
  EXPECT_EQ(sonuç.çıkışKodu, 1);
  // The message carries the program's name as prefix and ends with a newline; bad sources exit
  // with 1.
  EXPECT_EQ(sonuç.hata, QStringLiteral("veri_derleyici: ceviri-2.txt:5: 2:3 ayetinin metni boş\n"));
  EXPECT_TRUE(KlasörİçeriğiniListele(fikstür.hedef()).isEmpty());
}

TEST(KomutSatiri, MissingArgumentExitsWithUsageError) {
  KaynakFikstürü fikstür;
  fikstür.Yaz();
  QStringList argümanlar = Argümanlar(fikstür.yollar());
  // Removes "--kurulum" and its value at list positions 2 and 3; a missing option exits with 2,
  // apart from the 1 of bad sources.
  argümanlar.erase(argümanlar.begin() + 2, argümanlar.begin() + 4);
  const Sonuç sonuç = Çalıştır(argümanlar);
  EXPECT_EQ(sonuç.çıkışKodu, 2);
  EXPECT_EQ(sonuç.hata, QStringLiteral("veri_derleyici: --kurulum verilmedi\n"));
}

}  // namespace
