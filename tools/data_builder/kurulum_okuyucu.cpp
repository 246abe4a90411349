#include "kurulum_okuyucu.h"

#include <QFileInfo>
#include <QSettings>

#include "derleme_hatasi.h"

Kimlik KurulumuOku(const QString& yol) {
  const QString ad = QFileInfo(yol).fileName();
  if (!QFileInfo(yol).isReadable())
    throw DerlemeHatası(QStringLiteral("%1: dosya okunamadı").arg(ad));
  QSettings ayarlar(yol, QSettings::IniFormat);
  if (ayarlar.status() != QSettings::NoError)
    throw DerlemeHatası(QStringLiteral("%1: dosya INI biçiminde değil").arg(ad));
  ayarlar.beginGroup(QStringLiteral("Kimlik"));
  const auto değer = [&](const char* anahtar) {
    const QString metin = ayarlar.value(QLatin1StringView(anahtar)).toString();
    if (metin.isEmpty())
      throw DerlemeHatası(QStringLiteral("%1: [Kimlik] %2 değeri eksik").arg(ad, anahtar));
    return metin;
  };
  return Kimlik{değer("YoneticiAdi"),     değer("YoneticiParolasi"), değer("ProgramHesabi"),
                değer("ProgramParolasi"), değer("ProgramPID"),       değer("VeritabaniParolasi")};
}
