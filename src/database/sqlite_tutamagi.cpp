/*
 * Owns SQLite connections and statements and turns each SQLite failure into a MotorHatası in the
 * engine's numbering. A failed open raises the caller's own error; preparing, executing and
 * stepping go through SqliteHatası, which maps the result code and, for codes it leaves unmapped,
 * SQLite's English message. Text fields come out as UTF-8, decoded or as a view valid until the
 * next step.
 */
#include "sqlite_tutamagi.h"

#include <QFileInfo>

#include "guvenli_yazim.h"

namespace {

QString mesaj(sqlite3* db) { return db ? QString::fromUtf8(sqlite3_errmsg(db)) : QString(); }

}  // namespace

// Only the low byte is compared: extended codes are on for every connection, so
// SQLITE_IOERR_WRITE, for one, must still count as SQLITE_IOERR.
MotorHatası SqliteHatası(sqlite3* db, int kod) {
  const QString iç = mesaj(db);
  // SQLite reports a disk that filled while it wrote as an I/O error too.
  if ((kod & 0xff) == SQLITE_FULL ||
      ((kod & 0xff) == SQLITE_IOERR && db && YerYokHatasıMı(sqlite3_system_errno(db)))) {
    // An in-memory or temporary database has no file name, and the message then names no file.
    const char* dosya = db ? sqlite3_db_filename(db, "main") : nullptr;
    if (!dosya || !*dosya) return MotorHatası(HataNo::DiskDolu, "Diskte yeterli boş alan yok.", iç);
    const QFileInfo bilgi(QString::fromUtf8(dosya));
    return MotorHatası(
        HataNo::DiskDolu,
        DiskDoluAçıklaması("'" + bilgi.fileName() + "' dosyası", bilgi.absolutePath()), iç);
  }
  switch (kod & 0xff) {
    case SQLITE_NOTADB:
    case SQLITE_CORRUPT:
    case SQLITE_FORMAT:
      return MotorHatası(HataNo::TanınmayanBiçim, "Tanınmayan veritabanı biçimi.", iç);
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
      return MotorHatası(HataNo::DosyaKullanımda,
                         "Dosya başka bir kullanıcı tarafından kullanılıyor.", iç);
    case SQLITE_CANTOPEN:
      return MotorHatası(HataNo::DosyaAçılamadı, "Dosya açılamadı.", iç);
    case SQLITE_READONLY:
    case SQLITE_PERM:
    case SQLITE_AUTH:
      return MotorHatası(HataNo::İzinYok, "Bu işlem için izniniz yok.", iç);
    case SQLITE_IOERR:
      return MotorHatası(HataNo::DiskGirdiÇıktı, "Diske okuma ya da yazma sırasında hata oluştu.",
                         iç);
    default:
      break;
  }
  // The table's name is what follows the 15 characters of 'no such table: ', so 'no such table: X'
  // shows X.
  if (iç.startsWith("no such table"))
    return MotorHatası(HataNo::TabloYok,
                       "Veritabanı motoru giriş tablosunu ya da sorgusunu "
                       "bulamadı (" +
                           iç.mid(15) + ").",
                       iç);
  // Likewise the 16 characters of 'no such column: ' are cut off before the column's name.
  if (iç.startsWith("no such column"))
    return MotorHatası(HataNo::ParametreEksik, "Parametreler yetersiz (" + iç.mid(16) + ").", iç);
  if (iç.contains("syntax error") || iç.contains("unrecognized token") ||
      iç.contains("incomplete input"))
    return MotorHatası(HataNo::SözdizimiHatası, "Sorgu ifadesinde sözdizimi hatası.", iç);
  return MotorHatası(3000, "Veritabanı motorunda beklenmeyen bir hata oluştu.", iç);
}

