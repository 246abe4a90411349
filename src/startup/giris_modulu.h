#pragma once

// The start-up module: the module-wide values set at start-up, Main, and the small procedures
// that every window shares.

#include <QString>
#include <functional>

class QWidget;
struct AnaPencereAdımları;

extern QString ProgramBaşlığı;
// The folder of the data files, ending in a separator: beside the program, or where an
// installation keeps them.
extern QString ProgramKlasörü;
extern QString AyarUygulamaAdı;
extern bool NTPlatformuMu;

// "Pirimtel - Selvaran " + major + "." + minor + revision.
QString ProgramBaşlığıOluştur(int büyük, int küçük, int revizyon);

// Appends the path separator unless the path already ends in one.
QString TersBölüEkle(const QString& yol);
// True for an existing file or directory.
bool DosyaVarMı(const QString& yol);
// Makes sure every control's font covers the Turkish letters.
void TürkçeKarakterKümesiAyarla(QWidget* pencere);

// The start-up sequence; the main window's steps come last.  Returns false when the process is
// to end without an event loop (handed over, or a message).
bool Main(const AnaPencereAdımları& anaPencere);
