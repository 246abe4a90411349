#include "anahtar_sozcuk.h"

#include "mesaj_kutusu.h"

void KısaİfadeUyarısı() {
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Bilgi, KısaİfadeMesajı);
}
