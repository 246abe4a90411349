// Word forms on a small dictionary: which words a phrase finds and what its marks cover.

#include "kelime_bicimleri.h"

#include <gtest/gtest.h>

#include "metin_karsilastirma.h"

namespace {

TEST(KelimeBiçimleri, KelimelerHarflerVeArayaGirenKesmedir) {
  const QString metin = QStringLiteral("Musa’nın kalbi, 12 azab'ı 'tırnak' Allah'");
  QStringList kelimeler;
  for (const KelimeYeri& k : Kelimeler(metin)) kelimeler << metin.mid(k.baş, k.son - k.baş);
  EXPECT_EQ(kelimeler, (QStringList{"Musa’nın", "kalbi", "azab'ı", "tırnak", "Allah"}));
}

BiçimSözlüğü Sözlük() {
  BiçimSözlüğü s;
  for (const char* biçim : {"kalp", "kalbi", "kalblerini", "kalplerinde"})
    s.Ekle(QString::fromUtf8(biçim), QStringLiteral("kalp"));
  s.Ekle(QStringLiteral("kalbi"), QStringLiteral("kalbi"));  // the adjective, "of the heart"
  for (const char* biçim : {"azab", "azabı", "azap"})
    s.Ekle(QString::fromUtf8(biçim), QStringLiteral("azap"));
  s.Ekle(QStringLiteral("büyük"), QStringLiteral("büyük"));
  s.Ekle(QStringLiteral("büyüğü"), QStringLiteral("büyük"));
  return s;
}

TEST(KelimeBiçimleri, AynıKöktenBiçimlerKelimeninBütünKökleridir) {
  const BiçimSözlüğü s = Sözlük();
  EXPECT_EQ(s.AynıKöktenBiçimler(QStringLiteral("azap")).size(), 4);  // itself and three forms
  // A word that is not a stored form but a dictionary form finds the forms.
  BiçimSözlüğü yalnızBiçimler;
  yalnızBiçimler.Ekle(QStringLiteral("oğlu"), QStringLiteral("oğul"));
  EXPECT_TRUE(yalnızBiçimler.AynıKöktenBiçimler(QStringLiteral("oğul")).contains("oğlu"));
  // An unknown word finds itself only.
  EXPECT_EQ(s.AynıKöktenBiçimler(QStringLiteral("taş")), QStringList{"taş"});
}

TEST(KelimeBiçimleri, İşaretlerBulunanBiçimlerinTamamınıKaplar) {
  const QString metin =
      QStringLiteral("Allah onların kalblerini mühürledi, büyük azab onlar içindir. Büyüğü azabı");
  struct Durum {
    QString ifade;
    QStringList bulunan;
  };
  const Durum durumlar[] = {
      {"kalp", {"kalblerini"}},
      {"KALPLERİNDE", {"kalblerini"}},  // any form typed, in any case
      {"azap", {"azab", "azabı"}},
      {"büyük azap", {"büyük azab", "Büyüğü azabı"}},  // each word in any form, in order
      {"azap büyük", {}},
      {"onlar", {"onlar", "onlar"}},  // a word no form of which is stored, as written
      {"kalb", {"kalb"}},             // as written inside a word: the letters typed
      {"içindir. Büy", {"içindir. Büy"}},
      {"kalblerini mühür", {"kalblerini mühür"}},  // a verse that matches as written matches
  };
  const BiçimSözlüğü s = Sözlük();
  for (const Durum& d : durumlar) {
    QStringList bulunan;
    for (const auto& [baş, uzunluk] : BiçimliGeçtiğiAralıklar(s, metin, d.ifade))
      bulunan << metin.mid(baş, uzunluk);
    EXPECT_EQ(bulunan, d.bulunan) << d.ifade.toStdString();
  }
}

TEST(KelimeBiçimleri, ÇakışanİşaretlerBirleşir) {
  const QString metin = QStringLiteral("kalbi ve kalbi");
  QStringList bulunan;
  for (const auto& [baş, uzunluk] : BiçimliGeçtiğiAralıklar(Sözlük(), metin, "kalbi"))
    bulunan << QString::number(baş) + u':' + QString::number(uzunluk);
  EXPECT_EQ(bulunan, (QStringList{"0:5", "9:5"}));
}

TEST(KelimeBiçimleri, MetinlerdeHangiAyetlerinBulunduğu) {
  BiçimliMetinler m;
  m.Ekle(QStringLiteral("Kalblerinde hastalık vardır"));  // not a form of the dictionary
  m.Ekle(QStringLiteral("Taş gibi katılaştı"));
  m.Ekle(QStringLiteral("büyük azab"));
  const BiçimSözlüğü s = Sözlük();
  const QStringList metinler{QStringLiteral("Kalblerinde hastalık vardır"),
                             QStringLiteral("Taş gibi katılaştı"), QStringLiteral("büyük azab")};
  // The numbered texts and the single pass over folded texts find the same.
  const auto bul = [&](const QString& ifade) {
    const BiçimliMetinler::Desen d = m.DesenKur(s, ifade);
    const BiçimTarayıcısı tarayıcı(s, ifade);
    QList<int> bulunan;
    for (qsizetype i = 0; i < m.Sayı(); ++i) {
      EXPECT_EQ(m.İçeriyorMu(i, d), tarayıcı.İçeriyorMu(Katla(metinler[i]))) << ifade.toStdString();
      if (m.İçeriyorMu(i, d)) bulunan << static_cast<int>(i);
    }
    return bulunan;
  };
  EXPECT_EQ(bul("kalbi"), QList<int>{});  // kalblerinde is no stored form
  EXPECT_EQ(bul("kalplerinde"), QList<int>{});
  EXPECT_EQ(bul("kalbler"), QList<int>{0});
  EXPECT_EQ(bul("büyüğü azabı"), QList<int>{2});
  EXPECT_EQ(bul("taş"), QList<int>{1});
  EXPECT_EQ(bul("  "), QList<int>{});
}

}  // namespace
