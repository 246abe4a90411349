/*
 * Writes SQLite data files through SqliteBağlantısı. yeniDosya creates a file that must not exist
 * yet and opens one transaction with journaling and syncing off. ÇalışmaGrubuOluştur fills an
 * account table and commits at once. VeritabanıYazıcısı creates its tables in the constructor,
 * takes one row per Ekle call into the same open transaction, and commits only in Bitir. Each Ekle
 * call prepares its statement afresh.
 */
#include "veri_yazici.h"

#include <QFileInfo>

#include "birim_okuyucu.h"
#include "kunye_okuyucu.h"
#include "parola.h"
#include "sqlite_tutamagi.h"

namespace {

std::unique_ptr<SqliteBağlantısı> yeniDosya(const QString& yol) {
  // Refusing an existing path keeps a build from mixing new tables into an old file.
  if (QFileInfo::exists(yol)) throw MotorHatası(HataNo::DosyaAçılamadı, "'" + yol + "' zaten var.");
  auto bağlantı =
      std::make_unique<SqliteBağlantısı>(yol, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                                         HataNo::DosyaAçılamadı, "'" + yol + "' oluşturulamadı.");
  // There is no rollback journal and no syncing while the file is built. BEGIN opens the single
  // transaction that a later COMMIT in the callers ends.
  bağlantı->çalıştır("PRAGMA journal_mode=OFF; PRAGMA synchronous=OFF; BEGIN");
  return bağlantı;
}

}  // namespace

void ÇalışmaGrubuOluştur(const QString& yol, const QString& yöneticiParolası) {
  auto grup = yeniDosya(yol);
  grup->çalıştır(
      "CREATE TABLE Hesaplar (Sira INTEGER PRIMARY KEY AUTOINCREMENT, Ad TEXT NOT NULL UNIQUE, "
      "PIDOzeti TEXT, ParolaOzeti TEXT)");
  // Only the administrator can log on; the other two built-in accounts have no password.
  for (const char* ad : {"admin", "Creator", "Engine"}) {
    auto deyim = grup->hazırla("INSERT INTO Hesaplar (Ad, ParolaOzeti) VALUES (?, ?)");
    deyim.bağla(1, QString::fromLatin1(ad));
    // Only admin gets a password digest; Creator and Engine get an empty QString.
    deyim.bağla(
        2, QLatin1String(ad) == QLatin1String("admin") ? ParolaÖzeti(yöneticiParolası) : QString());
    deyim.adım();
  }
  // Each session adds and removes one account: with a write-ahead log that costs no flush to
  // disk, and a session killed half-way is recovered at the next opening.
  grup->çalıştır("COMMIT; PRAGMA journal_mode=WAL");
}

struct VeritabanıYazıcısı::Durum {
  std::unique_ptr<SqliteBağlantısı> bağlantı;
};

VeritabanıYazıcısı::VeritabanıYazıcısı(const QString& yol, const QString& veritabanıParolası)
    : durum_(std::make_unique<Durum>()) {
  durum_->bağlantı = yeniDosya(yol);
  auto& b = *durum_->bağlantı;
  // These tables hold the Mushaf units and the Arabic names, and are filled by BirimleriEkle and
  // KünyeEkle.
  b.çalıştır(
      "CREATE TABLE CuzBaslangiclari (Cuz INTEGER PRIMARY KEY, KurandakiSirasi INTEGER NOT NULL, "
      "AyetNo INTEGER NOT NULL);"
      "CREATE TABLE SayfaBaslangiclari (Sayfa INTEGER PRIMARY KEY, "
      "KurandakiSirasi INTEGER NOT NULL, AyetNo INTEGER NOT NULL);"
      "CREATE TABLE SecdeAyetleri (KurandakiSirasi INTEGER NOT NULL, AyetNo INTEGER NOT NULL, "
      "PRIMARY KEY (KurandakiSirasi, AyetNo)) WITHOUT ROWID;"
      "CREATE TABLE SureKunyeleri (KurandakiSirasi INTEGER PRIMARY KEY, "
      "ArapcaAdi TEXT NOT NULL, InisYeri TEXT NOT NULL)");
  // The Arabic text's table comes first: VACUUM writes the tables in the order they were made,
  // so the verse table keeps the end of the file, as in a file without the Arabic text.
  b.çalıştır(
      "CREATE TABLE KelimeBicimleri (Bicim TEXT NOT NULL, Kok TEXT NOT NULL, "
      "PRIMARY KEY (Bicim, Kok)) WITHOUT ROWID;"
      "CREATE TABLE ArapcaMetinTablosu (KurandakiSirasi INTEGER NOT NULL, "
      "AyetNo INTEGER NOT NULL, ArapcaMetin TEXT NOT NULL, "
      "PRIMARY KEY (KurandakiSirasi, AyetNo)) WITHOUT ROWID;"
      "CREATE TABLE SureListesiTablosu (SureAdi TEXT NOT NULL UNIQUE, "
      "KurandakiSirasi INTEGER PRIMARY KEY, InisSirasi INTEGER NOT NULL UNIQUE);"
      "CREATE TABLE AyetMetinleriTablosu (KurandakiSirasi INTEGER NOT NULL, "
      "AyetNo INTEGER NOT NULL, [AyetMetni-1] TEXT NOT NULL, [AyetMetni-2] TEXT NOT NULL, "
      "PRIMARY KEY (KurandakiSirasi, AyetNo)) WITHOUT ROWID;"
      "CREATE TABLE VeritabaniParolasi (Ozet TEXT NOT NULL)");
  // The database password is kept only as its ParolaÖzeti digest, in one row, inside the open
  // transaction.
  auto deyim = b.hazırla("INSERT INTO VeritabaniParolasi VALUES (?)");
  deyim.bağla(1, ParolaÖzeti(veritabanıParolası));
  deyim.adım();
}

