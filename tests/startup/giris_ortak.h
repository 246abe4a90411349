#pragma once

// What the start-up tests share: the exact start-up messages, a look at the fatal report, and
// a fixture that runs start-up on a fresh copy of the data files.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QString>
#include <stdexcept>

#include "baglanti.h"
#include "giris_adimlari.h"
#include "kayitci.h"
#include "veri_kopyasi.h"

inline const QString VeritabanıYok =
    "Veritabanı dosyanıza ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";
inline const QString GerekliDosyaYok =
    "Program için gerekli bir dosyaya ulaşılamadığı için program başlayamıyor.\r\n\r\n"
    "Lütfen kontrol edip tekrar deneyin.";
inline const QString RaporBaşı =
    "Aşağıdaki hata nedeniyle program devam edemiyor!\r\n\r\nHata Kodu: ";

inline QByteArray Özet(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256);
}

inline void Yaz(const QString& yol, const QByteArray& içerik) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
    throw std::runtime_error("yazılamadı");
  dosya.write(içerik);
}

inline void YarıyaKes(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.resize(dosya.size() / 2)) throw std::runtime_error("kesilemedi");
}

// The fatal report's code, or -1 when the text is not a fatal report.
inline int RaporKodu(const QString& metin) {
  if (!metin.startsWith(RaporBaşı)) return -1;
  const QString kalan = metin.mid(RaporBaşı.size());
  return kalan.left(kalan.indexOf("\r\n")).toInt();
}

class KlasördenBaşlatma : public ::testing::Test {
 protected:
  void TearDown() override {
    if (KuranÇalışmaAlanı) BağlantıyıKapat(EtkinKimlik());
  }

  // Runs start-up on the folder; the main-window step only notes that it ran.
  bool Başlat() {
    return KlasördenBaşlat(QDir::cleanPath(veri.klasör()),
                           {{}, [this] { pencereGösterildi = true; }});
  }

  VeriKopyası veri;
  Kayıtçı kayıtçı;
  bool pencereGösterildi = false;
};
