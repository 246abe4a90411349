#pragma once

// What the reading window shows of a sura, before any layout: its facts, and each verse with
// its number and the texts of the chosen kinds, in the kinds' order.

#include <QList>
#include <QMap>
#include <QString>

#include "metin_turleri.h"

struct SureBilgisi {
  int no = 0;  // position in the Quran
  QString ad;
  int iniş = 0;  // order of revelation
  int ayetSayısı = 0;
  QString arapçaAd;   // empty when the data file lacks it
  QString indiğiYer;  // "Mekke" or "Medine"; empty when the data file lacks it
};

struct GösterilenMetin {
  MetinTürü tür;
  QString metin;
  int grupİlki = 0;  // the text of verses grupİlki to this one, shown once; 0: this verse's own
};

struct OkumaAyeti {
  int no;
  QList<GösterilenMetin> metinler;  // the shown kinds that have a text for this verse
  QList<MetinTürü> gruptakiler;     // kinds whose text stands with the group, on a later verse
};

struct EksikMetin {
  MetinTürü tür;
  int ayetSayısı;  // verses of the sura without this kind's text
};

struct OkumaSuresi {
  SureBilgisi bilgi;
  QList<OkumaAyeti> ayetler;       // in verse order
  QList<EksikMetin> eksikler;      // shown kinds some verse lacks
  QList<GösterilenMetin> besmele;  // above the first verse, in the kinds' order; may be none
  QList<int> sayfaBaşları;         // verses opening a page of the Mushaf, for the Mushaf view
};

// The sura's verses from the texts of each shown kind (verse number to text): a verse stands
// when any kind has its text, and a kind missing from a verse is counted, not shown.
OkumaSuresi OkumaSuresiKur(const SureBilgisi& bilgi, const QList<MetinTürü>& gösterilenler,
                           const QMap<MetinTürü, QMap<int, QString>>& metinler);

// The same, read from the open database.  A sura it does not hold gives no verses (and no name).
OkumaSuresi SureyiOku(int sure, const QList<MetinTürü>& gösterilenler);

// "Bakara Suresi"
QString SureAdıBaşlığı(const QString& ad);
// "Bakara 2:255"
QString AyetKaynağı(const SureBilgisi& bilgi, int ayet);
