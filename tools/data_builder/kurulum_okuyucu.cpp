/*
 * Turns each failure state of KimlikDosyasınıOku into a DerlemeHatası naming only the file's name.
 * It returns the credentials only when the read succeeded.
 */
#include "kurulum_okuyucu.h"

#include <QFileInfo>

#include "derleme_hatasi.h"

Kimlik KurulumuOku(const QString& yol) {
  const QString ad = QFileInfo(yol).fileName();
  KimlikOkuması okuma = KimlikDosyasınıOku(yol);
  switch (okuma.durum) {
    case KimlikOkuması::Tamam:
      break;
    case KimlikOkuması::Okunamadı:
      throw DerlemeHatası(QStringLiteral("%1: dosya okunamadı").arg(ad));
    case KimlikOkuması::İzinYok:
      throw DerlemeHatası(QStringLiteral("%1: dosyayı okuma izni yok").arg(ad));
    case KimlikOkuması::BiçimHatalı:
      throw DerlemeHatası(QStringLiteral("%1: dosya INI biçiminde değil").arg(ad));
    // eksikAnahtar is the key of [Kimlik] that the read reported as missing.
    case KimlikOkuması::DeğerEksik:
      throw DerlemeHatası(
          QStringLiteral("%1: [Kimlik] %2 değeri eksik").arg(ad, okuma.eksikAnahtar));
  }
  return okuma.kimlik;
}
