#pragma once

// The terminal: selvaran --ara PHRASE [--ceviri 1|2] [--sure N] prints one hit a line as
// sura|verse|text, in reading order; selvaran --ayet REF [--ceviri 1|2] the verses REF names.
// Exit code 0 with lines, 1 for a search without hits, 2 on bad arguments, a reference outside
// the Quran or an unusable database (with a Turkish message on err).

#include <QString>
#include <QStringList>

class QTextStream;

// args: the arguments after the program's name.  Logs on from the program's folder.
int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the folder of the data files given (ending in a path separator).
int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err,
                   const QString& programKlasörü);
