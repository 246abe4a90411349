#pragma once

#include <sqlite3.h>

// Replaces SQLite's LIKE on this connection with the program's pattern language.
void DesenİşleviniKaydet(sqlite3* db);
