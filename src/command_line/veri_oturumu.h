#pragma once

// The terminal's use of the data files: logged on for one piece of work, read-only and beside
// an open window, and logged off after it.

#include <QString>
#include <functional>

class QTextStream;

// Runs iş with the data files of programKlasörü (ending in a path separator) open and gives its
// exit code; a missing file or an engine error is said on err and gives 2.
int VeriyleÇalış(const QString& programKlasörü, QTextStream& err, const std::function<int()>& iş);
