#pragma once

// The comparison of Arabic text. A reader types modern spelling, with or without marks; the
// verses are in the Uthmani spelling. The two sides fold differently:
//   - a typed phrase folds to plain letters: marks drop, every alef form is ا, the hamza drops
//     from every seat (ؤ و, ئ ي), ى ی are ي, ة is ه, ک is ك, يي and وو are one letter, digits
//     and punctuation break words, and the blank after a word يا or ها may be left out, as the
//     Quran joins the vocative to the next word;
//   - a verse folds to a row of units, each a letter the typed one must match, one that may
//     stand or not (the small alef, a letter marked as not read), or one doubled by a shadda
//     that matches typed once or twice.
// A match keeps the range of the verse text its units stand for, so the marks of a hit land on
// the letters found, with their vowel marks.

#include <QList>
#include <QString>
#include <QStringView>
#include <vector>

enum class BirimTürü : unsigned char { Harf, İsteğeBağlı, Şeddeli, Boşluk };

struct ArapçaBirim {
  char16_t harf;
  char16_t ikinciHarf;  // another letter it may be read as (ى with the small alef: ي or ا), or 0
  BirimTürü tür;
  int baş;  // [baş, son) of the verse text, its marks included
  int son;
};

// The folded phrase: its letters and blanks, a blank that may be left out written as
// AtlanabilirBoşluk.
inline constexpr char16_t AtlanabilirBoşluk = u'\u0001';
struct ArapçaDesen {
  QString harfler;
  int harfSayısı = 0;  // letters only
};

ArapçaDesen ArapçaİfadeyiKatla(QStringView ifade);
// The units of a verse's text into birimler, whose buffer is reused.
void ArapçaMetniKatla(QStringView metin, std::vector<ArapçaBirim>& birimler);

// Whether the pattern occurs in the folded text, inside a word too.
bool ArapçaİçeriyorMu(const std::vector<ArapçaBirim>& birimler, const ArapçaDesen& desen);

// (start, length) in metin of every occurrence of ifade, each marked from the first to the last
// unit it matched; nothing for a phrase with no letter.
QList<std::pair<int, int>> ArapçaGeçtiğiAralıklar(QStringView metin, QStringView ifade);

// The fewest letters an Arabic phrase keeps to be searched.
inline constexpr int EnAzArapçaHarf = 2;

// Which comparison a phrase asks for.
enum class İfadeTürü {
  Türkçe,     // no Arabic letter: the translations' comparison
  Arapça,     // Arabic letters and no other letter
  Karışık,    // Arabic and other letters together
  KısaArapça  // Arabic that keeps fewer than EnAzArapçaHarf letters: not searched
};
İfadeTürü İfadeTürünüBul(QStringView ifade);
// Whether the phrase is searched in the Arabic text.
bool ArapçaMı(QStringView ifade);
