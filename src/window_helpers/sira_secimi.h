#pragma once

// Choosing a list's entry from code as a click chooses it: the entry ends up selected and the
// list's handler runs once.  An entry can be current without being selected (a list that gets
// the focus makes its first entry current), and choosing it then must still select it.

#include <functional>

class QListWidget;

// işleyici is the list's handler, the one its current-row signal runs.
void SırayıSeç(QListWidget* liste, int sıra, const std::function<void()>& işleyici);
