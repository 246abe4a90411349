#pragma once

#include <sqlite3.h>

// Registers arapca_icerir(text, phrase) on this connection: 1 when the phrase, given as the
// UTF-8 bytes of a blob, occurs in the text under the Arabic fold.
void ArapçaİşleviniKaydet(sqlite3* db);
