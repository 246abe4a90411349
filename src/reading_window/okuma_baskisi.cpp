#include "okuma_baskisi.h"

#include <QPrinter>
#include <QTextDocument>

#include "okuma_belgesi.h"
#include "sure_baskisi.h"

bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı) {
  return BirimiBas({Birim::Sure, sure.bilgi.no, {sure}}, nullptr, okumaPuntosu, yazıcı);
}

bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol) {
  return PdfeYaz(yol, [&](QPrinter& yazıcı) { return SureyiBas(sure, okumaPuntosu, yazıcı); });
}

QString BirimBelgeAdı(const OkunanBirim& birim) {
  if (birim.birim != Birim::Sure) return BirimBaskıBaşlığı(birim.birim, birim.no);
  return birim.sureler.isEmpty() ? QString() : SureAdıBaşlığı(birim.sureler.first().bilgi.ad);
}

bool BirimiBas(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
               QPrinter& yazıcı) {
  if (yazıcı.docName().isEmpty()) yazıcı.setDocName(BirimBelgeAdı(birim));
  BelgeBiçimi biçim{YazdırmaYazıTipi, BaskıPuntosu(okumaPuntosu), std::nullopt};
  biçim.yerler = yerler;
  biçim.birimBaşlığı = true;
  const OkumaBelgesi belge = OkumaBelgesiKur(birim, biçim);
  QList<BelgeAralığı> ayetler;
  for (const AyetAralığı& ayet : belge.ayetler) {
    // A sura's heading inside the unit stays on the page of its first verse.
    const bool başlıklı = ayet.no == 1 && !ayetler.isEmpty();
    ayetler << BelgeAralığı{başlıklı ? ayetler.last().bitiş + 1 : ayet.başlangıç, ayet.bitiş};
  }
  return SureBelgesiniBas(*belge.belge, ayetler, yazıcı);
}

bool BirimiPdfeYaz(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
                   const QString& yol) {
  return PdfeYaz(yol,
                 [&](QPrinter& yazıcı) { return BirimiBas(birim, yerler, okumaPuntosu, yazıcı); });
}
