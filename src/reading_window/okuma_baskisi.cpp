#include "okuma_baskisi.h"

#include <QPrinter>
#include <QTextDocument>

#include "okuma_belgesi.h"
#include "sure_baskisi.h"

bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı, bool mushaf) {
  return BirimiBas({Birim::Sure, sure.bilgi.no, {sure}}, nullptr, okumaPuntosu, yazıcı, mushaf);
}

bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol, bool mushaf) {
  return PdfeYaz(yol,
                 [&](QPrinter& yazıcı) { return SureyiBas(sure, okumaPuntosu, yazıcı, mushaf); });
}

QString BirimBelgeAdı(const OkunanBirim& birim) {
  if (birim.birim != Birim::Sure) return BirimBaskıBaşlığı(birim.birim, birim.no);
  return birim.sureler.isEmpty() ? QString() : SureAdıBaşlığı(birim.sureler.first().bilgi.ad);
}

bool BirimiBas(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
               QPrinter& yazıcı, bool mushaf) {
  if (yazıcı.docName().isEmpty()) yazıcı.setDocName(BirimBelgeAdı(birim));
  BelgeBiçimi biçim{YazdırmaYazıTipi, BaskıPuntosu(okumaPuntosu), std::nullopt};
  biçim.yerler = yerler;
  biçim.birimBaşlığı = true;
  biçim.mushaf = mushaf;
  const OkumaBelgesi belge = OkumaBelgesiKur(birim, biçim);
  QList<BelgeAralığı> ayetler;
  // The Mushaf's verses run on across the lines and the pages.
  for (int i = 0; i < belge.ayetler.size() && !mushaf; ++i) {
    const AyetAralığı& ayet = belge.ayetler[i];
    // A group's verses stand in the paragraphs of the verse that carries it.
    if (i > 0 && ayet.başlangıç == belge.ayetler[i - 1].başlangıç) continue;
    // A sura's heading inside the unit stays on the page of its first verse.
    const bool başlıklı = ayet.no == 1 && !ayetler.isEmpty();
    ayetler << BelgeAralığı{başlıklı ? ayetler.last().bitiş + 1 : ayet.başlangıç, ayet.bitiş};
  }
  return SureBelgesiniBas(*belge.belge, ayetler, yazıcı);
}

bool BirimiPdfeYaz(const OkunanBirim& birim, const MushafYerleri* yerler, double okumaPuntosu,
                   const QString& yol, bool mushaf) {
  return PdfeYaz(yol, [&](QPrinter& yazıcı) {
    return BirimiBas(birim, yerler, okumaPuntosu, yazıcı, mushaf);
  });
}
