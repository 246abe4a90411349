#include "motor.h"

#include <QFileInfo>
#include <QUrl>

#include "parola.h"
#include "sqlite_tutamagi.h"

namespace {

MotorHatası grupAçılamadı(const QString& ayrıntı = {}) {
  return MotorHatası(HataNo::ÇalışmaGrubuAçılamadı,
                     "Çalışma grubu bilgi dosyası eksik, bozuk ya da başka bir kullanıcı "
                     "tarafından özel olarak açılmış.",
                     ayrıntı);
}

std::unique_ptr<SqliteBağlantısı> grubuAç(const QString& yol) {
  if (!QFileInfo(yol).isFile()) throw grupAçılamadı();
  auto grup = std::make_unique<SqliteBağlantısı>(yol, SQLITE_OPEN_READWRITE, 0, QString());
  sqlite3_busy_timeout(grup->tutamak(), 2000);
  grup->çalıştır("PRAGMA synchronous=NORMAL");
  return grup;
}

// On a full disk the engine cannot read the workgroup the usual way either (its log's index is a
// file it must make or grow): it is then read as it lies, without the log, and never written.
std::unique_ptr<SqliteBağlantısı> grubuOkumakİçinAç(const QString& yol) {
  QUrl adres = QUrl::fromLocalFile(QFileInfo(yol).absoluteFilePath());
  adres.setQuery(QStringLiteral("mode=ro&immutable=1"));
  return std::make_unique<SqliteBağlantısı>(adres.toString(QUrl::FullyEncoded),
                                            SQLITE_OPEN_URI | SQLITE_OPEN_READONLY,
                                            HataNo::DosyaAçılamadı, "Dosya açılamadı.");
}

QString parolaÖzetiOku(const SqliteBağlantısı& grup, const QString& kullanıcı) {
  auto deyim = grup.hazırla("SELECT ParolaOzeti FROM Hesaplar WHERE Ad = ?");
  deyim.bağla(1, kullanıcı);
  return deyim.adım() ? deyim.metin(0) : QString();
}

}  // namespace

bool HasarMı(const MotorHatası& hata) {
  const int n = hata.numara();
  return n != HataNo::DosyaKullanımda && n != HataNo::DiskDolu && n != HataNo::DiskGirdiÇıktı;
}

VeriMotoru& Motor() {
  static VeriMotoru motor;
  return motor;
}

std::unique_ptr<ÇalışmaAlanı> VeriMotoru::CreateWorkspace(const QString&, const QString& kullanıcı,
                                                          const QString& parola, int) const {
  std::unique_ptr<SqliteBağlantısı> grup;
  QString özet;
  bool yalnızOkunur = false;
  try {
    try {
      grup = grubuAç(sistemVeritabanı_);
      özet = parolaÖzetiOku(*grup, kullanıcı);
    } catch (const MotorHatası& hata) {
      if (hata.numara() != HataNo::DiskDolu) throw;
      grup.reset();
      try {
        grup = grubuOkumakİçinAç(sistemVeritabanı_);
        özet = parolaÖzetiOku(*grup, kullanıcı);
      } catch (const MotorHatası&) {
        throw hata;
      }
      yalnızOkunur = true;
    }
  } catch (const MotorHatası& hata) {
    // A file another process is writing is waited for, then reported as busy; a full or failing
    // disk is reported as it is: none of them is damage.
    if (!HasarMı(hata)) throw;
    throw grupAçılamadı(hata.ayrıntı());
  }
  if (!ParolaDoğruMu(özet, parola))
    throw MotorHatası(HataNo::GeçersizHesap, "Geçerli bir hesap adı ya da parola değil.");
  return std::make_unique<ÇalışmaAlanı>(sistemVeritabanı_, kullanıcı, std::move(grup),
                                        yalnızOkunur);
}

ÇalışmaAlanı::ÇalışmaAlanı(QString çalışmaGrubu, QString kullanıcı,
                           std::unique_ptr<SqliteBağlantısı> grup, bool yalnızOkunur)
    : yalnızOkunur_(yalnızOkunur),
      grup_(std::move(grup)),
      çalışmaGrubu_(std::move(çalışmaGrubu)),
      kullanıcı_(std::move(kullanıcı)),
      hesaplar_(*this) {}

ÇalışmaAlanı::~ÇalışmaAlanı() = default;

SqliteBağlantısı& ÇalışmaAlanı::grup() const {
  if (!açık_ || !grup_) throw MotorHatası(3420, "Nesne geçersiz ya da artık tanımlı değil.");
  return *grup_;
}

void ÇalışmaAlanı::Close() {
  for (auto& veritabanı : veritabanları_) veritabanı->Close();
  grup_.reset();
  açık_ = false;
}
