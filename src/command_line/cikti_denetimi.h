#pragma once

class QTextStream;

// The exit code once out has been flushed: kod when all of it was written, otherwise 2 with a
// Turkish message on err (a full disk, a closed output), so that a script does not take a lost
// answer for a found one.
int ÇıktıyıBitir(QTextStream& out, QTextStream& err, int kod);
