#pragma once

// What the connection tests ask of the engine's files: a file's digest, a workgroup's accounts,
// and the number of the engine error a piece of work ends with.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QStringList>
#include <functional>

#include "kimlik.h"
#include "motor.h"
#include "motor_hatasi.h"

inline QByteArray DosyaÖzeti(const QString& yol) {
  QFile dosya(yol);
  EXPECT_TRUE(dosya.open(QIODevice::ReadOnly)) << yol.toStdString();
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256);
}

inline QStringList HesapAdları(const QString& çalışmaGrubu, const Kimlik& kimlik) {
  Motor().SetSystemDB(çalışmaGrubu);
  auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  return alan->Users().Adlar();
}

// 0 when the work ends without an engine error.
inline int HataNumarası(const std::function<void()>& iş) {
  try {
    iş();
  } catch (const MotorHatası& hata) {
    return hata.numara();
  }
  return 0;
}
