#pragma once

// selvaran --cuz N, --sayfa N and --ayet REF --yer: the Mushaf's units on the terminal, read
// through the open connection.

#include <QString>

#include "mushaf_yerleri.h"

class QTextStream;
struct AyetReferansı;

// Writes the unit's verses as Tanzil lines in reading order, across suras, in translation
// çeviri (0 or 1) or, with arapça, their Arabic text, and returns 0; a number outside the
// data's units writes a Turkish message naming the range on err and returns 2.
int BirimiYaz(Birim birim, const QString& numara, int çeviri, bool arapça, QTextStream& out,
              QTextStream& err);

// Writes "sura|verse|cüz|page" for each verse the reference names and returns 0, or a
// message and 2 as --ayet does.
int YerleriYaz(const AyetReferansı& referans, QTextStream& out, QTextStream& err);
