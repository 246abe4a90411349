/*
 * Checks a keyword phrase before any search: a phrase that is too short, or one that
 * AramaİfadesiSorunu objects to, is rejected with a centred information box.
 */
#include "anahtar_sozcuk.h"

#include "arapca_sorgular.h"
#include "mesaj_kutusu.h"

void KısaİfadeUyarısı() {
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Bilgi, KısaİfadeMesajı);
}

bool İfadeAranabilirMi(const QString& ifade) {
  if (!AranabilirMi(ifade)) {
    KısaİfadeUyarısı();
    return false;
  }
  const std::optional<QString> sorun = AramaİfadesiSorunu(ifade);
  if (!sorun) return true;
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Bilgi, *sorun);
  return false;
}
