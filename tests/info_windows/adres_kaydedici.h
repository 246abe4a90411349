#pragma once

// Stands in for the desktop's handlers of web and mail addresses: every address the program
// asks the desktop to open is recorded instead of starting a browser or a mail program.

#include <QObject>
#include <QStringList>
#include <QUrl>

class AdresKaydedici : public QObject {
  Q_OBJECT

 public:
  AdresKaydedici();
  ~AdresKaydedici() override;

  QStringList adresler;

 public Q_SLOTS:
  void kaydet(const QUrl& adres);
};
