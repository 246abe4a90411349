#pragma once

// Sending the selected verse text, under the sura heading, to the word processor as a new
// untitled document: LibreOffice Writer stands in for Microsoft Word.

#include <QDateTime>
#include <QString>

inline const QString WordYokMesajı =
    QStringLiteral("Bilgisayarınızda 'Microsoft Word' kurulu olmadığı için işlem yapılamıyor!");

// The critical report when the word processor cannot be reached.
QString WordHataMetni(int kod, const QString& açıklama);

// The errno whose system description ends the text (as in "execv: <description>"), else 0.
int SistemHataKodu(const QString& hataMetni);

// No soffice on PATH: the centred information message.  Otherwise the text is written to a
// flat ODT file of its own and handed to "soffice --writer -n", which does not wait for it;
// the file stays for the word processor to read, in the export folder.  A failure: the centred
// critical report.
void WordeYapıştır(const QString& başlık, const QString& seçiliMetin);

// The owner-only folder that holds the exported files, $XDG_CACHE_HOME/Pirimtel/Selvaran, made
// when missing; empty when it cannot be made.  The files stay after the program ends, since
// the word processor may read them later.
QString WordKlasörü();

// Removes the exported files older than a day, as a start does; how many went.
int EskiAktarımlarıSil(const QDateTime& şimdi);
