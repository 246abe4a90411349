#pragma once

// The whole sura as the reading window prints it: every verse with its number and shown texts
// at the reading size held within 10 to 14 pt, on the pages the printing library lays out.

#include <QString>

#include "okuma_icerigi.h"

class QPrinter;

// Prints on yazıcı, named for the sura unless already named; false when the printer cannot be
// painted on.  mushaf: the Mushaf view's pages.
bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı, bool mushaf = false);

// The same pages into a PDF file.
bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol,
                   bool mushaf = false);
