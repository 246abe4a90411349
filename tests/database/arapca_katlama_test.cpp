// The Arabic fold: what counts as the same word, and where a match lies in the original text.

#include <gtest/gtest.h>

#include "arapca_katlama.h"

namespace {

// The opening verses as the data package writes them.
const QString Besmele = QStringLiteral("بِسۡمِ ٱللَّهِ ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ");
// The unit indices checked in VerseUnitsKeepEachLetterWithItsMarks refer to this exact string.
const QString Hamd = QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ");

// A typed phrase keeps its letters as a modern spelling writes them, one form of each.
TEST(ArapçaKatlama, TypedPhraseFoldsToPlainLetters) {
  struct Durum {
    const char* ad;
    QString ifade, harfler;
  };
  // AtlanabilirBoşluk is the character that folding inserts after a standalone vocative يا or ها.
  // The expected strings are built with it.
  const QString j(AtlanabilirBoşluk);
  // A phrase made only of marks, tatweel and the verse-end sign folds to an empty QString.
  const Durum durumlar[] = {
      {"marks", QStringLiteral("رَبِّ"), QStringLiteral("رب")},
      {"every alef form is one alef", QStringLiteral("ب ا ٱ أ إ آ ت"),
       QStringLiteral("ب ا ا ا ا ا ت")},
      {"hamza drops from every seat", QStringLiteral("شيء مؤمن سائل"),
       QStringLiteral("شي مومن سايل")},
      {"yeh and waw twice count once", QStringLiteral("شيئا رؤوف"), QStringLiteral("شيا روف")},
      {"yeh, teh marbuta and keheh", QStringLiteral("ى ی ة ک"), QStringLiteral("ي ي ه ك")},
      {"small alef, alone and on a waw", QStringLiteral("هَٰذَا ٱلصَّلَوٰةَ"),
       QStringLiteral("هاذا الصلاه")},
      {"small high yeh", QStringLiteral("إِبۡرَٰهِـۧمَ"), QStringLiteral("ابراهيم")},
      {"digits and punctuation break words", QStringLiteral("رب1العالمين،الحمد"),
       QStringLiteral("رب العالمين الحمد")},
      {"what cannot be seen", QStringLiteral("\u200Fال\u200Dرح\u200Cمن\u2066\u2069"),
       QStringLiteral("الرحمن")},
      {"vocative joins the next word", QStringLiteral("يا أيها الناس"),
       QStringLiteral("يا") + j + QStringLiteral("ايها الناس")},
      {"ha joins the next word", QStringLiteral("ها أنتم"),
       QStringLiteral("ها") + j + QStringLiteral("انتم")},
      {"only a whole word joins", QStringLiteral("فيا أيها"), QStringLiteral("فيا ايها")},
      {"only marks", QStringLiteral("َ ُ ـ ۝"), QString()},
  };
  for (const Durum& d : durumlar) EXPECT_EQ(ArapçaİfadeyiKatla(d.ifade).harfler, d.harfler) << d.ad;
  // The count excludes the space and the inserted character: يا gives 2 and أيها folds to ايها for
  // 4, making 6.
  EXPECT_EQ(ArapçaİfadeyiKatla(QStringLiteral("يا أيها")).harfSayısı, 6);
}

TEST(ArapçaKatlama, VerseUnitsKeepEachLetterWithItsMarks) {
  // Each unit holds one folded letter (spaces included), its half-open range [baş, son) in the
  // original text, and its tür.
  std::vector<ArapçaBirim> b;
  ArapçaMetniKatla(Hamd, b);
  QString harfler;
  for (const ArapçaBirim& birim : b) harfler.append(QChar(birim.harf));
  // An ASSERT here, so the indexed checks below never run when the fold differs and b is shorter
  // than expected.
  ASSERT_EQ(harfler, QStringLiteral("الحمد لله رب العالمين"));
  // The alef wasla, the lam with its sukun, the small alef standing for an alef.
  EXPECT_EQ(Hamd.mid(b[0].baş, b[0].son - b[0].baş), QStringLiteral("ٱ"));
  EXPECT_EQ(Hamd.mid(b[1].baş, b[1].son - b[1].baş), QStringLiteral("لۡ"));
  // Index 16 is the alef that ٱلۡعَٰلَمِينَ writes as a small alef after ع. Counting the spaces at
  // 5, 9 and 12, the letters before it are ا ل ح م د, ل ل ه, ر ب, ا ل ع.
  EXPECT_EQ(b[16].tür, BirimTürü::İsteğeBağlı);
  EXPECT_EQ(Hamd.mid(b[16].baş, b[16].son - b[16].baş), QStringLiteral("ٰ"));
  EXPECT_EQ(b[7].tür, BirimTürü::Şeddeli);  // the lam of لِلَّهِ
  // Units are non-empty and in text order without overlap. A gap may remain between one unit's son
  // and the next unit's baş.
  for (std::size_t i = 0; i + 1 < b.size(); ++i) {
    EXPECT_LT(b[i].baş, b[i].son) << i;
    EXPECT_LE(b[i].son, b[i + 1].baş) << i;
  }
}

// ArapçaGeçtiğiAralıklar gives (start, length) pairs in the original text. Each hit spans the
// matched letters together with their marks.
TEST(ArapçaKatlama, MatchesCoverTheMatchedLettersWithTheirMarks) {
  struct Durum {
    QString metin, ifade;
    QStringList bulunan;
  };
  const QString nida = QStringLiteral("يَـٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ لَا تَقُولُواْ");
  // An alef written small in the text is optional in the phrase, so both العالمين and العلمين
  // match. A letter with shadda matches when typed once or twice, but not three times. A phrase
  // may match part of a word. A hit that runs over the joining space, and a vocative typed joined
  // or apart, both match. A phrase of only tatweel finds nothing.
  const Durum durumlar[] = {
      {Hamd, QStringLiteral("العالمين"), {QStringLiteral("ٱلۡعَٰلَمِينَ")}},
      {Hamd, QStringLiteral("العلمين"), {QStringLiteral("ٱلۡعَٰلَمِينَ")}},
      {Hamd, QStringLiteral("رب العالمين"), {QStringLiteral("رَبِّ ٱلۡعَٰلَمِينَ")}},
      {Hamd, QStringLiteral("رَبِّ"), {QStringLiteral("رَبِّ")}},
      {Hamd, QStringLiteral("الحمد لله"), {QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ")}},
      {Hamd, QStringLiteral("لللله"), {}},  // the shadda doubles one lam, not two
      {Hamd, QStringLiteral("حمد"), {QStringLiteral("حَمۡدُ")}},
      {Besmele, QStringLiteral("الرحيم"), {QStringLiteral("ٱلرَّحِيمِ")}},
      {Besmele, QStringLiteral("الرحمان"), {QStringLiteral("ٱلرَّحۡمَٰنِ")}},
      {Besmele, QStringLiteral("الررحمن"), {QStringLiteral("ٱلرَّحۡمَٰنِ")}},
      // Overlapping and repeated hits, each marked on its own.
      {Besmele, QStringLiteral("الر"), {QStringLiteral("ٱلرَّ"), QStringLiteral("ٱلرَّ")}},
      {QStringLiteral("ٱلصَّلَوٰةَ وَءَاتُواْ ٱلزَّكَوٰةَ"),
       QStringLiteral("الزكاة"),
       {QStringLiteral("ٱلزَّكَوٰةَ")}},
      {nida, QStringLiteral("يا أيها الذين آمنوا"), {QStringLiteral("يَـٰٓأَيُّهَا ٱلَّذِينَ ءَامَنُواْ")}},
      {nida, QStringLiteral("ياأيها"), {QStringLiteral("يَـٰٓأَيُّهَا")}},
      {nida, QStringLiteral("امنو لا"), {QStringLiteral("ءَامَنُواْ لَا")}},
      {QStringLiteral("يَٰمُوسَىٰٓ إِنَّهُۥ"), QStringLiteral("يا موسى"), {QStringLiteral("يَٰمُوسَىٰٓ")}},
      {QStringLiteral("هَٰٓأَنتُمۡ هَٰٓؤُلَآءِ"), QStringLiteral("ها أنتم"), {QStringLiteral("هَٰٓأَنتُمۡ")}},
      {QStringLiteral("لَا تَأۡخُذُهُۥ سِنَةٞ وَلَا يَـُٔودُهُۥ حِفۡظُهُمَاۚ"),
       QStringLiteral("يؤوده"),
       {QStringLiteral("يَـُٔودُهُۥ")}},
      {QStringLiteral("وَجَعَلۡنَا ٱلَّيۡلَ لِبَاسٗا"), QStringLiteral("الليل"), {QStringLiteral("ٱلَّيۡلَ")}},
      {QStringLiteral("بِغَيۡرِ ٱلۡحَقِّ وَيَقۡتُلُونَ ٱلنَّبِيِّـۧنَ"),
       QStringLiteral("النبيين"),
       {QStringLiteral("ٱلنَّبِيِّـۧنَ")}},
      {QStringLiteral("وَإِذِ ٱبۡتَلَىٰٓ إِبۡرَٰهِـۧمَ رَبُّهُۥ"),
       QStringLiteral("إبراهيم"),
       {QStringLiteral("إِبۡرَٰهِـۧمَ")}},
      {QStringLiteral("فَٱدَّـٰرَ\u2009ٰٔتُمۡ فِيهَاۖ"),
       QStringLiteral("فادارأتم"),
       {QStringLiteral("فَٱدَّـٰرَ\u2009ٰٔتُمۡ")}},
      {QStringLiteral("لَا يُغۡنِي عَنۡهُمۡ شَيۡـٔٗا"), QStringLiteral("شيئا"), {QStringLiteral("شَيۡـٔٗا")}},
      {QStringLiteral("إِلَٰهٗا وَٰحِدٗا"), QStringLiteral("الاها"), {QStringLiteral("إِلَٰهٗا")}},
      {QStringLiteral("إِلَٰهٗا وَٰحِدٗا"), QStringLiteral("إلها"), {QStringLiteral("إِلَٰهٗا")}},
      // The alef counts: a phrase without it does not find a word with it, nor the other way.
      {QStringLiteral("إِلَٰهٗا وَٰحِدٗا"), QStringLiteral("له وحد"), {}},
      {QStringLiteral("قُلۡ هُوَ ٱللَّهُ أَحَدٌ"), QStringLiteral("الا"), {}},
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

// Latin letters alone, or digits alone, count as Türkçe. Arabic letters with digits count as
// Arapça, and with any Latin letter as Karışık. Fewer than two Arabic letters, once marks,
// tatweel, hamza, punctuation, digits and invisible characters are dropped, count as KısaArapça:
// "آء" leaves only the alef, while "لا" keeps two letters.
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
      {QStringLiteral("َـُ"), İfadeTürü::KısaArapça},
      {QStringLiteral("ـــ"), İfadeTürü::KısaArapça},
      {QStringLiteral("آء"), İfadeTürü::KısaArapça},
      {QStringLiteral("ب"), İfadeTürü::KısaArapça},
      {QStringLiteral("ا ، ۱"), İfadeTürü::KısaArapça},
      {QStringLiteral("\u200Fا\u200Dء"), İfadeTürü::KısaArapça},
      {QStringLiteral("لا"), İfadeTürü::Arapça},
  };
  for (const Durum& d : durumlar)
    EXPECT_EQ(d.tür, İfadeTürünüBul(d.ifade)) << d.ifade.toStdString();
}

}  // namespace
