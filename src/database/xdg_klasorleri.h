#pragma once

// The user's base folders as the XDG base directory rules give them: a variable that is unset,
// empty or not an absolute path is ignored, and the folder under the home folder stands instead.

#include <QString>

// $XDG_DATA_HOME, else ~/.local/share.
QString XdgVeriKlasörü();
// $XDG_CACHE_HOME, else ~/.cache.
QString XdgÖnbellekKlasörü();
// $XDG_RUNTIME_DIR; empty when unset, empty or relative (there is no default).
QString XdgÇalışmaKlasörü();

// Removes from the environment every XDG_* folder variable that the rules say to ignore (and
// the relative entries of the folder lists), so that Qt's own look-ups follow the same rules.
void XdgDeğişkenleriniAyıkla();
