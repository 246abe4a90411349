/*
 * Reads and raises a store's schema version, which is kept in SQLite's user_version.
 * ŞemayıGüncelle runs each step in order, from the file's version up to OkuyucuŞemaSürümü, then
 * stamps the new version. Any failing statement throws SqliteHatası and does not undo anything
 * itself; undoing is left to the caller's transaction.
 */
#include "okuyucu_semasi.h"

#include <array>

#include "sqlite_tutamagi.h"

namespace {

void çalıştır(sqlite3* db, const char* sql) {
  // sqlite3_exec runs every statement in the string in turn, so one step can hold several CREATE,
  // ALTER and UPDATE statements.
  const int kod = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  if (kod != SQLITE_OK) throw SqliteHatası(db, kod);
}

// Index i takes a file of version i to version i + 1.  Steps are never changed once released:
// a new version adds a step.
constexpr std::array<const char*, OkuyucuŞemaSürümü> Adımlar{
    R"(CREATE TABLE yer_imleri(sure INTEGER NOT NULL, ayet INTEGER NOT NULL,
         ad TEXT NOT NULL DEFAULT '', tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
       CREATE TABLE notlar(sure INTEGER NOT NULL, ayet INTEGER NOT NULL, metin TEXT NOT NULL,
         tarih TEXT NOT NULL, PRIMARY KEY(sure, ayet)) WITHOUT ROWID;
       CREATE TABLE yer(kimlik INTEGER PRIMARY KEY CHECK(kimlik = 1), sure INTEGER NOT NULL,
         ayet INTEGER NOT NULL);)",
    R"(ALTER TABLE yer ADD COLUMN birim TEXT NOT NULL DEFAULT 'sure';
       ALTER TABLE yer ADD COLUMN no INTEGER NOT NULL DEFAULT 1;
       UPDATE yer SET no = sure;
       CREATE TABLE hatimler(kimlik INTEGER PRIMARY KEY, baslangic TEXT NOT NULL, hedef TEXT,
         bitis TEXT);
       CREATE TABLE hatim_okunanlar(hatim INTEGER NOT NULL REFERENCES hatimler(kimlik)
         ON DELETE CASCADE, tur TEXT NOT NULL CHECK(tur IN ('cuz', 'sayfa')),
         no INTEGER NOT NULL, tarih TEXT NOT NULL, PRIMARY KEY(hatim, tur, no)) WITHOUT ROWID;)",
};

}  // namespace

int ŞemaSürümü(sqlite3* db) {
  sqlite3_stmt* deyim = nullptr;
  int kod = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &deyim, nullptr);
  int sürüm = 0;
  if (kod == SQLITE_OK) {
    kod = sqlite3_step(deyim);
    if (kod == SQLITE_ROW) sürüm = sqlite3_column_int(deyim, 0);
  }
  sqlite3_finalize(deyim);
  // Success here is SQLITE_ROW, not SQLITE_OK, so a failed prepare and a step that yields no row
  // both throw.
  if (kod != SQLITE_ROW) throw SqliteHatası(db, kod);
  return sürüm;
}

void ŞemayıGüncelle(sqlite3* db) {
  // The loop starts at the file's own version. A version 0 file runs Adımlar[0] and then
  // Adımlar[1]; a version 1 file runs only Adımlar[1]; a version 2 file runs none.
  for (int sürüm = ŞemaSürümü(db); sürüm < OkuyucuŞemaSürümü; ++sürüm) çalıştır(db, Adımlar[sürüm]);
  // The stamp comes after every step, in the same transaction, so if a step fails the file still
  // reports its old version.
  const QByteArray yeni = "PRAGMA user_version = " + QByteArray::number(OkuyucuŞemaSürümü);
  çalıştır(db, yeni.constData());
}
