#pragma once

// selvaran --ayet REF: the verses a reference names, read through the open connection.

class QTextStream;
struct AyetReferansı;

// Writes the verses as Tanzil lines in reading order, in translation çeviri (0 or 1) or, with
// arapça, their Arabic text, and returns 0; a reference outside the Quran writes a Turkish
// message on err instead and returns 2.
int AyetleriYaz(const AyetReferansı& referans, int çeviri, bool arapça, QTextStream& out,
                QTextStream& err);