// Defined here, where Durum is complete, so the unique_ptr can delete it.
VeritabanıYazıcısı::~VeritabanıYazıcısı() = default;

void VeritabanıYazıcısı::SureEkle(int kurandakiSırası, int inişSırası, const QString& ad) {
  // VALUES follows the table's column order (SureAdi, KurandakiSirasi, InisSirasi), so the name is
  // bound first. The UNIQUE columns reject a repeated name or order of revelation.
  auto deyim = durum_->bağlantı->hazırla("INSERT INTO SureListesiTablosu VALUES (?, ?, ?)");
  deyim.bağla(1, ad);
  deyim.bağla(2, kurandakiSırası);
  deyim.bağla(3, inişSırası);
  deyim.adım();
}

void VeritabanıYazıcısı::AyetEkle(int kurandakiSırası, int ayetNo, const QString& metin1,
                                  const QString& metin2) {
  // metin1 goes to [AyetMetni-1] and metin2 to [AyetMetni-2]. The primary key allows one row per
  // sura and verse.
  auto deyim = durum_->bağlantı->hazırla("INSERT INTO AyetMetinleriTablosu VALUES (?, ?, ?, ?)");
  deyim.bağla(1, kurandakiSırası);
  deyim.bağla(2, ayetNo);
  deyim.bağla(3, metin1);
  deyim.bağla(4, metin2);
  deyim.adım();
}

void VeritabanıYazıcısı::ArapçaAyetEkle(int kurandakiSırası, int ayetNo, const QString& metin) {
  auto deyim = durum_->bağlantı->hazırla("INSERT INTO ArapcaMetinTablosu VALUES (?, ?, ?)");
  deyim.bağla(1, kurandakiSırası);
  deyim.bağla(2, ayetNo);
  deyim.bağla(3, metin);
  deyim.adım();
}

void VeritabanıYazıcısı::BiçimEkle(const QString& biçim, const QString& kök) {
  auto deyim = durum_->bağlantı->hazırla("INSERT INTO KelimeBicimleri VALUES (?, ?)");
  deyim.bağla(1, biçim);
  deyim.bağla(2, kök);
  deyim.adım();
}

void VeritabanıYazıcısı::BirimleriEkle(const MushafBirimleri& birimler) {
  auto& b = *durum_->bağlantı;
  // Numbers rows from 1 by list position: başlar[0] becomes cüz or page 1, and başlar[29] becomes
  // 30. The table name comes only from the two literals below.
  const auto başları = [&b](const char* tablo, const std::vector<MushafAyeti>& başlar) {
    for (std::size_t i = 0; i < başlar.size(); ++i) {
      auto deyim =
          b.hazırla(QStringLiteral("INSERT INTO %1 VALUES (?, ?, ?)").arg(QLatin1String(tablo)));
      deyim.bağla(1, static_cast<int>(i) + 1);
      deyim.bağla(2, başlar[i].sure);
      deyim.bağla(3, başlar[i].ayet);
      deyim.adım();
    }
  };
  başları("CuzBaslangiclari", birimler.cüzBaşları);
  başları("SayfaBaslangiclari", birimler.sayfaBaşları);
  for (const MushafAyeti& secde : birimler.secdeler) {
    auto deyim = b.hazırla("INSERT INTO SecdeAyetleri VALUES (?, ?)");
    deyim.bağla(1, secde.sure);
    deyim.bağla(2, secde.ayet);
    deyim.adım();
  }
}

void VeritabanıYazıcısı::KünyeEkle(const SureKünyesi& künye) {
  auto deyim = durum_->bağlantı->hazırla("INSERT INTO SureKunyeleri VALUES (?, ?, ?)");
  deyim.bağla(1, künye.sure);
  deyim.bağla(2, künye.arapçaAd);
  deyim.bağla(3, künye.indiğiYer);
  deyim.adım();
}

void VeritabanıYazıcısı::Bitir() {
  // COMMIT ends the transaction that yeniDosya began, and it must come first because SQLite cannot
  // VACUUM inside a transaction. The file is then left in the default rollback-journal mode and
  // rebuilt compactly by VACUUM.
  durum_->bağlantı->çalıştır("COMMIT; PRAGMA journal_mode=DELETE; VACUUM");
}
