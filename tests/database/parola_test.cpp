#include "parola.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {
// Made by another process from "Bal Tepe!", as a hash read from a data file is.
const QString BaşkaSüreçtenÖzet = QStringLiteral(
    "$argon2id$v=19$m=4096,t=2,p=1$JkUya9J1cVDPqOQpMlc2lA$H36TkIdGNoJhl5YJ+DP8O7ixOH7l3orceN/"
    "OyIDDuAk");
}  // namespace

TEST(Parola, ÖzetYalnızKendiParolasınıTutar) {
  const struct {
    QString özet;
    QString parola;
    bool doğru;
  } durumlar[] = {
      {BaşkaSüreçtenÖzet, "Bal Tepe!", true},
      {BaşkaSüreçtenÖzet, "bal tepe!", false},
      {BaşkaSüreçtenÖzet, "", false},
      {QString(), "Bal Tepe!", false},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(ParolaDoğruMu(d.özet, d.parola), d.doğru) << d.parola.toStdString();
}

// The check of a hash this process made takes a shortcut; it must answer as the full check.
TEST(Parola, BuSüreçteYapılanÖzetTamDenetimGibiYanıtlanır) {
  const QString özet = ParolaÖzeti("Gülüm");
  EXPECT_TRUE(özet.startsWith("$argon2id$"));
  EXPECT_NE(ParolaÖzeti("Gülüm"), özet) << "every hash has its own salt";
  EXPECT_TRUE(ParolaDoğruMu(özet, "Gülüm"));
  EXPECT_FALSE(ParolaDoğruMu(özet, "gülüm"));
  EXPECT_FALSE(ParolaDoğruMu(özet, "Gülüm "));

  // The same secret against a hash altered after it was made.
  QString bozuk = özet;
  bozuk[bozuk.size() - 2] = bozuk[bozuk.size() - 2] == 'A' ? 'B' : 'A';
  EXPECT_FALSE(ParolaDoğruMu(bozuk, "Gülüm"));
  // A hash of another secret made here does not answer for this one.
  EXPECT_FALSE(ParolaDoğruMu(ParolaÖzeti("471906"), "Gülüm"));
}

TEST(Parola, UnutulanÖzetlerTamDenetimleDoğrulanır) {
  QStringList özetler;
  for (int i = 0; i < 12; ++i) özetler << ParolaÖzeti(QString::number(i));
  for (int i = 0; i < 12; ++i) {
    EXPECT_TRUE(ParolaDoğruMu(özetler[i], QString::number(i))) << i;
    EXPECT_FALSE(ParolaDoğruMu(özetler[i], QString::number(i + 1))) << i;
  }
}
