#pragma once

// The unit shown as the reading window prints it: every verse with its number and shown texts
// at the reading size held within 10 to 14 pt, on the pages the printing library lays out; a
// cüz or a page under its own heading ("3. Cüz"), each sura's heading where it begins.

#include <QString>

#include "okuma_birimi.h"
#include "okuma_icerigi.h"

class QPrinter;

// Prints on yazıcı, named for the sura unless already named; false when the printer cannot be
// painted on.  mushaf: the Mushaf view's pages.
bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı, bool mushaf = false);

// The same pages into a PDF file.
bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol,
                   bool mushaf = false);

// A unit, with the sajda marks and the rules where a cüz or a page begins when yerler is given.
bool BirimiBas(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
               QPrinter& yazıcı, bool mushaf = false);
bool BirimiPdfeYaz(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
                   const QString& yol, bool mushaf = false);

// "Bakara Suresi", "3. Cüz", "42. Sayfa": the printed document's and the PDF file's name.
QString BirimBelgeAdı(const OkunanBirim& birim);
