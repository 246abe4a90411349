#pragma once

// Opening the result window as the search in all suras does, and reading what it shows.

#include <QLineEdit>
#include <QStringList>
#include <memory>

#include "bul_sonucu_formu.h"

// Opens the found-suras set for the box's phrase, as the search in all suras does.
void SureleriBul(const QLineEdit& anahtarKutusu, bool çeviri1Seçili);

// Opens the found-suras set and shows a new window over it.
std::unique_ptr<BulSonucuFormu> PencereyiAç(QLineEdit& anahtarKutusu, bool çeviri1Seçili);
// The same with a window already made, loaded again as a later search loads it.
void PencereyiAç(BulSonucuFormu& pencere, const QLineEdit& anahtarKutusu, bool çeviri1Seçili);

QStringList ListeMetinleri(const QListWidget* liste);

// The texts of the red bold runs of the verse box, in order.
QStringList KırmızıParçalar(const ZenginMetinKutusu& kutu);

struct Gezinti {
  QStringList bulgular;         // "sura|verse" of every verse the window lists, as it lists them
  QStringList vurgusuzAyetler;  // those shown without any red bold run
};
// Chooses every sura of the window and every verse of each, as a user would.
Gezinti PencereyiGez(BulSonucuFormu& pencere);
