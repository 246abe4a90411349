/*
 * Reads and writes the installation's identity settings as an INI file under a Kimlik group. The
 * Anahtarlar table pairs each key with a Kimlik member, so reading and writing walk the same keys
 * in the same order. KimlikDosyasınıOku reports why a read failed, and KimlikOku turns that into
 * one of two engine errors.
 */
#include "kimlik.h"

#include <fcntl.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "motor_hatasi.h"

namespace {

struct Anahtar {
  const char* ad;
  QString Kimlik::*alan;
};

// Each entry is an INI key and the Kimlik member it fills. A key added here is then both read and
// written.
constexpr Anahtar Anahtarlar[] = {
    {"YoneticiAdi", &Kimlik::yöneticiAdı},     {"YoneticiParolasi", &Kimlik::yöneticiParolası},
    {"ProgramHesabi", &Kimlik::programHesabı}, {"ProgramParolasi", &Kimlik::programParolası},
    {"ProgramPID", &Kimlik::programPID},       {"VeritabaniParolasi", &Kimlik::veritabanıParolası},
};

MotorHatası eksik() {
  return MotorHatası(HataNo::DosyaBulunamadı, "Kurulum ayarları dosyası (" +
                                                  QString::fromLatin1(KimlikDosyasıAdı) +
                                                  ") bulunamadı ya da eksik.");
}

MotorHatası okunamıyor() {
  return MotorHatası(HataNo::İzinYok, "Kurulum ayarları dosyası (" +
                                          QString::fromLatin1(KimlikDosyasıAdı) +
                                          ") var, ancak bu kullanıcının onu okuma izni yok.");
}

}  // namespace

KimlikOkuması KimlikDosyasınıOku(const QString& yol) {
  KimlikOkuması okuma;
  const QFileInfo bilgi(yol);
  // A missing path, or a folder at it, is Okunamadı, which is checked before readability.
  if (!bilgi.isFile()) {
    okuma.durum = KimlikOkuması::Okunamadı;
    return okuma;
  }
  if (!bilgi.isReadable()) {
    okuma.durum = KimlikOkuması::İzinYok;
    return okuma;
  }
  // Only a file that exists and is readable gets parsed. A parse failure reports BiçimHatalı.
  QSettings ayarlar(yol, QSettings::IniFormat);
  if (ayarlar.status() != QSettings::NoError) {
    okuma.durum = KimlikOkuması::BiçimHatalı;
    return okuma;
  }
  ayarlar.beginGroup("Kimlik");
  for (const Anahtar& a : Anahtarlar) {
    const QString değer = ayarlar.value(a.ad).toString();
    // A missing key reads as an empty string too. The first such key is named, and the keys after
    // it are not read.
    if (değer.isEmpty()) {
      okuma.durum = KimlikOkuması::DeğerEksik;
      okuma.eksikAnahtar = QString::fromLatin1(a.ad);
      return okuma;
    }
    okuma.kimlik.*a.alan = değer;
  }
  return okuma;
}

Kimlik KimlikOku(const QString& yol) {
  KimlikOkuması okuma = KimlikDosyasınıOku(yol);
  if (okuma.durum == KimlikOkuması::İzinYok) throw okunamıyor();
  // Every failure except missing permission, including a malformed file, is reported to the caller
  // as the missing-file error.
  if (okuma.durum != KimlikOkuması::Tamam) throw eksik();
  return okuma.kimlik;
}

void KimlikYaz(const QString& yol, const Kimlik& kimlik) {
  // Created owner-only before anything is written into it.
  const int fd = ::open(QFile::encodeName(yol).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  if (fd < 0) throw MotorHatası(HataNo::DosyaAçılamadı, "'" + yol + "' yazılamadı.");
  ::close(fd);
  QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
  {
    QSettings ayarlar(yol, QSettings::IniFormat);
    ayarlar.beginGroup("Kimlik");
    for (const Anahtar& a : Anahtarlar) ayarlar.setValue(a.ad, kimlik.*a.alan);
    ayarlar.endGroup();
    ayarlar.sync();
    if (ayarlar.status() != QSettings::NoError)
      throw MotorHatası(HataNo::DosyaAçılamadı, "'" + yol + "' yazılamadı.");
  }
  // The mode is set again after the settings are written, so the file ends owner-only however
  // QSettings stored it.
  QFile::setPermissions(yol, QFile::ReadOwner | QFile::WriteOwner);
}
