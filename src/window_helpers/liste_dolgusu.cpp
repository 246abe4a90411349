/*
 * Adds every gathered entry to the list in one addItems call.
 */
#include "liste_dolgusu.h"

#include <QListWidget>

ListeDolgusu::~ListeDolgusu() {
  if (!metinler_.isEmpty()) liste_->addItems(metinler_);
}
