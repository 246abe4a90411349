#pragma once

// Verses a translation renders together: it gives the same text to each verse of the group
// (Diyanet's translation does so 570 times, 26:124-135 the longest).  The reading views show
// such a text once, after the group's last verse, under the group's numbers.

#include <QList>
#include <QMap>
#include <QString>

#include "okuma_belgesi.h"

struct AyetGrubu {
  int ilk;  // verse numbers, ilk < son
  int son;
  bool operator==(const AyetGrubu&) const = default;
};

// Every run of two or more verses numbered one after another with the same text, in order.
QList<AyetGrubu> AyetGrupları(const QMap<int, QString>& metinler);

// "124-135"
QString GrupNumarası(int ilk, int son);
// "Şuara 26:124-135"
QString GrupKaynağı(const SureBilgisi& bilgi, int ilk, int son);

// The sura as the reading views show it: a group's text leaves its other verses and stands on
// the last, marked with the group's first verse; a verse keeps every text of its own.  Only
// the left-to-right kinds (the translations) are grouped.
void GruplarıBirleştir(OkumaSuresi& sure);

// SureyiOku with the groups joined: what the reading window, its pages and copies show.
OkumaSuresi SureyiGruplarıylaOku(int sure, const QList<MetinTürü>& gösterilenler);

// A verse that shows nothing of its own (its texts all stand with its group) has no paragraph:
// it takes the place of the verse that carries its group, so that marking and following it
// mark that paragraph.  The document builder leaves such verses at -1.
void GruptakiAyetleriYerleştir(QList<AyetAralığı>& ayetler);

// The copy of one verse's texts: its own under its reference, each group text under the
// group's reference ("Şuara 26:124-135"); a verse inside a group that ends past the copy
// brings the group's text when it closes the copy.
QStringList AyetinKaynaklıSatırları(const OkumaSuresi& sure, int sıra, bool kopyanınSonu);
