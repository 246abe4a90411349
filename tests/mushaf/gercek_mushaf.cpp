/*
 * Reads the real data's Mushaf places and sura names once, on first use, through a copy of the
 * data opened with its identity file, and both functions return parts of that one cached result.
 */
#include "gercek_mushaf.h"

#include "baglanti.h"
#include "kimlik.h"
#include "veri_kopyasi.h"

namespace {

struct Okunan {
  MushafYerleri yerler;
  QList<SureAdı> adlar;
};

const Okunan& Oku() {
  static const Okunan okunan = [] {
    VeriKopyası kopya;
    BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
    Okunan o{MushafYerleriniOku(), SureAdlarınıOku()};
    BağlantıyıKapat(EtkinKimlik());
    return o;
  }();
  return okunan;
}

}  // namespace

const MushafYerleri& GerçekYerler() { return Oku().yerler; }
const QList<SureAdı>& GerçekSureAdları() { return Oku().adlar; }
