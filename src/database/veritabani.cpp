#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QFileInfo>
#include <QUrl>

#include "arapca_islevi.h"
#include "desen_islevi.h"
#include "dosya_yerleri.h"
#include "motor.h"
#include "parola.h"
#include "sqlite_tutamagi.h"

struct Veritabanı::Durum {
  int kilit = -1;  // the file, locked for the life of an exclusive opening
  std::unique_ptr<SqliteBağlantısı> bağlantı;
  ~Durum() {
    bağlantı.reset();
    if (kilit >= 0) ::close(kilit);
  }
};

namespace {

QString bağlantıParolası(const QString& connect) {
  for (const QString& parça : connect.split(';')) {
    const auto eşittir = parça.indexOf('=');
    if (eşittir > 0 && parça.left(eşittir).trimmed().compare("PWD", Qt::CaseInsensitive) == 0)
      return parça.mid(eşittir + 1);
  }
  return {};
}

// The lock is taken on a file of the user's own, so the opening is exclusive for each user: a
// second process of the same user cannot open the file, another user can.  Without a folder of
// the user's, the data file itself is locked, for everyone.
int özelKilitAl(const QString& yol) {
  const QString kilit = ÖzelKilitDosyası(yol);
  int fd = kilit.isEmpty() ? -1 : KilitDosyasıAç(kilit);
  if (fd < 0) fd = ::open(QFile::encodeName(yol).constData(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
  if (fd < 0) throw MotorHatası(HataNo::DosyaAçılamadı, "'" + yol + "' dosyası açılamadı.");
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    ::close(fd);
    throw MotorHatası(HataNo::DosyaKullanımda,
                      "Dosya başka bir kullanıcı tarafından kullanılıyor.");
  }
  return fd;
}

// The database password's hash lives in the file; reading it also proves the file is ours.
QString parolaÖzeti(const SqliteBağlantısı& bağlantı) {
  try {
    auto deyim = bağlantı.hazırla("SELECT Ozet FROM VeritabaniParolasi");
    if (deyim.adım()) return deyim.metin(0);
  } catch (const MotorHatası&) {
  }
  throw MotorHatası(HataNo::TanınmayanBiçim, "Tanınmayan veritabanı biçimi.");
}

}  // namespace

Veritabanı& ÇalışmaAlanı::OpenDatabase(const QString& yol, bool özel, bool saltOkunur,
                                       const QString& connect) {
  grup();  // a closed workspace opens nothing
  const QFileInfo bilgi(yol);
  if (!bilgi.exists())
    throw MotorHatası(HataNo::DosyaBulunamadı, "'" + yol + "' dosyası bulunamadı.");
  if (!bilgi.isFile()) throw YanlışTürHatası(yol);

  auto durum = std::make_unique<Veritabanı::Durum>();
  if (özel) durum->kilit = özelKilitAl(yol);
  QUrl adres = QUrl::fromLocalFile(bilgi.absoluteFilePath());
  // immutable: the file is never written, and the lock above keeps others away.
  adres.setQuery(saltOkunur ? "mode=ro&immutable=1" : "mode=rw");
  // One thread at a time uses a connection (it is opened on another thread at start-up and
  // handed over whole), so SQLite need not lock it at every call: a search reads each field of
  // every row through a call of its own.
  const int bayraklar = SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX |
                        (saltOkunur ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE);
  durum->bağlantı = std::make_unique<SqliteBağlantısı>(
      adres.toString(QUrl::FullyEncoded), bayraklar, HataNo::DosyaAçılamadı, "Dosya açılamadı.");
  if (!ParolaDoğruMu(parolaÖzeti(*durum->bağlantı), bağlantıParolası(connect)))
    throw MotorHatası(HataNo::GeçersizParola, "Geçerli bir parola değil.");
  // A search reads the whole file, which is larger than SQLite's default page cache: mapped, it
  // is read from memory instead of page by page through system calls at every search.
  if (saltOkunur) durum->bağlantı->çalıştır("PRAGMA mmap_size=268435456");
  DesenİşleviniKaydet(durum->bağlantı->tutamak());
  ArapçaİşleviniKaydet(durum->bağlantı->tutamak());

  veritabanları_.push_back(std::unique_ptr<Veritabanı>(new Veritabanı(yol, std::move(durum))));
  return *veritabanları_.back();
}

Veritabanı::Veritabanı(QString yol, std::unique_ptr<Durum> durum)
    : yol_(std::move(yol)), durum_(std::move(durum)) {}

Veritabanı::~Veritabanı() = default;

void Veritabanı::Close() { durum_.reset(); }

bool Veritabanı::açıkMı() const { return durum_ != nullptr; }

std::unique_ptr<KayıtKümesi> Veritabanı::OpenRecordset(const QString& sorgu) {
  if (!durum_) throw MotorHatası(3420, "Nesne geçersiz ya da artık tanımlı değil.");
  auto deyim = durum_->bağlantı->hazırla(sorgu);
  QStringList alanlar;
  for (int i = 0; i < deyim.sütunSayısı(); ++i) alanlar << deyim.sütunAdı(i);
  KayıtVerisi veri;
  while (deyim.adım()) {
    for (int i = 0; i < alanlar.size(); ++i) veri.alanEkle(deyim.baytlar(i));
    ++veri.satırSayısı;
  }
  return std::make_unique<KayıtKümesi>(std::move(alanlar), std::move(veri));
}
