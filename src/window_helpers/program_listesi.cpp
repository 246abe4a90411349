/*
 * Marks a list's entries as one size, so Qt measures one entry for all.
 */
#include "program_listesi.h"

#include <QListWidget>

void ProgramListesiKur(QListWidget* liste) { liste->setUniformItemSizes(true); }
