#pragma once

// The reader's data on the terminal: selvaran --disa-aktar FILE writes it all to an export
// file, selvaran --ice-aktar FILE merges one into the store, selvaran --yer-imleri prints the
// bookmarks as sura|verse|name lines.  Exit code 0 when done, 2 with a Turkish message on err
// for a bad argument, a refused file or a change the store could not keep.

#include <QString>
#include <QStringList>

class QTextStream;

// Whether args (after the program's name) ask for one of these.
bool OkuyucuKomutuMu(const QStringList& args);
int OkuyucuKomutu(const QStringList& args, QTextStream& out, QTextStream& err,
                  const QString& depoYolu);

// The usage lines of these commands, for the program's usage text.
extern const char OkuyucuKomutuKullanımı[];
