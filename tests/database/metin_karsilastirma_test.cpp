#include <gtest/gtest.h>

#include "metin_karsilastirma.h"

TEST(MetinKarşılaştırma, TürkçeKatlamaBireBirdir) {
  struct Durum {
    QString a, b;
    bool eşit;
  };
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
  };
  for (const auto& d : durumlar) EXPECT_EQ(EşitMi(d.a, d.b), d.eşit) << d.a.toStdString();
  const QString metin = "İIiıŞ’";
  EXPECT_EQ(Katla(metin).size(), metin.size());
  EXPECT_EQ(Katla(metin), QString("iıiış'"));
}

TEST(MetinKarşılaştırma, ÖnekVeGeçtiğiYerler) {
  EXPECT_TRUE(İleBaşlarMı("İbrahim", "İB"));
  EXPECT_TRUE(İleBaşlarMı("İbrahim", "ib"));
  EXPECT_FALSE(İleBaşlarMı("İbrahim", "IB"));
  EXPECT_FALSE(İleBaşlarMı("Nas", "Nasr"));
  EXPECT_EQ(GeçtiğiYerler("aaa", "aa"), (QList<int>{0, 1}));
  EXPECT_EQ(GeçtiğiYerler("Allah'a, ALLAH’A", "allah´a"), (QList<int>{0, 9}));
  EXPECT_TRUE(GeçtiğiYerler("metin", "").isEmpty());
  EXPECT_TRUE(GeçtiğiYerler("ab", "abc").isEmpty());
}
