#pragma once

// What a reader types to go somewhere: a verse ("2:255", "Bakara 255", "bakara:255"), a sura
// ("Yasin"), a cüz ("cüz 15", "c 15") or a page ("sayfa 293", "s 293"), in Latin or
// Arabic-Indic digits.

#include <QList>
#include <QString>
#include <optional>

#include "ayet_referansi.h"
#include "mushaf_yerleri.h"
#include "rakamli_sayi.h"

struct GitmeHedefi {
  AyetYeri ayet;               // the verse to go to: a unit's first verse when a unit is named
  std::optional<Birim> birim;  // set when a cüz or a page is named
  int birimNo = 0;
};

// The place, or nothing with a Turkish message in hata naming what was not understood or the
// valid range.
std::optional<GitmeHedefi> GitmeİfadesiniOku(const QString& metin, const QList<SureAdı>& adlar,
                                             const MushafYerleri& yerler, QString& hata);

// The verses of cüz or page numara (as written), or nothing with a Turkish message naming the
// valid range.
std::optional<BirimAralığı> BirimiBul(Birim birim, const QString& numara,
                                      const MushafYerleri& yerler, QString& hata);
