#pragma once

// What every list of the program's windows is given once created.

class QListWidget;

// Entries of one size (every name and number takes one line narrower than its list: measuring
// one entry instead of each makes a list fill, show and select several times faster).
void ProgramListesiKur(QListWidget* liste);
