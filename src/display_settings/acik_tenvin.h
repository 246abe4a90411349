#pragma once

// The open tanween as a Mushaf draws it.  The Quran text writes it U+0657, U+065E and U+0656,
// which the Quran font draws as an inverted damma, not at all, and a subscript alef; the font's
// own signs are U+08F0, U+08F1 and U+08F2.  What is drawn, printed or exported takes the
// font's signs; what is stored, searched and copied keeps the text's own.  One character for
// one, so positions found in the stored text hold in the drawn one.

#include <QString>

// The text to draw: U+0657 as U+08F0, U+065E as U+08F1, U+0656 as U+08F2.
QString AçıkTenvinleÇiz(QString metin);
// Back to the stored text's signs, for a copy of what was drawn.
QString AçıkTenviniGeriÇevir(QString metin);
