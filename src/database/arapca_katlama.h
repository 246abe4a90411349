#pragma once

// The comparison of Arabic text: both sides fold to the letters' skeleton, so that a word typed
// in ordinary modern spelling, with or without vowel marks, finds the Quran's spelling.
//   - waw followed by the small alef (U+0648 U+0670) is an alef;
//   - combining marks, tatweel, the small waw and yeh and the signs U+06DD U+06DE U+06E9 drop;
//   - alef in every form and the hamza drop; alef maksura, Farsi yeh and yeh with hamza count as
//     yeh, waw with hamza as waw, teh marbuta as heh;
//   - runs of white space are one space, the ends trimmed.
// Other characters stay as they are.

#include <QList>
#include <QString>
#include <QStringView>

// The folded text with, for each of its characters, the range [baş, son) of the original text
// it stands for: the letter with the marks and dropped letters that belong to it (a word's
// leading alef or hamza belongs to the letter after it, any other to the letter before it).
// The ranges run in order and do not overlap.
struct ArapçaKatlama {
  QString metin;
  QList<int> baş;
  QList<int> son;
};

ArapçaKatlama ArapçaKatlaKonumlu(QStringView metin);
QString ArapçaKatla(QStringView metin);
// The same fold into hedef, whose buffer is reused.
void ArapçaKatla(QStringView metin, QString& hedef);

// A match in the folded text, [katlanmışBaş, katlanmışBaş + uzunluk), as a range of the original
// text: (start, length).
std::pair<int, int> ÖzgünAralık(const ArapçaKatlama& k, int katlanmışBaş, int uzunluk);

// (start, length) in metin of every occurrence of ifade under the fold, overlapping ones
// included; nothing for a phrase that folds to nothing.
QList<std::pair<int, int>> ArapçaGeçtiğiAralıklar(QStringView metin, QStringView ifade);

// Which comparison a phrase asks for.
enum class İfadeTürü {
  Türkçe,        // no Arabic letter: the translations' comparison
  Arapça,        // Arabic letters and no other letter
  Karışık,       // Arabic and other letters together
  HarfsizArapça  // Arabic characters that all drop (marks, tatweel, alef, hamza): finds nothing
};
İfadeTürü İfadeTürünüBul(QStringView ifade);
// Whether the phrase is searched in the Arabic text.
bool ArapçaMı(QStringView ifade);
