#pragma once

// The floor of the searches: the same 6236 verse texts held in memory, searched by a plain loop
// that folds each text with the program's own comparison.

#include <QList>
#include <QString>
#include <array>
#include <vector>

struct BellekAyeti {
  int sure;
  int ayet;
  std::array<QString, 2> metin;  // translation 0 and 1
};

// Every verse in Quran order, read once through the open connection.
const std::vector<BellekAyeti>& BellektekiAyetler();
// Every verse's Arabic text, in the same order.
const std::vector<QString>& BellektekiArapçaMetinler();

// The distinct suras whose verses contain ifade, in Quran order.
QList<int> TabanTümSurelerde(int çeviri, const QString& ifade);
// The verses of one sura that contain ifade, in verse order.
QList<int> TabanSurede(int çeviri, const QString& ifade, int sure);
// The distinct suras whose Arabic text contains ifade under the Arabic fold, in Quran order.
QList<int> TabanArapçaTümSurelerde(const QString& ifade);

class BiçimSözlüğü;
// The verses (sura * 1000 + verse) of translation çeviri holding ifade with word forms: each
// text folded and cut into words, every word looked up in the forms of the phrase's words.
QList<int> TabanBiçimli(const BiçimSözlüğü& sözlük, int çeviri, const QString& ifade);
