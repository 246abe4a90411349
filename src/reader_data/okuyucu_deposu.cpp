/*
 * Keeps the reader's bookmarks, notes, reading place and hatims in an SQLite file and turns its
 * failures into OkuyucuHatası of a kind the caller can act on. The constructor makes the file
 * owner-only and opens it with a quick integrity check. For a newer schema it reopens the file
 * read-only; otherwise it sets WAL mode and migrates an older schema. Every write goes through
 * değiştir, which runs the work in one immediate transaction, rolls back on failure and sorts the
 * error by kind; reads run directly on the connection.
 */
#include "okuyucu_deposu.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <cstdio>

#include "hatim_ilerlemesi.h"
#include "okuyucu_semasi.h"
#include "sqlite_tutamagi.h"

namespace {

// Long enough for another process's import of a large file to commit.
constexpr int MeşgulBeklemeMs = 15000;

// Converted to UTC first, so every stored time ends in Z and takes the fast path of tarihOku.
QString tarihMetni(const QDateTime& t) { return t.toUTC().toString(Qt::ISODate); }
// The store writes "yyyy-MM-ddTHH:mm:ssZ": read by hand, as the panel reads thousands at a time
// and Qt's general reader is slow; anything else goes to it.
QDateTime tarihOku(const QString& s) {
  // Start and length of the year, month, day, hour, minute and second fields in that layout; the
  // month's two digits start at index 5.
  static constexpr int Konumlar[] = {0, 5, 8, 11, 14, 17};
  static constexpr int Uzunluklar[] = {4, 2, 2, 2, 2, 2};
  if (s.size() != 20 || s[4] != u'-' || s[7] != u'-' || s[10] != u'T' || s[13] != u':' ||
      s[16] != u':' || s[19] != u'Z')
    return QDateTime::fromString(s, Qt::ISODate);
  // Builds each field digit by digit; out-of-range parts such as month 13 give an invalid QDate or
  // QTime rather than a throw.
  int parça[6] = {};
  for (int i = 0; i < 6; ++i)
    for (int k = 0; k < Uzunluklar[i]; ++k) {
      const QChar c = s[Konumlar[i] + k];
      // Any non-digit sends the whole text to Qt's parser instead.
      if (!c.isDigit()) return QDateTime::fromString(s, Qt::ISODate);
      parça[i] = parça[i] * 10 + c.digitValue();
    }
  return QDateTime(QDate(parça[0], parça[1], parça[2]), QTime(parça[3], parça[4], parça[5]),
                   Qt::UTC);
}
QString günMetni(const QDate& g) { return g.toString(Qt::ISODate); }
QString günMetni(const std::optional<QDate>& g) { return g ? günMetni(*g) : QString(); }
QDate günOku(const QString& s) { return QDate::fromString(s, Qt::ISODate); }
// Empty text means no date; any other text is parsed and may give an invalid date.
std::optional<QDate> günOkuBoşOlabilir(const QString& s) {
  return s.isEmpty() ? std::nullopt : std::optional<QDate>(günOku(s));
}
// The names kept in the tur column; HatimleriOku treats cuz as a cüz and any other value as a
// page.
const char* parçaAdı(HatimParçası p) { return p == HatimParçası::Cüz ? "cuz" : "sayfa"; }

OkuyucuHatası bozuk(const QString& yol) {
  return OkuyucuHatası(OkuyucuHatası::Tür::Bozuk, "Okuyucu verisi bozuk: " + yol);
}

// Whether SQLite's error says the file is not a sound database.
bool bozuklukMu(int kod) {
  // The low byte of an extended code is its primary code, so extended variants of these errors are
  // caught too.
  kod &= 0xff;
  return kod == SQLITE_CORRUPT || kod == SQLITE_NOTADB || kod == SQLITE_FORMAT;
}

// The store is made owner-only before SQLite writes a byte: its log and shared-memory files
// take the main file's mode.
void sahibineAyır(const QString& yol) {
  const QByteArray ad = QFile::encodeName(yol);
  // Creates the file when missing without truncating it and refuses a symbolic link; fchmod also
  // narrows the mode of a file that already existed.
  const int fd = ::open(ad.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
  if (fd >= 0) {
    ::fchmod(fd, 0600);
    ::close(fd);
  }
}

// Runs a change of one verse's row: the verse bound as ?1 and ?2, the text and the date (when
// given) as ?3 and ?4.  Returns how many rows it changed.
int ayetSatırı(const SqliteBağlantısı& db, const QString& sql, int sure, int ayet,
               const QString* metin = nullptr, const QDateTime* tarih = nullptr) {
  auto deyim = db.hazırla(sql);
  deyim.bağla(1, sure);
  deyim.bağla(2, ayet);
  if (metin) deyim.bağla(3, *metin);
  if (tarih) deyim.bağla(4, tarihMetni(*tarih));
  deyim.adım();
  // sqlite3_changes counts the rows of the last statement, so an INSERT OR IGNORE that meets an
  // existing row gives 0; Birleştir counts new bookmarks this way.
  return sqlite3_changes(db.tutamak());
}

}  // namespace

OkuyucuHatası::OkuyucuHatası(Tür tür, const QString& metin)
    : std::runtime_error(metin.toStdString()), tür_(tür), metin_(metin) {}

QString BirleştirmeRaporu::metin() const {
  QStringList parçalar;
  // Lists only the non-zero counts in a fixed order: 2 bookmarks and 1 extended note give
  // "Eklendi: 2 yer imi, 1 nota ek.".
  if (yerİmi) parçalar << QStringLiteral("%1 yer imi").arg(yerİmi);
  if (not_) parçalar << QStringLiteral("%1 not").arg(not_);
  if (genişletilenNot) parçalar << QStringLiteral("%1 nota ek").arg(genişletilenNot);
  if (hatim) parçalar << QStringLiteral("%1 hatim").arg(hatim);
  if (hatimİşareti) parçalar << QStringLiteral("%1 okundu işareti").arg(hatimİşareti);
  if (yer) parçalar << QStringLiteral("okuma yeri");
  if (parçalar.isEmpty()) return QStringLiteral("Eklenecek yeni bir şey yoktu.");
  return QStringLiteral("Eklendi: ") + parçalar.join(QStringLiteral(", ")) + u'.';
}

OkuyucuDeposu::OkuyucuDeposu(const QString& yol) : yol_(yol) {
  sahibineAyır(yol_);
  // Opened read-write first to run the check and read the schema version.
  açVeDenetle(false);
  sürüm_ = ŞemaSürümü(db_->tutamak());
  if (sürüm_ > OkuyucuŞemaSürümü) {
    // A newer program's file: read as it is, with no log mode or step of ours applied.
    db_.reset();
    açVeDenetle(true);
    saltOkunur_ = true;
    return;
  }
  // Set only on a file of this schema or older, after it passed the check; FULL sync with WAL
  // makes each commit durable.
  db_->çalıştır("PRAGMA journal_mode = WAL");
  db_->çalıştır("PRAGMA synchronous = FULL");
  // A log grown by a large change that failed is cut back when it is next emptied.
  db_->çalıştır("PRAGMA journal_size_limit = 1048576");
  // SQLite keeps this setting per connection, so it is set on every open.
  db_->çalıştır("PRAGMA foreign_keys = ON");
  if (sürüm_ < OkuyucuŞemaSürümü) {
    // The migration runs inside değiştir as one transaction, so when it fails with the engine's
    // error it is rolled back and raised as OkuyucuHatası.
    değiştir([&] { ŞemayıGüncelle(db_->tutamak()); });
    sürüm_ = OkuyucuŞemaSürümü;
  }
}

OkuyucuDeposu::~OkuyucuDeposu() = default;

void OkuyucuDeposu::açVeDenetle(bool salt) {
  const int bayraklar =
      (salt ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_NOFOLLOW;
  // SQLITE_OPEN_NOFOLLOW refuses a symbolic link as the path; without a create flag a missing file
  // is not made here, which is why sahibineAyır creates it first.
  db_ = std::make_unique<SqliteBağlantısı>(yol_, bayraklar, HataNo::DosyaAçılamadı,
                                           QStringLiteral("Okuyucu verisi açılamadı: ") + yol_);
  // Lets each call wait up to 15 seconds for another connection's lock before failing as busy.
  sqlite3_busy_timeout(db_->tutamak(), MeşgulBeklemeMs);
  // The log and its index stay when the last connection closes: a start on a full disk then
  // needs no new space to read the store, and a write reuses the log's room.
  int kalıcı = 1;
  sqlite3_file_control(db_->tutamak(), "main", SQLITE_FCNTL_PERSIST_WAL, &kalıcı);
  // Overwritten or cut bytes show here, before anything is read from or written to them.
  sqlite3_stmt* deyim = nullptr;
  int kod = sqlite3_prepare_v2(db_->tutamak(), "PRAGMA quick_check", -1, &deyim, nullptr);
  bool sağlam = false;
  if (kod == SQLITE_OK) {
    kod = sqlite3_step(deyim);
    sağlam = kod == SQLITE_ROW &&
             QByteArrayView(reinterpret_cast<const char*>(sqlite3_column_text(deyim, 0))) == "ok";
  }
  sqlite3_finalize(deyim);
  if (sağlam) return;
  // A result other than "ok" or a corruption code means damage (Tür::Bozuk, on which the opener
  // sets the file aside); a full disk, an I/O error or any other failure is reported without
  // marking the file as damaged.
  if (kod == SQLITE_ROW || bozuklukMu(kod)) throw bozuk(yol_);
  const MotorHatası hata = SqliteHatası(db_->tutamak(), kod);
  throw OkuyucuHatası(
      hata.numara() == HataNo::DiskDolu ? OkuyucuHatası::Tür::DiskDolu : OkuyucuHatası::Tür::Diğer,
      "Okuyucu verisi açılamadı (" + hata.açıklama() + "): " + yol_);
}

template <class İş>
void OkuyucuDeposu::değiştir(İş&& iş) {
  // Checked before BEGIN, so a read-only store never starts a transaction.
  if (saltOkunur_)
    throw OkuyucuHatası(OkuyucuHatası::Tür::SaltOkunur,
                        QStringLiteral("Değişiklik kaydedilmedi: okuyucu verisi programın daha "
                                       "yeni bir sürümünden, yalnızca okunabilir."));
  sqlite3* db = db_->tutamak();
  try {
    // BEGIN IMMEDIATE takes the write lock at the start, so waiting for another writer happens
    // here and not halfway through the work.
    db_->çalıştır("BEGIN IMMEDIATE");
    iş();
    db_->çalıştır("COMMIT");
  } catch (const MotorHatası& hata) {
    // The extended code is read before ROLLBACK, which would replace it.
    const int kod = sqlite3_extended_errcode(db);
    // When autocommit is on, SQLite has already ended the transaction, so ROLLBACK is sent only
    // while one is still open.
    if (!sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    // A full disk may come as SQLite's I/O error too: the engine layer tells which.
    if ((kod & 0xff) == SQLITE_FULL || hata.numara() == HataNo::DiskDolu)
      throw OkuyucuHatası(OkuyucuHatası::Tür::DiskDolu,
                          QStringLiteral("Değişiklik kaydedilemedi: diskte yer kalmadı. Daha "
                                         "önce kaydedilenler yerinde duruyor."));
    if (bozuklukMu(kod)) throw bozuk(yol_);
    throw OkuyucuHatası(OkuyucuHatası::Tür::Diğer, "Değişiklik kaydedilemedi: " + hata.açıklama());
  }
}

QList<Yerİmi> OkuyucuDeposu::YerİmleriniOku() const {
  QList<Yerİmi> liste;
  auto deyim = db_->hazırla(
      QStringLiteral("SELECT sure, ayet, ad, tarih FROM yer_imleri ORDER BY sure, ayet"));
  // Each column is read as text and converted; tarihOku takes its fast path for times this store
  // wrote.
  while (deyim.adım())
    liste.append(
        {deyim.metin(0).toInt(), deyim.metin(1).toInt(), deyim.metin(2), tarihOku(deyim.metin(3))});
  return liste;
}

std::optional<Yerİmi> OkuyucuDeposu::YerİmiBul(int sure, int ayet) const {
  auto deyim = db_->hazırla(
      QStringLiteral("SELECT ad, tarih FROM yer_imleri WHERE sure = ?1 AND ayet = ?2"));
  deyim.bağla(1, sure);
  deyim.bağla(2, ayet);
  if (!deyim.adım()) return std::nullopt;
  return Yerİmi{sure, ayet, deyim.metin(0), tarihOku(deyim.metin(1))};
}

void OkuyucuDeposu::YerİmiEkle(const Yerİmi& y) {
  değiştir([&] {
    // INSERT OR REPLACE overwrites a row it conflicts with, name and date included.
    ayetSatırı(*db_, QStringLiteral("INSERT OR REPLACE INTO yer_imleri VALUES (?1, ?2, ?3, ?4)"),
               y.sure, y.ayet, &y.ad, &y.tarih);
  });
}

void OkuyucuDeposu::YerİminiAdlandır(int sure, int ayet, const QString& ad) {
  değiştir([&] {
    ayetSatırı(*db_, QStringLiteral("UPDATE yer_imleri SET ad = ?3 WHERE sure = ?1 AND ayet = ?2"),
               sure, ayet, &ad);
  });
}

void OkuyucuDeposu::YerİminiSil(int sure, int ayet) {
  değiştir([&] {
    ayetSatırı(*db_, QStringLiteral("DELETE FROM yer_imleri WHERE sure = ?1 AND ayet = ?2"), sure,
               ayet);
  });
}

QList<AyetNotu> OkuyucuDeposu::NotlarıOku() const {
  QList<AyetNotu> liste;
  auto deyim = db_->hazırla(
      QStringLiteral("SELECT sure, ayet, metin, tarih FROM notlar ORDER BY sure, ayet"));
  while (deyim.adım())
    liste.append(
        {deyim.metin(0).toInt(), deyim.metin(1).toInt(), deyim.metin(2), tarihOku(deyim.metin(3))});
  return liste;
}

std::optional<AyetNotu> OkuyucuDeposu::NotBul(int sure, int ayet) const {
  auto deyim =
      db_->hazırla(QStringLiteral("SELECT metin, tarih FROM notlar WHERE sure = ?1 AND ayet = ?2"));
  deyim.bağla(1, sure);
  deyim.bağla(2, ayet);
  if (!deyim.adım()) return std::nullopt;
  return AyetNotu{sure, ayet, deyim.metin(0), tarihOku(deyim.metin(1))};
}

void OkuyucuDeposu::NotuYaz(const AyetNotu& n) {
  // A note of only whitespace deletes the verse's note instead of storing it.
  if (n.metin.trimmed().isEmpty()) return NotuSil(n.sure, n.ayet);
  değiştir([&] {
    ayetSatırı(*db_, QStringLiteral("INSERT OR REPLACE INTO notlar VALUES (?1, ?2, ?3, ?4)"),
               n.sure, n.ayet, &n.metin, &n.tarih);
  });
}

void OkuyucuDeposu::NotuSil(int sure, int ayet) {
  değiştir([&] {
    ayetSatırı(*db_, QStringLiteral("DELETE FROM notlar WHERE sure = ?1 AND ayet = ?2"), sure,
               ayet);
  });
}

std::optional<OkumaYeri> OkuyucuDeposu::YeriOku() const {
  auto deyim = db_->hazırla(QStringLiteral("SELECT birim, no, sure, ayet FROM yer"));
  // No row, or a unit name DosyaAdındanBirim does not know, means no saved place.
  if (!deyim.adım()) return std::nullopt;
  const auto birim = DosyaAdındanBirim(deyim.metin(0));
  if (!birim) return std::nullopt;
  return OkumaYeri{*birim, deyim.metin(1).toInt(), deyim.metin(2).toInt(), deyim.metin(3).toInt()};
}

void OkuyucuDeposu::YeriYaz(const OkumaYeri& y) {
  değiştir([&] {
    auto deyim = db_->hazırla(QStringLiteral(
        "INSERT OR REPLACE INTO yer(kimlik, birim, no, sure, ayet) VALUES (1, ?1, ?2, ?3, ?4)"));
    deyim.bağla(1, BirimDosyaAdı(y.birim));
    deyim.bağla(2, y.no);
    deyim.bağla(3, y.sure);
    deyim.bağla(4, y.ayet);
    deyim.adım();
  });
}

QList<Hatim> OkuyucuDeposu::HatimleriOku() const {
  QList<Hatim> liste;
  auto deyim = db_->hazırla(QStringLiteral(
      "SELECT kimlik, baslangic, hedef, bitis FROM hatimler ORDER BY baslangic, kimlik"));
  while (deyim.adım()) {
    Hatim h;
    h.kimlik = deyim.metin(0).toLongLong();
    h.başlangıç = günOku(deyim.metin(1));
    h.hedef = günOkuBoşOlabilir(deyim.metin(2));
    h.bitiş = günOkuBoşOlabilir(deyim.metin(3));
    liste.append(h);
  }
  // Each mark is matched to its hatim by scanning the list; a mark whose hatim is not listed is
  // dropped, and a tur other than cuz goes to the pages.
  auto okunan = db_->hazırla(QStringLiteral("SELECT hatim, tur, no, tarih FROM hatim_okunanlar"));
  while (okunan.adım()) {
    const qint64 kimlik = okunan.metin(0).toLongLong();
    for (Hatim& h : liste) {
      if (h.kimlik != kimlik) continue;
      auto& harita = okunan.metin(1) == u"cuz" ? h.okunanCüzler : h.okunanSayfalar;
      harita.insert(okunan.metin(2).toInt(), günOku(okunan.metin(3)));
    }
  }
  return liste;
}

qint64 OkuyucuDeposu::HatimBaşlat(const QDate& başlangıç, const std::optional<QDate>& hedef) {
  qint64 kimlik = 0;
  değiştir([&] {
    auto deyim = db_->hazırla(
        QStringLiteral("INSERT INTO hatimler(baslangic, hedef) VALUES (?1, NULLIF(?2, ''))"));
    deyim.bağla(1, günMetni(başlangıç));
    deyim.bağla(2, günMetni(hedef));
    deyim.adım();
    // The new row's id is read inside the transaction, before another insert on this connection
    // could change it.
    kimlik = sqlite3_last_insert_rowid(db_->tutamak());
  });
  return kimlik;
}

void OkuyucuDeposu::HedefiDeğiştir(qint64 hatim, const std::optional<QDate>& hedef) {
  değiştir([&] {
    auto deyim = db_->hazırla(
        QStringLiteral("UPDATE hatimler SET hedef = NULLIF(?2, '') WHERE kimlik = ?1"));
    deyim.bağla(1, QString::number(hatim));
    deyim.bağla(2, günMetni(hedef));
    deyim.adım();
  });
}

void OkuyucuDeposu::hatmiDenetle(qint64 hatim, const QDate& gün) {
  // Sets or clears the end day to match whether every page is read: the last mark gives a hatim
  // the day gün, and removing a mark from a finished hatim clears its end. Nothing is written when
  // they already match. It writes without a transaction of its own, so it is called only inside
  // değiştir.
  for (const Hatim& h : HatimleriOku()) {
    if (h.kimlik != hatim) continue;
    const bool bitti = HatimBittiMi(h);
    if (bitti == h.bitiş.has_value()) return;
    auto deyim = db_->hazırla(
        QStringLiteral("UPDATE hatimler SET bitis = NULLIF(?2, '') WHERE kimlik = ?1"));
    deyim.bağla(1, QString::number(hatim));
    deyim.bağla(2, bitti ? günMetni(gün) : QString());
    deyim.adım();
  }
}

void OkuyucuDeposu::Okundu(qint64 hatim, HatimParçası parça, int no, const QDate& gün,
                           bool okundu) {
  değiştir([&] {
    auto deyim = db_->hazırla(
        okundu ? QStringLiteral("INSERT OR IGNORE INTO hatim_okunanlar VALUES (?1, ?2, ?3, ?4)")
               : QStringLiteral(
                     "DELETE FROM hatim_okunanlar WHERE hatim = ?1 AND tur = ?2 AND no = ?3"));
    deyim.bağla(1, QString::number(hatim));
    deyim.bağla(2, QString::fromLatin1(parçaAdı(parça)));
    deyim.bağla(3, no);
    if (okundu) deyim.bağla(4, günMetni(gün));
    deyim.adım();
    // Checked in the same transaction, so the mark and the end day are saved together.
    hatmiDenetle(hatim, gün);
  });
}

void OkuyucuDeposu::HatmiSil(qint64 hatim) {
  değiştir([&] {
    auto deyim = db_->hazırla(QStringLiteral("DELETE FROM hatimler WHERE kimlik = ?1"));
    deyim.bağla(1, QString::number(hatim));
    deyim.adım();
  });
}

OkuyucuVerisi OkuyucuDeposu::TümünüOku() const {
  return {YerİmleriniOku(), NotlarıOku(), HatimleriOku(), YeriOku()};
}

BirleştirmeRaporu OkuyucuDeposu::Birleştir(const OkuyucuVerisi& veri) {
  BirleştirmeRaporu rapor;
  değiştir([&] {
    // The report is built from scratch on each run of the work, so a failed run leaves no counts
    // behind.
    rapor = {};
    for (const Yerİmi& y : veri.yerİmleri)
      rapor.yerİmi += ayetSatırı(
          *db_, QStringLiteral("INSERT OR IGNORE INTO yer_imleri VALUES (?1, ?2, ?3, ?4)"), y.sure,
          y.ayet, &y.ad, &y.tarih);
    for (const AyetNotu& n : veri.notlar) {
      const auto eski = NotBul(n.sure, n.ayet);
      // A note whose text already appears within the existing one is skipped, so importing the
      // same file twice adds nothing.
      if (eski && eski->metin.contains(n.metin)) continue;
      // Two texts on one verse are both kept: the imported one under the one already there.
      AyetNotu yeni = n;
      if (eski) {
        yeni.metin = eski->metin + QStringLiteral("\n\n") + n.metin;
        // The later of the two dates is kept; an existing "A" and an imported "B" become "A", a
        // blank line, then "B".
        yeni.tarih = std::max(eski->tarih, n.tarih);
      }
      ayetSatırı(*db_, QStringLiteral("INSERT OR REPLACE INTO notlar VALUES (?1, ?2, ?3, ?4)"),
                 yeni.sure, yeni.ayet, &yeni.metin, &yeni.tarih);
      ++(eski ? rapor.genişletilenNot : rapor.not_);
    }
    // A hatim is the same one when it started the same day.
    const QList<Hatim> olanlar = HatimleriOku();
    for (const Hatim& h : veri.hatimler) {
      qint64 kimlik = 0;
      for (const Hatim& o : olanlar)
        if (o.başlangıç == h.başlangıç) kimlik = o.kimlik;
      const bool yeni = kimlik == 0;
      if (yeni) {
        auto deyim = db_->hazırla(
            QStringLiteral("INSERT INTO hatimler(baslangic, hedef) VALUES (?1, NULLIF(?2, ''))"));
        deyim.bağla(1, günMetni(h.başlangıç));
        deyim.bağla(2, günMetni(h.hedef));
        deyim.adım();
        kimlik = sqlite3_last_insert_rowid(db_->tutamak());
        ++rapor.hatim;
      }
      QDate son = h.başlangıç;
      for (HatimParçası parça : {HatimParçası::Cüz, HatimParçası::Sayfa}) {
        const auto& harita = parça == HatimParçası::Cüz ? h.okunanCüzler : h.okunanSayfalar;
        for (auto it = harita.begin(); it != harita.end(); ++it) {
          auto deyim = db_->hazırla(
              QStringLiteral("INSERT OR IGNORE INTO hatim_okunanlar VALUES (?1, ?2, ?3, ?4)"));
          deyim.bağla(1, QString::number(kimlik));
          deyim.bağla(2, QString::fromLatin1(parçaAdı(parça)));
          deyim.bağla(3, it.key());
          deyim.bağla(4, günMetni(it.value()));
          deyim.adım();
          // Marks are counted only for hatims already there; a new hatim counts once, in
          // rapor.hatim.
          if (!yeni) rapor.hatimİşareti += sqlite3_changes(db_->tutamak());
          // son becomes the latest mark day, the end day used when the import gives none.
          son = std::max(son, it.value());
        }
      }
      // Recomputes the end from the merged marks, using the imported end day when there is one and
      // the latest mark day otherwise.
      hatmiDenetle(kimlik, h.bitiş.value_or(son));
    }
    // The reading place is imported only when none is stored, so the reader's own place is kept.
    if (veri.yer && !YeriOku()) {
      auto deyim = db_->hazırla(QStringLiteral(
          "INSERT INTO yer(kimlik, birim, no, sure, ayet) VALUES (1, ?1, ?2, ?3, ?4)"));
      deyim.bağla(1, BirimDosyaAdı(veri.yer->birim));
      deyim.bağla(2, veri.yer->no);
      deyim.bağla(3, veri.yer->sure);
      deyim.bağla(4, veri.yer->ayet);
      deyim.adım();
      rapor.yer = true;
    }
  });
  return rapor;
}

bool OkuyucuDeposu::Yedekle(const QString& hedef) const {
  // Written beside the final name and renamed over it: a backup is whole or not there.
  const QString geçici = hedef + QStringLiteral(".yeni");
  QFile::remove(geçici);
  // Made owner-only before SQLite opens it, as the store is.
  sahibineAyır(geçici);
  sqlite3* kopya = nullptr;
  bool tamam = false;
  if (sqlite3_open_v2(QFile::encodeName(geçici).constData(), &kopya,
                      SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOFOLLOW, nullptr) == SQLITE_OK) {
    if (sqlite3_backup* yedek = sqlite3_backup_init(kopya, "main", db_->tutamak(), "main")) {
      // -1 copies every page in one step; finish must also succeed, because it reports errors the
      // step left.
      tamam = sqlite3_backup_step(yedek, -1) == SQLITE_DONE;
      tamam = sqlite3_backup_finish(yedek) == SQLITE_OK && tamam;
    }
  }
  // Closing a null handle does nothing; the copy must be closed before its file is renamed.
  sqlite3_close(kopya);
  // Renamed only when the copy succeeded; otherwise the partial file is removed and the final name
  // is left as it was.
  tamam = tamam && ::rename(QFile::encodeName(geçici).constData(),
                            QFile::encodeName(hedef).constData()) == 0;
  if (!tamam) QFile::remove(geçici);
  return tamam;
}
