#include <gtest/gtest.h>

#include <cstdint>

#include "metin_karsilastirma.h"

TEST(MetinKarşılaştırma, TürkçeKatlamaBireBirdir) {
  struct Durum {
    QString a, b;
    bool eşit;
  };
  // Traced: HAKIM folds to hakım but hakîm to hakim, so they differ; ä is not a circumflex letter
  // and stays apart from a.
  const Durum durumlar[] = {
      {"IŞIK", "ışık", true},
      {"İSTANBUL", "istanbul", true},
      {"I", "i", false},
      {"İ", "ı", false},
      {"ÇĞÖŞÜ", "çğöşü", true},
      {"Allah'ın", "ALLAH’IN", true},
      {"Rahman´dır", "rahman'dır", true},
      {"a‘b", "AʼB", true},
      {"ab", "abc", false},
      // The circumflex letters are their plain ones; î is the dotted i.
      {"kâfir", "KAFİR", true},
      {"HAKÎM", "hakim", true},
      {"hakîm", "HAKIM", false},
      {"Kur’ân", "kur'an", true},
      {"Yâ Sîn", "YA SİN", true},
      {"ÛMMÎ", "ummi", true},
      {"â", "ä", false},
  };
  for (const auto& d : durumlar) EXPECT_EQ(EşitMi(d.a, d.b), d.eşit) << d.a.toStdString();
  const QString metin = "İIiıŞ’âÂîÎûÛ";
  EXPECT_EQ(Katla(metin).size(), metin.size());
  EXPECT_EQ(Katla(metin), QString("iıiış'aaiiuu"));
}

TEST(MetinKarşılaştırma, ÖnekVeGeçtiğiYerler) {
  EXPECT_TRUE(İleBaşlarMı("İbrahim", "İB"));
  EXPECT_TRUE(İleBaşlarMı("İbrahim", "ib"));
  EXPECT_FALSE(İleBaşlarMı("İbrahim", "IB"));
  EXPECT_FALSE(İleBaşlarMı("Nas", "Nasr"));
  // Hits may overlap: aa is found in aaa at 0 and at 1. An empty needle, or one longer than the
  // text, gives no hits.
  EXPECT_EQ(GeçtiğiYerler("aaa", "aa"), (QList<int>{0, 1}));
  EXPECT_EQ(GeçtiğiYerler("Allah'a, ALLAH’A", "allah´a"), (QList<int>{0, 9}));
  // One character for one: a hit on the folded text stands where the reader sees it.
  EXPECT_EQ(GeçtiğiYerler("Kur’ân’ı, Kur'an", "kur´an"), (QList<int>{0, 10}));
  EXPECT_EQ(GeçtiğiYerler("O kâfirlere, kafirler", "kâfir"), (QList<int>{2, 13}));
  EXPECT_TRUE(GeçtiğiYerler("metin", "").isEmpty());
  EXPECT_TRUE(GeçtiğiYerler("ab", "abc").isEmpty());
}

TEST(MetinKarşılaştırma, Utf8KatlamaMetninKatlamasıylaAynıdır) {
  QString hedef;
  const auto aynıMı = [&](const QByteArray& baytlar) {
    Utf8Katla(baytlar, hedef);
    return hedef == Katla(QString::fromUtf8(baytlar));
  };
  // Every character, each alone and between ASCII letters.
  for (char32_t k = 0; k <= 0x10FFFF; k += k < 0x3000 ? 1 : 97) {
    if (k >= 0xD800 && k <= 0xDFFF) continue;
    const QByteArray harf = QString::fromUcs4(&k, 1).toUtf8();
    ASSERT_TRUE(aynıMı(harf)) << static_cast<unsigned>(k);
    ASSERT_TRUE(aynıMı("Iİ" + harf + "A'’")) << static_cast<unsigned>(k);
  }
  // Damaged bytes: cut, stray and overlong sequences among ASCII and Turkish letters.
  const QByteArray parçalar[] = {
      "a",    "I",        "\xC4\xB0", "\xC5\x9F", "\xE2\x80\x99", "\xF0\x9F\x98\x80",
      "\xC4", "\xE2\x80", "\x80",     "\xBF",     "\xFF",         "\xC0\xAF",
      " "};
  std::uint32_t tohum = 12345;
  // A fixed linear congruential seed makes the 20000 damaged sequences repeat from run to run.
  for (int deneme = 0; deneme < 20000; ++deneme) {
    QByteArray baytlar;
    for (int i = 0; i < 8; ++i) {
      tohum = tohum * 1664525u + 1013904223u;
      baytlar += parçalar[(tohum >> 16) % std::size(parçalar)];
    }
    ASSERT_TRUE(aynıMı(baytlar)) << baytlar.toHex().toStdString();
  }
}
