#pragma once

// The reading window's own text size: zoom steps from 8 to 36 pt, each a size a reader can tell
// from the next, and the Arabic text's size beside the translations.

#include <QList>

inline constexpr double EnKüçükOkumaPuntosu = 8;
inline constexpr double EnBüyükOkumaPuntosu = 36;

// 8, 9, 10, 11, 12, 14, 16, 18, 20, 24, 28, 32, 36.
const QList<double>& YakınlaştırmaBasamakları();

// The size one step (adım > 0 larger, < 0 smaller) from punto, within 8 to 36 pt; a size
// between two steps goes to the nearer one in that direction.
double YakınlaştırılmışPunto(double punto, int adım);

// The Arabic text's size beside the translations, as the Görünüm menu offers it.
const QList<double>& ArapçaOranları();  // 1, 1.25, 1.5, 2
inline constexpr double OlağanArapçaOranı = 1.5;
// A stored ratio that is none of those: the usual one.
double GeçerliArapçaOranı(double oran);
