// The result window's caption and label texts.

#include <gtest/gtest.h>

#include "sonuc_metinleri.h"

namespace {

// The caption quotes the phrase exactly as given, even when it is only spaces, and puts the sura
// count after it.
TEST(SonuçBaşlığı, İfadeVeSureSayısı) {
  EXPECT_EQ(SonuçBaşlığı(QStringLiteral("rahmet"), 12),
            QStringLiteral("\"rahmet\" ifadesinin geçtiği 12 sure bulundu!"));
  EXPECT_EQ(SonuçBaşlığı(QStringLiteral("  "), 1),
            QStringLiteral("\"  \" ifadesinin geçtiği 1 sure bulundu!"));
  // An Arabic phrase is wrapped in the Unicode isolate marks U+2068 and U+2069 inside the quotes,
  // so its right-to-left run does not reorder the Turkish words around it.
  EXPECT_EQ(SonuçBaşlığı(QStringLiteral("الصلاة"), 28),
            QStringLiteral("\"\u2068الصلاة\u2069\" ifadesinin geçtiği 28 sure bulundu!"));
}

TEST(AyetMetniEtiketi, ÇeviriAdıEklenir) {
  // The index picks which translation name goes in the parentheses: 0 and 1 give different names.
  // The ampersand marks the label's mnemonic letter.
  EXPECT_EQ(AyetMetniEtiketi(0), QStringLiteral("Ayet &Metni (Lemirat Çevirisi)"));
  EXPECT_EQ(AyetMetniEtiketi(1),
            QStringLiteral("Ayet &Metni (Diyanet İşleri Başkanlığı Çevirisi)"));
}

}  // namespace
