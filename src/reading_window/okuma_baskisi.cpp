#include "okuma_baskisi.h"

#include <QPrinter>
#include <QTextDocument>

#include "okuma_belgesi.h"
#include "sure_baskisi.h"

bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı, bool mushaf) {
  if (yazıcı.docName().isEmpty()) yazıcı.setDocName(SureAdıBaşlığı(sure.bilgi.ad));
  BelgeBiçimi biçim{YazdırmaYazıTipi, BaskıPuntosu(okumaPuntosu), std::nullopt, {}};
  biçim.mushaf = mushaf;
  const OkumaBelgesi belge = OkumaBelgesiKur(sure, biçim);
  QList<BelgeAralığı> ayetler;
  // The Mushaf's verses run on across the lines and the pages.
  for (const AyetAralığı& ayet : belge.ayetler)
    if (!mushaf) ayetler << BelgeAralığı{ayet.başlangıç, ayet.bitiş};
  return SureBelgesiniBas(*belge.belge, ayetler, yazıcı);
}

bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol, bool mushaf) {
  return PdfeYaz(yol,
                 [&](QPrinter& yazıcı) { return SureyiBas(sure, okumaPuntosu, yazıcı, mushaf); });
}
