#pragma once

// The Besmele above a sura, and the sura's Arabic name and place of revelation for its heading.

#include <QList>
#include <QString>

#include "okuma_icerigi.h"

// Every sura opens with the Besmele but Fatiha, whose first verse it is, and Tevbe.
bool BesmeleİleAçılır(int sure);

// The Besmele in each shown kind as the data gives verse 1:1 (the Arabic without an end sign),
// in the kinds' order; a kind without that text is left out.
QList<GösterilenMetin> BesmeleMetinleri(const QList<MetinTürü>& gösterilenler);

// The sura's Arabic name and place from the open database: left empty by a data file made
// without them.
void SureKünyesiniOku(SureBilgisi& bilgi);

// "İndiği Yer: Medine"; nothing for an unknown place.
QString İndiğiYerYazısı(const QString& yer);

class QTextCursor;
class QTextCharFormat;

// Beside the heading's Turkish name: the Arabic name, isolated so that the line keeps its order.
void ArapçaAdıEkle(QTextCursor& imleç, const SureBilgisi& bilgi, const QTextCharFormat& arapça);

// The Besmele's paragraphs, centred and unnumbered, each kind in its own format and direction.
void BesmeleParagraflarınıEkle(QTextCursor& imleç, const QList<GösterilenMetin>& besmele,
                               const QTextCharFormat& düz, const QTextCharFormat& arapça,
                               double üstBoşluk);

// The Besmele texts of the sura for the reading views: none for Fatiha and Tevbe.
void BesmeleyiEkle(OkumaSuresi& sure, const QList<MetinTürü>& gösterilenler);
