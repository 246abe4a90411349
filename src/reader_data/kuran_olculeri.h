#pragma once

// The measures of the Quran the reader's data refers to, known without the data file: the verse
// count of each sura, and the cüz and pages of the Medina Mushaf (604 pages, every cüz 20 pages
// but the first, 21, and the last, 23).  An import file is checked against them.

#include <utility>

#include "kuran_sayilari.h"

inline constexpr int CüzSayısı = 30;
inline constexpr int SayfaSayısı = 604;

// 0 for a number outside 1..114.
int SureninAyetSayısı(int sure);
bool KurandaMı(int sure, int ayet);
// The first and last page of the cüz (1..30).
std::pair<int, int> CüzünSayfaları(int cüz);
// The cüz that holds the page (1..604).
int SayfanınCüzü(int sayfa);
