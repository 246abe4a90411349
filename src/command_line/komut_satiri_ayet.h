#pragma once

// selvaran --ayet REF: the verses a reference names, read through the open connection.

class QTextStream;
struct AyetReferansı;

// Writes the verses as Tanzil lines in reading order and returns 0; a reference outside the
// Quran writes a Turkish message on err instead and returns 2.
int AyetleriYaz(const AyetReferansı& referans, int çeviri, QTextStream& out, QTextStream& err);
