/*
 * Writes the reader's place into the shared reader store, when one exists, with its unit number
 * looked up once.
 */
#include "kalinan_yer.h"

#include "mushaf_yerleri.h"
#include "okuyucu_deposu.h"
#include "ortak_depo.h"

void KalınanYeriKoy(Birim birim, AyetYeri ayet) {
  static const MushafYerleri yerler = MushafYerleriniOku();
  if (OkuyucuDeposu* depo = OrtakOkuyucuDeposu())
    depo->YeriYaz({birim, yerler.BirimNo(birim, ayet), ayet.sure, ayet.ayet});
}
