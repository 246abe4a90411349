#pragma once

// Opening the reader's store as the program starts: under the user's lock, a damaged file is
// set aside under a dated name and a new store starts (the newest daily backup is offered in
// its place), a newer program's file is only read, and a sound one is backed up once a day.

#include <QDateTime>
#include <QStringList>
#include <memory>

#include "okuyucu_deposu.h"

// $XDG_DATA_HOME/Pirimtel/Selvaran/okuyucu.sqlite
QString OkuyucuDeposuYolu();

struct DepoAçılışı {
  std::unique_ptr<OkuyucuDeposu> depo;  // none when no store could be opened or made
  QString mesaj;                        // what the reader must be told; empty when all went well
  QString kenaraAlınan;                 // where a damaged file was set aside
  QString sonYedek;  // after damage: the newest backup, which may replace the new store
};

// Makes the folder (owner-only) when missing.  şimdi names a set-aside file and dates backups.
DepoAçılışı OkuyucuDeposunuAç(const QString& yol,
                              const QDateTime& şimdi = QDateTime::currentDateTime());
// Puts the backup in place of the store açılış holds and opens it; false (and the new store
// kept) when that failed.
bool YedeğiGeriYükle(DepoAçılışı& açılış, const QString& yedek);

// The daily backups beside the store, newest first.
QStringList Yedekler(const QString& yol);
// Copies the store to today's backup when there is none yet and keeps the last seven.
void GünlükYedekAl(const OkuyucuDeposu& depo, const QDate& bugün);
inline constexpr int YedekSayısı = 7;
