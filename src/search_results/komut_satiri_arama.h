#pragma once

// The command-line search: selvaran --ara PHRASE [--ceviri 1|2] [--sure N]
// prints one hit a line as sura|verse|text, in reading order.  Exit code 0 with hits, 1 without,
// 2 on bad arguments or an unusable database (with a Turkish message on err).

#include <QString>
#include <QStringList>

class QTextStream;

// True when the process was started for a command-line search (checked before any window).
bool KomutSatırıAramasıMı(int argc, char** argv);

// args: the arguments after the program's name.  Logs on from the program's folder.
int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err);
// The same with the folder of the data files given (ending in a path separator).
int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err,
                   const QString& programKlasörü);
