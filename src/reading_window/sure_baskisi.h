#pragma once

// The whole sura on paper: the printer's paper with 20 mm margins, the heading on the first
// page, every verse with its number and shown texts at the reading size (10 to 14 pt), each on
// one page when it fits, and the page number at each page's foot.

#include <QString>

#include "okuma_icerigi.h"

class QPrinter;

inline constexpr double BaskıKenarıMm = 20;
inline constexpr double EnKüçükBaskıPuntosu = 10;
inline constexpr double EnBüyükBaskıPuntosu = 14;

// The reading size held within what reads well on paper.
double BaskıPuntosu(double okumaPuntosu);

// Sets the printer's margins and prints; false when the printer cannot be painted on.
bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı);

// The same pages into a PDF file: on the default printer's paper, A4 without a printer.
bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol);
