/*
 * Builds and reads SQLite files for the tests without going through the store. It runs SQL text on
 * a path, loads a fixture's SQL from the source tree, and returns a file's raw bytes.
 */
#include "okuyucu_fiksturu.h"

#include <sqlite3.h>

#include <QFile>
#include <stdexcept>

void DoğrudanÇalıştır(const QString& yol, const char* sql) {
  sqlite3* db = nullptr;
  char* hata = nullptr;
  const int kod = sqlite3_open(QFile::encodeName(yol).constData(), &db);
  // If the open failed, its code stands as the result; the error text is copied before
  // sqlite3_free releases it.
  const int çalıştı = kod == SQLITE_OK ? sqlite3_exec(db, sql, nullptr, nullptr, &hata) : kod;
  const std::string ileti = hata ? hata : "";
  sqlite3_free(hata);
  sqlite3_close(db);
  if (çalıştı != SQLITE_OK) throw std::runtime_error("fixture SQL failed: " + ileti);
}

void FikstürdenKur(const QString& ad, const QString& yol) {
  QFile dosya(QStringLiteral(SELVARAN_KAYNAK_KLASORU "/tests/reader_data/fikstur/") + ad);
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no fixture");
  DoğrudanÇalıştır(yol, dosya.readAll().constData());
}

QByteArray Baytlar(const QString& yol) {
  QFile dosya(yol);
  // A file that cannot be read yields an empty array.
  return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}
