/*
 * Checks that a verse number is written in Arabic-Indic digits, that the end sign U+06DD comes
 * before those digits, and how the full verse text is built.
 */
#include "arapca_ayet.h"

#include <gtest/gtest.h>

namespace {

TEST(ArapçaAyet, NumberInArabicIndicDigitsInsideTheEndSign) {
  const std::pair<int, QString> durumlar[] = {
      {1, QStringLiteral("١")},     {7, QStringLiteral("٧")},     {10, QStringLiteral("١٠")},
      {255, QStringLiteral("٢٥٥")}, {286, QStringLiteral("٢٨٦")},
  };
  for (const auto& [sayı, rakamlar] : durumlar) {
    EXPECT_EQ(ArapçaRakamlarla(sayı), rakamlar) << sayı;
    EXPECT_EQ(AyetSonuİşareti(sayı), QStringLiteral("\u06DD") + rakamlar) << sayı;
  }
  // The verse text and its end sign are joined by a no-break space (U+00A0), not a plain space.
  EXPECT_EQ(ArapçaAyetMetni(QStringLiteral("قُلۡ هُوَ ٱللَّهُ أَحَدٌ"), 1),
            QStringLiteral("قُلۡ هُوَ ٱللَّهُ أَحَدٌ\u00A0\u06DD١"));
}

}  // namespace
