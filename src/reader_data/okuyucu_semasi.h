#pragma once

// The store's tables by version (PRAGMA user_version), and the steps from each earlier version
// to this program's.  Version 1 kept bookmarks, notes and the sura and verse left; version 2
// names the unit the place is in (a sura, a cüz or a page) and adds hatims.

#include <sqlite3.h>

inline constexpr int OkuyucuŞemaSürümü = 2;

// The version the file says it is; 0 for a new, empty file.
int ŞemaSürümü(sqlite3* db);
// Brings a file of an earlier version (0 included) to this program's, inside the caller's
// transaction.  Throws MotorHatası on a failure.
void ŞemayıGüncelle(sqlite3* db);
