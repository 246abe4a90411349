#pragma once

// The word forms of the translations with their dictionary forms (bicimler.txt, written by
// tools/extract/kelime_bicimleri.mjs): "form|lemma lemma ...", one form a line.

#include <QString>
#include <utility>
#include <vector>

inline constexpr const char* BiçimDosyası = "bicimler.txt";

// (form folded as the program compares words, lemma) pairs, each once; none when the file is
// missing (a data file built from other texts then finds words only as written). Fails on a line
// without a form or a lemma.
std::vector<std::pair<QString, QString>> BiçimleriOku(const QString& yol);
