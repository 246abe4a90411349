/*
 * Gives SQLite a function that folds both a verse text and a phrase the Arabic way and reports
 * whether the phrase occurs in the text. The phrase's fold is stored as the statement's auxiliary
 * data, so each row only decodes and folds its own text.
 */
#include "arapca_islevi.h"

#include <QStringDecoder>

#include "arapca_katlama.h"

namespace {

QByteArrayView baytlar(sqlite3_value* değer) {
  const int n = sqlite3_value_bytes(değer);
  return {static_cast<const char*>(sqlite3_value_blob(değer)), n};
}

void silici(void* p) { delete static_cast<ArapçaDesen*>(p); }

// The texts are UTF-8: decoded and folded in buffers reused from row to row.
void içerir(sqlite3_context* bağlam, int, sqlite3_value** değerler) {
  // A NULL text or phrase yields NULL, not 0.
  if (sqlite3_value_type(değerler[0]) == SQLITE_NULL ||
      sqlite3_value_type(değerler[1]) == SQLITE_NULL) {
    sqlite3_result_null(bağlam);
    return;
  }
  // The phrase is the same for every row: folded once and kept with the statement.
  auto* aranan = static_cast<ArapçaDesen*>(sqlite3_get_auxdata(bağlam, 1));
  if (!aranan) {
    sqlite3_set_auxdata(
        bağlam, 1, new ArapçaDesen(ArapçaİfadeyiKatla(QString::fromUtf8(baytlar(değerler[1])))),
        silici);
    aranan = static_cast<ArapçaDesen*>(sqlite3_get_auxdata(bağlam, 1));
    // SQLite destroys the data at once when it cannot keep it, so a second lookup that returns
    // null means memory ran out.
    if (!aranan) {
      sqlite3_result_error_nomem(bağlam);
      return;
    }
  }
  // A phrase that folds to no letters matches nothing.
  if (aranan->harfler.isEmpty()) {
    sqlite3_result_int(bağlam, 0);
    return;
  }
  thread_local QString çözülmüş;
  thread_local std::vector<ArapçaBirim> birimler;
  const QByteArrayView metin(
      static_cast<const char*>(static_cast<const void*>(sqlite3_value_text(değerler[0]))),
      sqlite3_value_bytes(değerler[0]));
  // UTF-8 never needs more UTF-16 units than it has bytes, so this size is enough; it is then
  // trimmed to what was decoded.
  çözülmüş.resize(metin.size());
  QStringDecoder çözücü(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QChar* const son = çözücü.appendToBuffer(çözülmüş.data(), metin);
  çözülmüş.resize(son - çözülmüş.constData());
  ArapçaMetniKatla(çözülmüş, birimler);
  sqlite3_result_int(bağlam, ArapçaİçeriyorMu(birimler, *aranan) ? 1 : 0);
}

}  // namespace

void ArapçaİşleviniKaydet(sqlite3* db) {
  sqlite3_create_function(db, "arapca_icerir", 2, SQLITE_UTF8 | SQLITE_DETERMINISTIC, nullptr,
                          içerir, nullptr, nullptr);
}
