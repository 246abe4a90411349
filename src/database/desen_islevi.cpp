#include "desen_islevi.h"

#include <QStringView>

#include "desen.h"

namespace {

void silici(void* p) { delete static_cast<DerlenmişDesen*>(p); }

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
    const auto* ham = static_cast<const char16_t*>(sqlite3_value_text16(değerler[0]));
    const int bayt = sqlite3_value_bytes16(değerler[0]);
    desen = new DerlenmişDesen(QString::fromUtf16(ham, bayt / 2));
    sqlite3_set_auxdata(bağlam, 0, desen, silici);
    desen = static_cast<DerlenmişDesen*>(sqlite3_get_auxdata(bağlam, 0));
    if (!desen) {
      sqlite3_result_error_nomem(bağlam);
      return;
    }
  }
  const auto* metin = static_cast<const char16_t*>(sqlite3_value_text16(değerler[1]));
  const int bayt = sqlite3_value_bytes16(değerler[1]);
  sqlite3_result_int(bağlam, desen->uyarMı(QStringView(metin, bayt / 2)) ? 1 : 0);
}

}  // namespace

void DesenİşleviniKaydet(sqlite3* db) {
  sqlite3_create_function(db, "like", 2, SQLITE_UTF16 | SQLITE_DETERMINISTIC, nullptr, benzer,
                          nullptr, nullptr);
}
