#include "okuma_baskisi.h"

#include <QPrinter>
#include <QTextDocument>

#include "okuma_belgesi.h"
#include "sure_baskisi.h"

bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı) {
  if (yazıcı.docName().isEmpty()) yazıcı.setDocName(SureAdıBaşlığı(sure.bilgi.ad));
  const OkumaBelgesi belge =
      OkumaBelgesiKur(sure, {YazdırmaYazıTipi, BaskıPuntosu(okumaPuntosu), std::nullopt});
  QList<BelgeAralığı> ayetler;
  for (const AyetAralığı& ayet : belge.ayetler) ayetler << BelgeAralığı{ayet.başlangıç, ayet.bitiş};
  return SureBelgesiniBas(*belge.belge, ayetler, yazıcı);
}

bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol) {
  return PdfeYaz(yol, [&](QPrinter& yazıcı) { return SureyiBas(sure, okumaPuntosu, yazıcı); });
}
