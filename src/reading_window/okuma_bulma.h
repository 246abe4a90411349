#pragma once

// Finding a phrase in the shown texts of a sura (never in the heading or the verse numbers),
// each kind with its own comparison, and what the find bar says of it.

#include <QList>
#include <QString>

#include "okuma_belgesi.h"

// Document positions of every occurrence, in reading order.  A phrase of blanks finds nothing.
QList<Eşleşme> GösterilenMetinlerdeBul(const OkumaSuresi& sure, const QList<AyetAralığı>& yerler,
                                       const QString& ifade);
// The same in a unit's document, whose verses run through its suras in order.
QList<Eşleşme> GösterilenMetinlerdeBul(const OkunanBirim& birim, const QList<AyetAralığı>& yerler,
                                       const QString& ifade);

// "3 / 17"; "Bulunamadı" without hits; the reason a phrase of blanks is not looked for; nothing
// for an empty phrase.  şimdiki counts from 0.
QString BulmaDurumu(const QString& ifade, int şimdiki, int toplam);

// The next hit after (ileri) or before the current one, going round at the ends; -1 with none.
int SonrakiEşleşme(int şimdiki, int toplam, bool ileri);

// The verses' text, each under its reference ("Bakara 2:255") with every shown text on a line
// of its own, an empty line between verses.  ilk and son index sure.ayetler.
QString KaynaklıMetin(const OkumaSuresi& sure, int ilk, int son);
// The same across a unit's suras: ilk and son count its verses from its first.
QString KaynaklıMetin(const OkunanBirim& birim, int ilk, int son);
