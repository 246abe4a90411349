/*
 * Opens the reader's store at start-up under a per-user file lock, sets a damaged store aside and
 * starts afresh, restores a chosen daily backup, and keeps a rolling set of daily backups.
 * OkuyucuDeposunuAç takes the lock and opens the store through OkuyucuDeposu. On a Bozuk error it
 * renames the file and its -wal and -shm files to a dated name and opens again. Any other error
 * leaves the result without a store and with a message. YedeğiGeriYükle takes the same lock,
 * checks the backup by opening a copy, and only then puts it in place of the store.
 */
#include "depo_acilisi.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QThread>

#include "dosya_yerleri.h"
#include "motor_hatasi.h"

namespace {

// How long a second process waits for the lock before going on without it: 20000 ms, twenty
// seconds.
constexpr int KilitBeklemeMs = 20000;

// The user's lock on setting aside, making, migrating and backing up the store: another
// process of the user's that opens it at the same moment waits instead of doing it twice.
class DepoKilidi {
 public:
  // Polls flock without blocking every 5 ms until it holds the lock or the deadline passes; when
  // open fails (fd_ below 0) it does not wait at all. O_NOFOLLOW refuses a symbolic link at the
  // lock's name, and O_CLOEXEC keeps the descriptor out of child processes.
  explicit DepoKilidi(const QString& yol) {
    const QByteArray ad = QFile::encodeName(yol + QStringLiteral(".kilit"));
    fd_ = ::open(ad.constData(), O_RDONLY | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    const QDeadlineTimer süre(KilitBeklemeMs);
    // A process that never lets go does not keep the reader out: SQLite's own locks still
    // order the writes.
    while (fd_ >= 0 && ::flock(fd_, LOCK_EX | LOCK_NB) != 0 && !süre.hasExpired())
      QThread::msleep(5);
  }
  // Closing the descriptor releases the flock lock, so the lock ends with the object's scope.
  ~DepoKilidi() {
    if (fd_ >= 0) ::close(fd_);
  }
  // Not copyable: a copy would close the same descriptor twice.
  DepoKilidi(const DepoKilidi&) = delete;
  DepoKilidi& operator=(const DepoKilidi&) = delete;

 private:
  int fd_ = -1;
};

// The store file itself (empty suffix) and SQLite's write-ahead log and shared-memory files, which
// are moved and removed together.
const char* const Ekler[] = {"", "-wal", "-shm"};

// For a store okuyucu.sqlite this gives "okuyucu-yedek-", the prefix every daily backup name
// shares and that Yedekler matches on.
QString yedekKalıbı(const QString& yol) {
  return QFileInfo(yol).completeBaseName() + QStringLiteral("-yedek-");
}

// Gives <folder>/okuyucu-yedek-YYYY-MM-DD.sqlite; the ISO day sorts by name in day order, which
// Yedekler relies on to put the newest first.
QString yedekAdı(const QString& yol, const QDate& gün) {
  const QFileInfo bilgi(yol);
  return bilgi.absolutePath() + u'/' + yedekKalıbı(yol) + gün.toString(Qt::ISODate) +
         QStringLiteral(".sqlite");
}

// The file and its log under a dated name beside it; returns the new name of the file.
QString kenaraAl(const QString& yol, const QDateTime& şimdi) {
  const QFileInfo bilgi(yol);
  const QString ad = bilgi.absolutePath() + u'/' + bilgi.completeBaseName() +
                     QStringLiteral("-bozuk-") +
                     şimdi.toString(QStringLiteral("yyyy-MM-dd-HHmmss"));
  QString hedef = ad + QStringLiteral(".sqlite");
  // When a set-aside name for that second is already taken, -2, -3 and so on are tried until a
  // free one is found.
  for (int i = 2; QFileInfo::exists(hedef); ++i) hedef = ad + QStringLiteral("-%1.sqlite").arg(i);
  // Each of the three files is renamed only if present, and the log files take the main file's new
  // name so they stay paired with it.
  for (const char* ek : Ekler)
    if (QFileInfo::exists(yol + QLatin1String(ek)))
      QFile::rename(yol + QLatin1String(ek), hedef + QLatin1String(ek));
  return hedef;
}

void klasörüHazırla(const QString& yol) {
  const QString klasör = QFileInfo(yol).absolutePath();
  // The owner-only mode is set only when this call made the folder; an existing folder keeps its
  // permissions, and mkpath's parent folders keep the default mode.
  if (!QFileInfo(klasör).isDir() && QDir().mkpath(klasör))
    QFile::setPermissions(klasör, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

void aç(DepoAçılışı& açılış, const QString& yol) {
  // Any exception from the OkuyucuDeposu constructor leaves açılış.depo as it was and goes to the
  // caller; a store of a newer schema opens read-only and only adds the message.
  açılış.depo = std::make_unique<OkuyucuDeposu>(yol);
  if (açılış.depo->SaltOkunur())
    açılış.mesaj = QStringLiteral(
                       "Okuyucu verisi programın daha yeni bir sürümüyle kaydedilmiş:\n%1\n\n"
                       "Yalnızca okunacak; yer imleri, notlar ve hatim bu sürümde "
                       "değiştirilemez.")
                       .arg(yol);
}

}  // namespace

QString OkuyucuDeposuYolu() { return KullanıcıVeriKlasörü() + QStringLiteral("/okuyucu.sqlite"); }

QStringList Yedekler(const QString& yol) {
  const QFileInfo bilgi(yol);
  // Matches only the prefix followed by a ten-character day; name order reversed puts the latest
  // day first, so first() is the newest and indexes from YedekSayısı on are the oldest.
  QStringList adlar =
      QDir(bilgi.absolutePath())
          .entryList({yedekKalıbı(yol) + QStringLiteral("\?\?\?\?-\?\?-\?\?.sqlite")}, QDir::Files,
                     QDir::Name | QDir::Reversed);
  for (QString& ad : adlar) ad = bilgi.absolutePath() + u'/' + ad;
  return adlar;
}

void GünlükYedekAl(const OkuyucuDeposu& depo, const QDate& bugün) {
  const QString bugünkü = yedekAdı(depo.Yol(), bugün);
  // Nothing happens when today's backup already exists or the copy failed. Only after a new backup
  // is written are the oldest removed: with nine backups, indexes 7 and 8 go.
  if (QFileInfo::exists(bugünkü) || !depo.Yedekle(bugünkü)) return;
  const QStringList yedekler = Yedekler(depo.Yol());
  for (qsizetype i = YedekSayısı; i < yedekler.size(); ++i) QFile::remove(yedekler[i]);
}

DepoAçılışı OkuyucuDeposunuAç(const QString& yol, const QDateTime& şimdi) {
  DepoAçılışı açılış;
  klasörüHazırla(yol);
  // Held for the whole function, through any set-aside, reopen and backup, and released on every
  // return.
  DepoKilidi kilit(yol);
  try {
    aç(açılış, yol);
  } catch (const OkuyucuHatası& hata) {
    // Only a damaged file is set aside; a full disk or any other failure returns without a store
    // and leaves the file where it is.
    if (hata.tür() != OkuyucuHatası::Tür::Bozuk) {
      açılış.mesaj = hata.metin() + QStringLiteral(
                                        "\n\nYer imleri ve notlar bu oturumda "
                                        "kaydedilemeyecek.");
      return açılış;
    }
    açılış.kenaraAlınan = kenaraAl(yol, şimdi);
    // Listed after the set-aside, so sonYedek names a backup the reader can put in place of the
    // new, empty store.
    const QStringList yedekler = Yedekler(yol);
    if (!yedekler.isEmpty()) açılış.sonYedek = yedekler.first();
    açılış.mesaj = QStringLiteral(
                       "Okuyucu verisi bozuk bulundu ve bir kenara alındı:\n%1\n\n"
                       "Yeni bir okuyucu verisi başlatıldı:\n%2")
                       .arg(açılış.kenaraAlınan, yol);
    // The second open makes a new store at the old path; if that also fails, its reason is added
    // to the message and there is no store.
    try {
      aç(açılış, yol);
    } catch (const OkuyucuHatası& yeniHata) {
      açılış.mesaj += QStringLiteral("\n\n") + yeniHata.metin();
      return açılış;
    }
  } catch (const MotorHatası& hata) {
    açılış.mesaj = QStringLiteral("Okuyucu verisi açılamadı: ") + hata.açıklama();
    return açılış;
  }
  // No backup is taken of a read-only store or of a fresh store made after damage, so the backups
  // keep the last sound data.
  if (!açılış.depo->SaltOkunur() && açılış.kenaraAlınan.isEmpty())
    GünlükYedekAl(*açılış.depo, şimdi.date());
  return açılış;
}

bool YedeğiGeriYükle(DepoAçılışı& açılış, const QString& yedek) {
  if (!açılış.depo) return false;
  const QString yol = açılış.depo->Yol();
  DepoKilidi kilit(yol);
  // Copies the backup to <store>.geri and opens that copy as a store to check it. Only then is the
  // current store closed, the -wal and -shm files of both names are removed and the copy is
  // renamed over the store.
  const QString geçici = yol + QStringLiteral(".geri");
  QFile::remove(geçici);
  if (!QFile::copy(yedek, geçici)) return false;
  QFile::setPermissions(geçici, QFile::ReadOwner | QFile::WriteOwner);
  // The backup is checked before it replaces anything.
  try {
    // Opening the copy runs the quick check and any schema migration; on a throw the copy and its
    // log files are removed and the store is left untouched.
    OkuyucuDeposu sınama(geçici);
  } catch (const std::exception&) {
    for (const char* ek : Ekler) QFile::remove(geçici + QLatin1String(ek));
    return false;
  }
  // The store must be closed before its log files are removed and the file replaced, so no log of
  // the old store is read with the restored file.
  açılış.depo.reset();
  for (const char* ek : {"-wal", "-shm"}) QFile::remove(yol + QLatin1String(ek));
  for (const char* ek : {"-wal", "-shm"}) QFile::remove(geçici + QLatin1String(ek));
  // rename replaces the store in one step; when it fails the old file is reopened below and false
  // is returned.
  const bool yerinde =
      ::rename(QFile::encodeName(geçici).constData(), QFile::encodeName(yol).constData()) == 0;
  try {
    // Reopened whether or not the rename worked; if this throws, açılış.depo stays empty and false
    // is returned.
    açılış.depo = std::make_unique<OkuyucuDeposu>(yol);
  } catch (const std::exception&) {
    return false;
  }
  return yerinde;
}
