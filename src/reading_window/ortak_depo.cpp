/*
 * Holds one static record of the store's path, whether opening was tried, and its result. The
 * first call of OrtakOkuyucuDeposu opens the store, and later calls return that result.
 */
#include "ortak_depo.h"

#include <QFileInfo>

#include "depo_acilisi.h"
#include "mesaj_kutusu.h"

namespace {

struct Ortak {
  QString yol;
  bool açıldı = false;
  DepoAçılışı açılış;
};

Ortak& ortak() {
  static Ortak o;
  return o;
}

}  // namespace

OkuyucuDeposu* OrtakOkuyucuDeposu() {
  Ortak& o = ortak();
  if (o.açıldı) return o.açılış.depo.get();
  // Set before opening, so a failed open is never retried and its message is shown only once.
  o.açıldı = true;
  o.açılış = OkuyucuDeposunuAç(o.yol.isEmpty() ? OkuyucuDeposuYolu() : o.yol);
  if (o.açılış.mesaj.isEmpty()) return o.açılış.depo.get();
  // The backup is offered only when one exists and a store did open.
  if (!o.açılış.sonYedek.isEmpty() && o.açılış.depo) {
    const QString soru =
        o.açılış.mesaj +
        QStringLiteral("\n\nSon yedek (%1) yeni okuyucu verisinin yerine yüklensin mi?")
            .arg(QFileInfo(o.açılış.sonYedek).fileName());
    if (MesajKutusuGöster(MesajSimgesi::Soru, soru, MesajDüğmeleri::EvetHayır) ==
            MesajYanıtı::Evet &&
        !YedeğiGeriYükle(o.açılış, o.açılış.sonYedek))
      MesajKutusuGöster(
          MesajSimgesi::Kritik,
          QStringLiteral("Yedek yüklenemedi; yeni okuyucu verisiyle devam ediliyor."));
  } else {
    MesajKutusuGöster(o.açılış.depo ? MesajSimgesi::Bilgi : MesajSimgesi::Kritik, o.açılış.mesaj);
  }
  return o.açılış.depo.get();
}

void OrtakDepoYolunuDeğiştir(const QString& yol) {
  ortak() = {};
  ortak().yol = yol;
}
