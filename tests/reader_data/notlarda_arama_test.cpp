// The reader's notes searched as the Quran's texts are: the Turkish fold (I and ı, İ and i, the
// apostrophes, the circumflex letters), word forms when asked for, an Arabic phrase the Arabic
// way, and no search at all for a phrase the texts would not search either.

#include "notlarda_arama.h"

#include <gtest/gtest.h>

namespace {

const QList<AyetNotu> Notlar = {
    {1, 1, QStringLiteral("İbrahim'in duası"), {}},
    {2, 255, QStringLiteral("Kürsî: KALBİ genişleten\nikinci satırda IŞIK"), {}},
    {3, 7, QStringLiteral("Kur’ân ve hikmet"), {}},
    {4, 1, QStringLiteral("بِسْمِ اللَّهِ الرَّحْمَنِ الرَّحِيمِ"), {}},
    {5, 3, QStringLiteral("kalplerin huzuru"), {}},
};

// kalp, kalbi and kalplerin share their dictionary form.
BiçimSözlüğü Sözlük() {
  BiçimSözlüğü s;
  for (const char* biçim : {"kalp", "kalbi", "kalplerin"}) s.Ekle(QString::fromUtf8(biçim), "kalp");
  return s;
}

struct Durum {
  const char* ifade;
  bool biçimler;
  QStringList bulunan;  // "sura:verse"
};

void PrintTo(const Durum& d, std::ostream* o) { *o << d.ifade << (d.biçimler ? " +forms" : ""); }

class NotlardaArama : public ::testing::TestWithParam<Durum> {};

TEST_P(NotlardaArama, BulunanAyetler) {
  const QList<Bulgu> bulgular =
      NotlardaAra(Notlar, QString::fromUtf8(GetParam().ifade), GetParam().biçimler, Sözlük(), 7);
  QStringList bulunan;
  for (const Bulgu& b : bulgular) {
    bulunan << QStringLiteral("%1:%2").arg(b.sure).arg(b.ayet);
    EXPECT_EQ(b.kaynak, 7);
    // sıra names the note the hit is in.
    ASSERT_TRUE(b.sıra >= 0 && b.sıra < Notlar.size());
    EXPECT_EQ(std::pair(Notlar[b.sıra].sure, Notlar[b.sıra].ayet), std::pair(b.sure, b.ayet));
  }
  EXPECT_EQ(bulunan, GetParam().bulunan);
}

INSTANTIATE_TEST_SUITE_P(
    , NotlardaArama,
    ::testing::Values(Durum{"ibrahim", false, {"1:1"}}, Durum{"İBRAHİM'İN", false, {"1:1"}},
                      // Turkish I is ı: IBRAHIM is not İbrahim.
                      Durum{"IBRAHIM", false, {}}, Durum{"ışık", false, {"2:255"}},
                      Durum{"isik", false, {}}, Durum{"kalbi", false, {"2:255"}},
                      // A typed apostrophe and plain letters find Kur’ân; a line break is a blank.
                      Durum{"kur'an ve", false, {"3:7"}}, Durum{"kürsi", false, {"2:255"}},
                      Durum{"kursi", false, {}}, Durum{"genişleten ikinci", false, {"2:255"}},
                      Durum{"satırda ışık", false, {"2:255"}},
                      // Every form of the word, only when asked for.
                      Durum{"kalp", false, {"5:3"}}, Durum{"kalp", true, {"2:255", "5:3"}},
                      Durum{"kalbi", true, {"2:255", "5:3"}},
                      // Arabic in modern spelling finds a note written with marks.
                      Durum{"الرحيم", false, {"4:1"}}, Durum{"بسم الله", true, {"4:1"}},
                      // What the texts would not search: too short, mixed, blank.
                      Durum{"k", false, {}}, Durum{"kalp الله", false, {}},
                      Durum{"   ", false, {}}));

TEST(NottaGeçtiğiAralıklar, KatlanmışEşleşmelerNotunYerlerinde) {
  const QString not_ = QStringLiteral("İbrahim'in duası\nİBRAHİM ve ibrahim");
  using Aralıklar = QList<std::pair<int, int>>;
  EXPECT_EQ(NottaGeçtiğiAralıklar(not_, QStringLiteral("ibrahim"), false, Sözlük()),
            (Aralıklar{{0, 7}, {17, 7}, {28, 7}}));
  EXPECT_EQ(NottaGeçtiğiAralıklar(Notlar[1].metin, QStringLiteral("kalp"), true, Sözlük()),
            (Aralıklar{{7, 5}}));
  EXPECT_TRUE(
      NottaGeçtiğiAralıklar(Notlar[1].metin, QStringLiteral("kalp"), false, Sözlük()).isEmpty());
  const QList<std::pair<int, int>> arapça =
      NottaGeçtiğiAralıklar(Notlar[3].metin, QStringLiteral("الله"), false, Sözlük());
  ASSERT_EQ(arapça.size(), 1);
  EXPECT_EQ(Notlar[3].metin.mid(arapça[0].first, arapça[0].second).left(1), QStringLiteral("ا"));
}

}  // namespace
