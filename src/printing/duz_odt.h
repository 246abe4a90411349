#pragma once

// A flat OpenDocument text (one XML file, .fodt) holding plain text: what the word processor
// opens as a new document.

#include <QByteArray>
#include <QString>

// One paragraph; line breaks, tabs and runs of spaces kept as the format spells them.
// Characters XML cannot carry are left out.  A line of right-to-left text (the Arabic text) is a
// paragraph of its own, laid out right to left in the Arabic font.
QByteArray DüzOdtBelgesi(const QString& metin);
