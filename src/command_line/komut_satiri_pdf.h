#pragma once

// The terminal's PDF: the pages "PDF Olarak Kaydet" writes for a sura, at the reading window's
// usual size, written without a window.  Exit code 0 when the file is written, 2 on bad
// arguments, an unusable database or a file that cannot be written (with a Turkish message
// on err).  Needs a QGuiApplication (any platform; nothing is shown).

#include <QString>
#include <QStringList>

class QTextStream;

// args: the arguments after the program's name; the data files in programKlasörü (ending in a
// path separator).
int KomutSatırıPdf(const QStringList& args, QTextStream& err, const QString& programKlasörü);