SqliteBağlantısı::SqliteBağlantısı(const QString& uri, int bayraklar, int hataNo,
                                   const QString& hataAçıklaması) {
  // Memory statistics take a process-wide lock at every allocation SQLite makes, and nothing
  // reads them. Set once, before the library starts.
  static const bool ayarlandı = [] {
    sqlite3_config(SQLITE_CONFIG_MEMSTATUS, 0);
    return true;
  }();
  (void)ayarlandı;
  const int kod = sqlite3_open_v2(uri.toUtf8().constData(), &db_, bayraklar, nullptr);
  if (kod != SQLITE_OK) {
    // A failed open can still leave a handle, which must be closed; db_ is cleared so the
    // destructor does not close it again.
    sqlite3_close(db_);
    db_ = nullptr;
    // The caller's number and description are raised, not SqliteHatası's, so each caller decides
    // how a file that cannot be opened is reported.
    throw MotorHatası(hataNo, hataAçıklaması);
  }
  sqlite3_extended_result_codes(db_, 1);
}

SqliteBağlantısı::~SqliteBağlantısı() { sqlite3_close_v2(db_); }

void SqliteBağlantısı::çalıştır(const char* sql) {
  const int kod = sqlite3_exec(db_, sql, nullptr, nullptr, nullptr);
  if (kod != SQLITE_OK) throw SqliteHatası(db_, kod);
}

SqliteDeyimi SqliteBağlantısı::hazırla(const QString& sql) const {
  sqlite3_stmt* deyim = nullptr;
  const int kod = sqlite3_prepare16_v2(db_, sql.utf16(), -1, &deyim, nullptr);
  if (kod != SQLITE_OK) {
    sqlite3_finalize(deyim);
    throw SqliteHatası(db_, kod);
  }
  // SQLite prepares empty or comment-only text without error but with no statement, which would
  // leave nothing to step.
  if (!deyim) throw MotorHatası(HataNo::SözdizimiHatası, "Sorgu ifadesinde sözdizimi hatası.");
  return SqliteDeyimi(db_, deyim);
}

MotorHatası SqliteBağlantısı::sonHata() const { return SqliteHatası(db_, sqlite3_errcode(db_)); }

void SqliteDeyimi::bağla(int sıra, const QString& değer) {
  // The length is in bytes, two per UTF-16 unit; SQLITE_TRANSIENT makes SQLite copy the text, so
  // the QString need not outlive the statement.
  sqlite3_bind_text16(deyim_, sıra, değer.utf16(), static_cast<int>(değer.size() * 2),
                      SQLITE_TRANSIENT);
}

void SqliteDeyimi::bağla(int sıra, int değer) { sqlite3_bind_int(deyim_, sıra, değer); }

bool SqliteDeyimi::adım() {
  const int kod = sqlite3_step(deyim_);
  if (kod == SQLITE_ROW) return true;
  if (kod == SQLITE_DONE) return false;
  throw SqliteHatası(db_, kod);
}

QString SqliteDeyimi::sütunAdı(int sıra) const {
  return QString::fromUtf16(static_cast<const char16_t*>(sqlite3_column_name16(deyim_, sıra)));
}

// The files hold UTF-8: Qt's decoder is much faster than SQLite's conversion to UTF-16.
QString SqliteDeyimi::metin(int sıra) const {
  // The text is asked for before its length: in that order the byte count is that of the UTF-8
  // form.
  const auto* veri = reinterpret_cast<const char*>(sqlite3_column_text(deyim_, sıra));
  const int bayt = sqlite3_column_bytes(deyim_, sıra);
  return veri ? QString::fromUtf8(veri, bayt) : QString();
}

QByteArrayView SqliteDeyimi::baytlar(int sıra) const {
  const auto* veri = reinterpret_cast<const char*>(sqlite3_column_text(deyim_, sıra));
  // A NULL field gives a null pointer and so a null view, while an empty text gives a non-null
  // one, which keeps the two apart.
  return {veri, veri ? sqlite3_column_bytes(deyim_, sıra) : 0};
}
