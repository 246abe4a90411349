// A phrase inside a Turkish sentence keeps the sentence in its own order: isolated where it
// could turn it, left as it is where it cannot.

#include "yon_yalitimi.h"

#include <gtest/gtest.h>

#include "yon_sirasi.h"

namespace {

const QChar Aç(0x2068), Kapa(0x2069);

TEST(YönüYalıt, OnlyPhrasesThatCanTurnTheSentence) {
  const struct {
    QString ifade;
    bool yalıtılır;
  } durumlar[] = {
      {QStringLiteral("rahmet"), false},
      {QStringLiteral("KEVSER´İ"), false},
      {QStringLiteral("  "), false},
      {QStringLiteral("2:255"), false},
      {QString(), false},
      {QStringLiteral("الصلاة"), true},
      {QStringLiteral("rahmet الرحمن"), true},
      {QStringLiteral("٢٥٥"), true},                 // Arabic-Indic digits
      {QStringLiteral("rahmet\u200F"), true},        // a pasted right-to-left mark
      {QStringLiteral("a\u202Eb"), true},            // an override
      {QStringLiteral("\u2069rahmet\u2068"), true},  // stray isolates of its own
  };
  for (const auto& d : durumlar) {
    const QString sonuç = YönüYalıt(d.ifade);
    EXPECT_EQ(sonuç, d.yalıtılır ? Aç + d.ifade + Kapa : d.ifade) << d.ifade.toStdString();
  }
}

// Laid out as a label lays out its text (direction from the text), the sentence reads left to
// right: its opening quote at the left end, its closing "!" at the right; unisolated, an
// Arabic phrase at its start sends the sentence the other way.
TEST(YönüYalıt, SentenceKeepsItsOrderAroundAnArabicPhrase) {
  const QString ifade = QStringLiteral("الصلاة");
  const auto cümle = [](const QString& parça) {
    return u'"' + parça + QStringLiteral("\" ifadesinin geçtiği 28 sure bulundu!");
  };
  const GörselSıra yalıtılmış = GörselSırası(cümle(YönüYalıt(ifade)));
  EXPECT_FALSE(yalıtılmış.sağdanSola);
  EXPECT_TRUE(yalıtılmış.soldanSağa);
  const GörselSıra çıplak = GörselSırası(cümle(ifade));
  EXPECT_TRUE(çıplak.sağdanSola);
  EXPECT_FALSE(çıplak.soldanSağa);
}

}  // namespace
