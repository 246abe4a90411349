#pragma once

// Stores for the tests: in a temporary folder, from the SQL text of a fixture, or filled.

#include <QString>
#include <QTemporaryDir>

// Builds a SQLite file at yol from the fixture's SQL (tests/reader_data/fikstur/<ad>).
void FikstürdenKur(const QString& ad, const QString& yol);
// Runs sql on the file at yol as it is (no store of ours in between).
void DoğrudanÇalıştır(const QString& yol, const char* sql);
// The file's bytes.
QByteArray Baytlar(const QString& yol);
