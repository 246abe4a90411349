#pragma once

// The Mushaf view: the Arabic text alone, the verses running on in justified right-to-left
// lines, each closed by its end sign and number, the sura's heading and the Besmele centred
// above them, as a printed Mushaf sets a page.

#include "okuma_belgesi.h"

class QTextDocument;

// The unit's document in the Mushaf view, a sura's heading and Besmele where it begins; the
// verses' map as OkumaBelgesiKur gives it, each verse's range inside its page's paragraph.
// Texts other than the Arabic are left out.
OkumaBelgesi MushafBelgesiKur(const OkunanBirim& birim, const BelgeBiçimi& biçim);

// The verses of the sura that open a page of the Medina Mushaf: the Mushaf view ends its
// paragraph where a page ends.
void SayfaBaşlarınıEkle(OkumaSuresi& sure, const MushafYerleri& yerler);

// The top of the line that holds the document position, in document coordinates: a verse's
// place whether it opens a paragraph or runs on inside one.
double SatırınÜstü(const QTextDocument& belge, int konum);
