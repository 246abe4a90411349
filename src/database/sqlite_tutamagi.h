#pragma once

// Two small RAII owners for SQLite: a connection and a short-lived statement.  Internal to the
// engine layer.

#include <sqlite3.h>

#include <QByteArrayView>
#include <QString>
#include <functional>

#include "motor_hatasi.h"

class SqliteDeyimi;

class SqliteBağlantısı {
 public:
  // flags are sqlite3_open_v2's; hataNo is the engine error to raise when the file cannot be
  // opened at all.
  SqliteBağlantısı(const QString& uri, int bayraklar, int hataNo, const QString& hataAçıklaması);
  ~SqliteBağlantısı();
  SqliteBağlantısı(const SqliteBağlantısı&) = delete;
  SqliteBağlantısı& operator=(const SqliteBağlantısı&) = delete;

  sqlite3* tutamak() const { return db_; }
  void çalıştır(const char* sql);
  SqliteDeyimi hazırla(const QString& sql) const;
  // The engine error that matches SQLite's last error on this connection.
  MotorHatası sonHata() const;

 private:
  sqlite3* db_ = nullptr;
};

class SqliteDeyimi {
 public:
  SqliteDeyimi(sqlite3* db, sqlite3_stmt* deyim) : db_(db), deyim_(deyim) {}
  SqliteDeyimi(SqliteDeyimi&& öbür) noexcept : db_(öbür.db_), deyim_(öbür.deyim_) {
    öbür.deyim_ = nullptr;
  }
  ~SqliteDeyimi() { sqlite3_finalize(deyim_); }
  SqliteDeyimi(const SqliteDeyimi&) = delete;
  SqliteDeyimi& operator=(const SqliteDeyimi&) = delete;

  void bağla(int sıra, const QString& değer);
  void bağla(int sıra, int değer);
  // True while a row is there; fails with the matching engine error.
  bool adım();
  int sütunSayısı() const { return sqlite3_column_count(deyim_); }
  QString sütunAdı(int sıra) const;
  QString metin(int sıra) const;
  // The value as stored, UTF-8, valid until the next step; null for NULL.
  QByteArrayView baytlar(int sıra) const;
  bool boşMu(int sıra) const { return sqlite3_column_type(deyim_, sıra) == SQLITE_NULL; }

 private:
  sqlite3* db_;
  sqlite3_stmt* deyim_;
};

// Maps SQLite's error on db (with its message) to the engine's numbering.
MotorHatası SqliteHatası(sqlite3* db, int kod);
