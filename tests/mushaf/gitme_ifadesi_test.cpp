// What the go-to box and the terminal understand, on the real sura names and units.

#include <gtest/gtest.h>

#include "gercek_mushaf.h"
#include "gitme_ifadesi.h"

namespace {

// One typed go-to expression and its expected result. An accepted one names the verse and, for cüz
// and page forms, the unit and its number. A refused one carries the default AyetYeri and the
// start of its message.
struct Girdi {
  const char* yazılan;
  AyetYeri ayet;  // {0, 0}: refused
  std::optional<Birim> birim;
  int birimNo;
  const char* hata;  // the message's beginning when refused
};

// Lets gtest show the typed text of a failing case.
void PrintTo(const Girdi& g, std::ostream* os) { *os << g.yazılan; }

// Names match regardless of case and spacing, and cuz stands for cüz. A sura alone goes to verse
// 1, and a range to its first verse. A unit goes to its first verse, as cüz 15 goes to 17:1. Both
// Arabic-Indic digit sets read as ASCII digits. S 1 is page 1, while Sad 24 is a sura.
const Girdi Girdiler[] = {
    {"2:255", {2, 255}, std::nullopt, 0, ""},
    {"Bakara 255", {2, 255}, std::nullopt, 0, ""},
    {"bakara:255", {2, 255}, std::nullopt, 0, ""},
    {"  BAKARA : 255 ", {2, 255}, std::nullopt, 0, ""},
    {"2 255", {2, 255}, std::nullopt, 0, ""},
    {"Al-i İmran 7", {3, 7}, std::nullopt, 0, ""},
    {"ta ha 5", {20, 5}, std::nullopt, 0, ""},
    {"Sad 24", {38, 24}, std::nullopt, 0, ""},
    {"yasin", {36, 1}, std::nullopt, 0, ""},
    {"112", {112, 1}, std::nullopt, 0, ""},
    {"2:255-257", {2, 255}, std::nullopt, 0, ""},
    {"cüz 15", {17, 1}, Birim::Cüz, 15, ""},
    {"Cüz 30", {78, 1}, Birim::Cüz, 30, ""},
    {"CÜZ 2", {2, 142}, Birim::Cüz, 2, ""},
    {"cuz 2", {2, 142}, Birim::Cüz, 2, ""},
    {"c 15", {17, 1}, Birim::Cüz, 15, ""},
    {"c15", {17, 1}, Birim::Cüz, 15, ""},
    {"sayfa 293", {17, 105}, Birim::Sayfa, 293, ""},
    {"Sayfa:604", {112, 1}, Birim::Sayfa, 604, ""},
    {"s 293", {17, 105}, Birim::Sayfa, 293, ""},
    {"S 1", {1, 1}, Birim::Sayfa, 1, ""},
    {"٢:٢٥٥", {2, 255}, std::nullopt, 0, ""},
    {"۲:۲۵۵", {2, 255}, std::nullopt, 0, ""},
    {"cüz ١٥", {17, 1}, Birim::Cüz, 15, ""},
    {"sayfa ٢٩٣", {17, 105}, Birim::Sayfa, 293, ""},
    {"Bakara ٢٥٥", {2, 255}, std::nullopt, 0, ""},
    {"cüz 31", {}, std::nullopt, 0, "Cüz numarası 1 ile 30 arasında olmalı: 31"},
    {"cüz 0", {}, std::nullopt, 0, "Cüz numarası 1 ile 30 arasında olmalı: 0"},
    {"sayfa 605", {}, std::nullopt, 0, "Sayfa numarası 1 ile 604 arasında olmalı: 605"},
    {"2:287", {}, std::nullopt, 0, "Bakara suresinde 286 ayet var"},
    {"115:1", {}, std::nullopt, 0, "Sure numarası 1 ile 114 arasında olmalı: 115"},
    {"Kelime 3", {}, std::nullopt, 0, "\"Kelime\" adında bir sure yok."},
    {"ta 3", {}, std::nullopt, 0, "\"ta\" birden çok sureye uyuyor"},
    {"cüz", {}, std::nullopt, 0, "\"cüz\" adında bir sure yok."},
    {"", {}, std::nullopt, 0, "\"\" anlaşılamadı."},
    {"2:x", {}, std::nullopt, 0, "\"2:x\" anlaşılamadı."},
    {"2:5:6", {}, std::nullopt, 0, "\"2:5:6\" anlaşılamadı."},
};

class Gitme : public testing::TestWithParam<Girdi> {};

TEST_P(Gitme, PlaceOrMessage) {
  const Girdi& g = GetParam();
  QString hata;
  const std::optional<GitmeHedefi> hedef =
      GitmeİfadesiniOku(QString::fromUtf8(g.yazılan), GerçekSureAdları(), GerçekYerler(), hata);
  // A default AyetYeri marks a case that must be refused, and its message is checked by prefix
  // only.
  if (g.ayet == AyetYeri{}) {
    EXPECT_EQ(hedef.has_value(), false);
    EXPECT_TRUE(hata.startsWith(QString::fromUtf8(g.hata))) << hata.toStdString();
    return;
  }
  // For an accepted case, the message is printed if no target came back.
  ASSERT_TRUE(hedef) << hata.toStdString();
  EXPECT_EQ(hedef->ayet, g.ayet);
  EXPECT_EQ(hedef->birim, g.birim);
  EXPECT_EQ(hedef->birimNo, g.birimNo);
}

INSTANTIATE_TEST_SUITE_P(Girdiler, Gitme, testing::ValuesIn(Girdiler));

TEST(LatinRakamlarla, BothArabicIndicDigitSetsAndNothingElse) {
  EXPECT_EQ(LatinRakamlarla(QStringLiteral("٠١٢٣٤٥٦٧٨٩ ۰۱۲۳۴۵۶۷۸۹ 7 a")),
            QStringLiteral("0123456789 0123456789 7 a"));
}

TEST(Gitme, UnitsAreRefusedWhereTheDataHasNone) {
  QString hata;
  // Places built directly, with one seven-verse sura and empty unit lists, refuse a cüz target
  // with this message.
  EXPECT_FALSE(
      GitmeİfadesiniOku("cüz 2", GerçekSureAdları(), MushafYerleri({7}, {}, {}, {}), hata));
  EXPECT_EQ(hata, "Bu veri dosyasında cüz ve sayfa bilgisi yok.");
}

}  // namespace
