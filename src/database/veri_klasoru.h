#pragma once

// Where the program's data files lie.  A build or a folder copied whole keeps them beside the
// program; an installation keeps them apart, read-only, in its shared data folder, found from
// the program's own place so that the installation may live under any prefix.

#include <QString>

// The data folder for the program in programDizini: programDizini itself when any data file
// lies there; otherwise the installation's data folder (kuruluYer, relative to programDizini)
// when it is there; otherwise programDizini again, so that a missing file is named where a
// build looks for it.  Without a trailing separator.
QString VeriKlasörünüBul(const QString& programDizini, const QString& kuruluYer);
// The same with the place the install rules give the data, "../../share/selvaran" by default.
QString VeriKlasörünüBul(const QString& programDizini);
