/*
 * Keeps the message as a QString beside the std::string copy that runtime_error holds.
 */
#include "derleme_hatasi.h"

DerlemeHatası::DerlemeHatası(const QString& mesaj)
    : std::runtime_error(mesaj.toStdString()), mesaj_(mesaj) {}

void SatırHatası(const QString& dosya, int satır, const QString& açıklama) {
  throw DerlemeHatası(QStringLiteral("%1:%2: %3").arg(dosya).arg(satır).arg(açıklama));
}
