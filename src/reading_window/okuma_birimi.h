#pragma once

// What the reading window shows of a cüz or a page as well as a sura: the unit's verses sura
// by sura, and the texts that say where the reader is in it.

#include <QList>
#include <QString>
#include <functional>

#include "gitme_ifadesi.h"
#include "mushaf_yerleri.h"
#include "okuma_icerigi.h"
#include "okuyucu_kayitlari.h"

struct OkunanBirim {
  Birim birim = Birim::Sure;
  int no = 0;
  // Each sura the unit touches, holding only the unit's verses; its facts are the whole sura's.
  QList<OkumaSuresi> sureler;
};

// The unit's suras, each read by sureOku and cut to the unit's verses.  An unknown unit holds
// no suras.
OkunanBirim OkumaBirimiKur(Birim birim, int no, const MushafYerleri& yerler,
                           const std::function<OkumaSuresi(int sure)>& sureOku);
// The same, read from the open database, each sura's grouped verses joined (okuma_gruplari.h).
OkunanBirim BirimiOku(Birim birim, int no, const MushafYerleri& yerler,
                      const QList<MetinTürü>& gösterilenler);

// A sura's heading stands in the unit where the sura begins inside it.
bool SureBaşlıyor(const OkumaSuresi& sure);

// "Cüz 3 - Okuma", "Sayfa 42 - Okuma", "Bakara Suresi - Okuma"; "Okuma" for an empty unit.
QString BirimPencereBaşlığı(const OkunanBirim& birim);
// The heading of a printed cüz or page: "3. Cüz", "42. Sayfa"; a sura prints its own.
QString BirimBaskıBaşlığı(Birim birim, int no);

// "Bakara 2:255 · Cüz 3 · Sayfa 42": the verse and the units it lies in (the sura alone where
// the data has no units).
QString KonumSatırı(const QString& sureAdı, AyetYeri ayet, const MushafYerleri& yerler);

// Where a cüz or a page begins after the start of the unit shown: the verse, and the rule's
// text ("Cüz 3", "Sayfa 42").  A cüz that begins where a page does names both, cüz first.
struct İçSınır {
  AyetYeri ayet;
  QString yazı;
  friend bool operator==(const İçSınır&, const İçSınır&) = default;
};
QList<İçSınır> İçSınırlar(const OkunanBirim& birim, const MushafYerleri& yerler);

// Where a kept place takes the window: the unit it names, with its verse to go to the top.  A
// data file without cüz and pages gives the verse's sura; a verse outside the unit named gives
// way to the unit's first verse.
GitmeHedefi GeriGelinecekYer(const OkumaYeri& yer, const MushafYerleri& yerler);

// Beside a sajda verse's number, on screen and on paper.
inline const QString SecdeİşaretiMetni = QStringLiteral("۩ Secde ayeti");
