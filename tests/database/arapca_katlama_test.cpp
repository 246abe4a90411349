// The Arabic fold: what counts as the same word, and where a match lies in the original text.

#include <gtest/gtest.h>

#include "arapca_katlama.h"

namespace {

// The opening verses as the data package writes them.
const QString Besmele = QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ");
const QString Hamd = QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ");

TEST(ArapçaKatlama, FoldsToTheLettersSkeleton) {
  struct Durum {
    const char* ad;
    QString metin, katlanmış;
  };
  const Durum durumlar[] = {
      {"marks", QStringLiteral("رَبِّ"), QStringLiteral("رب")},
      {"quranic spelling", QStringLiteral("ٱلۡعَٰلَمِينَ"), QStringLiteral("لعلمين")},
      {"modern spelling", QStringLiteral("العالمين"), QStringLiteral("لعلمين")},
      {"waw with small alef", QStringLiteral("ٱلصَّلَوٰةَ"), QStringLiteral("لصله")},
      {"plain alef and teh marbuta", QStringLiteral("الصلاة"), QStringLiteral("لصله")},
      {"waw alone stays", QStringLiteral("وَلَا"), QStringLiteral("ول")},
      {"every alef form", QStringLiteral("ب ا ٱ أ إ آ ت"), QStringLiteral("ب ت")},
      {"hamza", QStringLiteral("شَآءَ"), QStringLiteral("ش")},
      {"yeh seats", QStringLiteral("ى ی ئ ي"), QStringLiteral("ي ي ي ي")},
      {"waw seat", QStringLiteral("مُؤۡمِن"), QStringLiteral("مومن")},
      {"teh marbuta", QStringLiteral("جَنَّةٞ"), QStringLiteral("جنه")},
      {"tatweel", QStringLiteral("بـــسم"), QStringLiteral("بسم")},
      {"tatweel under hamza", QStringLiteral("يَـُٔودُهُۥ"), QStringLiteral("يوده")},
      {"small waw and yeh", QStringLiteral("بِهِۦ عِندَهُۥٓ"), QStringLiteral("به عنده")},
      {"verse and section signs", QStringLiteral("۞ ذَٰلِكَ ۝٢ ۩"),
       QStringLiteral("ذلك ٢")},
      {"blanks", QStringLiteral("  رب \t\u2009 العالمين  "), QStringLiteral("رب لعلمين")},
      {"a word of dropped letters only", QStringLiteral("با  أ  ت"), QStringLiteral("ب ت")},
      {"only marks", QStringLiteral("َ ُ ـ ۝"), QString()},
      {"other letters stay", QStringLiteral("Rab 12"), QStringLiteral("Rab 12")},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(ArapçaKatla(d.metin), d.katlanmış) << d.ad;
}

TEST(ArapçaKatlama, PositionsGiveEachLetterWithItsMarks) {
  const ArapçaKatlama k = ArapçaKatlaKonumlu(Hamd);
  ASSERT_EQ(k.metin, QStringLiteral("لحمد لله رب لعلمين"));
  ASSERT_EQ(k.baş.size(), k.metin.size());
  // The leading alef wasla belongs to the first letter, the sukun to it as well.
  EXPECT_EQ(Hamd.mid(k.baş[0], k.son[0] - k.baş[0]), QStringLiteral("ٱلۡ"));
  EXPECT_EQ(Hamd.mid(k.baş[1], k.son[1] - k.baş[1]), QStringLiteral("حَ"));
  for (qsizetype i = 0; i + 1 < k.metin.size(); ++i) {
    EXPECT_LT(k.baş[i], k.son[i]) << i;
    EXPECT_LE(k.son[i], k.baş[i + 1]) << i;
  }
}

TEST(ArapçaKatlama, MatchesCoverTheMatchedLettersWithTheirMarks) {
  struct Durum {
    QString metin, ifade;
    QStringList bulunan;
  };
  const Durum durumlar[] = {
      {Hamd, QStringLiteral("العالمين"), {QStringLiteral("ٱلۡعَٰلَمِينَ")}},
      {Hamd, QStringLiteral("رب العالمين"), {QStringLiteral("رَبِّ ٱلۡعَٰلَمِينَ")}},
      {Hamd, QStringLiteral("رَبِّ"), {QStringLiteral("رَبِّ")}},
      {Hamd, QStringLiteral("الحمد لله"), {QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ")}},
      {Besmele, QStringLiteral("الرحيم"), {QStringLiteral("ٱلرَّحِيمِ")}},
      // Overlapping and repeated hits, each marked on its own.
      {Besmele, QStringLiteral("لر"), {QStringLiteral("ٱلرَّ"), QStringLiteral("ٱلرَّ")}},
      {QStringLiteral("ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ"),
       QStringLiteral("الزكاة"),
       {QStringLiteral("ٱلزَّكَوٰةَ")}},
      {Hamd, QStringLiteral("الصلاة"), {}},
      {Hamd, QStringLiteral("ـــ"), {}},
  };
  for (const Durum& d : durumlar) {
    QStringList bulunan;
    for (const auto& [baş, uzunluk] : ArapçaGeçtiğiAralıklar(d.metin, d.ifade))
      bulunan << d.metin.mid(baş, uzunluk);
    EXPECT_EQ(bulunan, d.bulunan) << d.ifade.toStdString();
  }
}

TEST(ArapçaKatlama, PhraseKinds) {
  struct Durum {
    QString ifade;
    İfadeTürü tür;
  };
  const Durum durumlar[] = {
      {QStringLiteral("Rabbi"), İfadeTürü::Türkçe},
      {QStringLiteral("12"), İfadeTürü::Türkçe},
      {QStringLiteral("رب العالمين"), İfadeTürü::Arapça},
      {QStringLiteral("رب 12"), İfadeTürü::Arapça},
      {QStringLiteral("رب Rabbi"), İfadeTürü::Karışık},
      {QStringLiteral("ğرب"), İfadeTürü::Karışık},
      {QStringLiteral("َـُ"), İfadeTürü::HarfsizArapça},
      {QStringLiteral("ـــ"), İfadeTürü::HarfsizArapça},
      {QStringLiteral("آء"), İfadeTürü::HarfsizArapça},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(d.tür, İfadeTürünüBul(d.ifade)) << d.ifade.toStdString();
}

}  // namespace
