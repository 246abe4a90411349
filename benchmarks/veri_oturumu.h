#pragma once

// The program's connection, opened once per benchmark program on a fresh copy of the real data
// files, logged on the way start-up does.

#include <QString>

// Opens the connection on first call (KuranVeritabanı is set afterwards); returns the folder of
// the copy, ending in "/".
QString VeriOturumuAç();
