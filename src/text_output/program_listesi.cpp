/*
 * Gives a list uniform entry sizes, the list delegate and the scroll bar style.
 */
#include "program_listesi.h"

#include <QListWidget>

#include "kaydirma_cubugu_stili.h"
#include "liste_cizici.h"

void ProgramListesiKur(QListWidget* liste) {
  liste->setUniformItemSizes(true);
  ListeÇizici::Kur(liste);
  KaydırmaÇubuğuStili::Kur(liste);
}
