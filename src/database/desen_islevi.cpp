#include "desen_islevi.h"

#include <QStringView>

#include "desen.h"
#include "metin_karsilastirma.h"

namespace {

void silici(void* p) { delete static_cast<DerlenmişDesen*>(p); }

QByteArrayView baytlar(sqlite3_value* değer) {
  return {static_cast<const char*>(static_cast<const void*>(sqlite3_value_text(değer))),
          sqlite3_value_bytes(değer)};
}

// The texts are stored as UTF-8: folding them straight from their bytes, in a buffer reused from
// row to row, saves SQLite's conversion of every row to UTF-16 and a pass over the text.
QStringView katla(sqlite3_value* değer) {
  thread_local QString tampon;
  Utf8Katla(baytlar(değer), tampon);
  return tampon;
}

// like(pattern, text): the pattern is the same for every row, so it is compiled once and kept
// with the statement.
void benzer(sqlite3_context* bağlam, int, sqlite3_value** değerler) {
  if (sqlite3_value_type(değerler[0]) == SQLITE_NULL ||
      sqlite3_value_type(değerler[1]) == SQLITE_NULL) {
    sqlite3_result_null(bağlam);
    return;
  }
  auto* desen = static_cast<DerlenmişDesen*>(sqlite3_get_auxdata(bağlam, 0));
  if (!desen) {
    desen = new DerlenmişDesen(QString::fromUtf8(baytlar(değerler[0])));
    sqlite3_set_auxdata(bağlam, 0, desen, silici);
    desen = static_cast<DerlenmişDesen*>(sqlite3_get_auxdata(bağlam, 0));
    if (!desen) {
      sqlite3_result_error_nomem(bağlam);
      return;
    }
  }
  sqlite3_result_int(bağlam, desen->katlanmışUyarMı(katla(değerler[1])) ? 1 : 0);
}

}  // namespace

void DesenİşleviniKaydet(sqlite3* db) {
  sqlite3_create_function(db, "like", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr, benzer,
                          nullptr, nullptr);
}
