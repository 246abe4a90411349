#pragma once

// A sura on paper: the printer's paper with 20 mm margins, every verse on one page when it fits
// (the heading with the first), and the page number at each page's foot.

#include <QList>
#include <QString>
#include <functional>

#include "yazdirma.h"

class QPrinter;
class QTextDocument;

inline constexpr double BaskıKenarıMm = 20;
inline constexpr double EnKüçükBaskıPuntosu = 10;
inline constexpr double EnBüyükBaskıPuntosu = 14;

// The reading size held within what reads well on paper.
double BaskıPuntosu(double okumaPuntosu);

// Sets the printer's margins and prints the sura's document, whose verses stand at ayetler (the
// first begins after the heading); false when the printer cannot be painted on.
bool SureBelgesiniBas(const QTextDocument& belge, const QList<BelgeAralığı>& ayetler,
                      QPrinter& yazıcı);

// A PDF printer for bas to print on: the default printer's paper, A4 without a printer; false
// when bas fails or the file stays empty.
bool PdfeYaz(const QString& yol, const std::function<bool(QPrinter&)>& bas);
