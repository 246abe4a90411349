#pragma once

// The reader's store as the windows share it: opened the first time a window needs it and kept
// until the program ends.  What the opening must tell the reader (a damaged store set aside, a
// newer program's store, one that cannot be opened) is said once, by a message box; after
// damage the newest backup is offered in place of the new store.

class OkuyucuDeposu;
class QString;

// Null when there is no store to write to this session (the reader has been told why).
OkuyucuDeposu* OrtakOkuyucuDeposu();
// Tests: the store at yol from the next call on (the one open is closed).
void OrtakDepoYolunuDeğiştir(const QString& yol);
