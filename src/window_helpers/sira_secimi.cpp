#include "sira_secimi.h"

#include <QListWidget>

void SırayıSeç(QListWidget* liste, int sıra, const std::function<void()>& işleyici) {
  const bool zatenGüncel = liste->currentRow() == sıra;
  // Selects the entry; the current-row signal, and with it the handler, fires only on a change.
  liste->setCurrentRow(sıra);
  if (zatenGüncel && sıra >= 0 && sıra < liste->count()) işleyici();
}
