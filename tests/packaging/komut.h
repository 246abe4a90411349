#pragma once

// Runs an outside command to its end, as the package tests need dpkg-deb, the validators and the
// program itself.

#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

struct KomutSonucu {
  int kod = -1;  // -1: did not start or did not end normally
  QString çıktı;
  QString hata;
};

KomutSonucu Çalıştır(const QString& program, const QStringList& argümanlar,
                     const QProcessEnvironment& ortam = QProcessEnvironment::systemEnvironment());
