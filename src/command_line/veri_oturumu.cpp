/*
 * Opens the data for one piece of work and closes it afterwards, turning an engine or standard
 * exception into a message and exit code 2.
 */
#include "veri_oturumu.h"

#include <QFileInfo>
#include <QTextStream>
#include <optional>

#include "baglanti.h"
#include "cikis_kodlari.h"
#include "kimlik.h"
#include "motor.h"

namespace {

void Bildir(QTextStream& err, int kod, const QString& açıklama) {
  err << QStringLiteral("Veritabanı kullanılamıyor: ") << açıklama
      << QStringLiteral(" (Hata Kodu: ") << kod << QStringLiteral(")\n");
}

}  // namespace

int VeriyleÇalış(const QString& programKlasörü, QTextStream& err, const std::function<int()>& iş) {
  // All three files are checked before logging on, so a missing one is reported by name without
  // touching the engine.
  for (const char* ad : {"Zedoz.mde", "Zedoz", KimlikDosyasıAdı}) {
    if (!QFileInfo::exists(programKlasörü + QString::fromUtf8(ad))) {
      err << QStringLiteral("Veri dosyası bulunamadı: ") << programKlasörü << ad << u'\n';
      err.flush();
      return ÇıkışKullanılamaz;
    }
  }
  // Stays 2 when an exception cuts the work short.
  int sonuç = ÇıkışKullanılamaz;
  // Set only once the identity has been read; a failure in KimlikOku leaves nothing to close.
  std::optional<Kimlik> kimlik;
  try {
    kimlik = KimlikOku(programKlasörü + QString::fromUtf8(KimlikDosyasıAdı));
    // The file never changes: the terminal reads it beside the user's open window.
    BağlantıyıAç(programKlasörü, *kimlik, false);
    sonuç = iş();
  } catch (const MotorHatası& h) {
    Bildir(err, h.numara(), h.açıklama());
  } catch (const std::exception& h) {
    Bildir(err, 0, QString::fromUtf8(h.what()));
  }
  // Logging off undoes whatever part of logging on took place.
  if (kimlik) BağlantıyıKapat(*kimlik);
  err.flush();
  return sonuç;
}
