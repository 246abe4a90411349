/*
 * Builds the verse boxes' context menu as an AyetMenüsü attached to SağMenü. It is given callbacks
 * that run at use: the target box is whichever verse box had focus last, and the heading is built
 * from the current sura's text and its two order captions. Both verse boxes are then bound to it.
 */
#include <QLabel>
#include <QListWidget>
#include <QMenu>

#include "ana_form.h"
#include "ayet_menusu.h"
#include "sure_basligi.h"
#include "zengin_metin_kutusu.h"

void AnaForm::SağMenüyüKur() {
  auto* menü = new AyetMenüsü(
      SağMenü, {.hedefKutu = [this] { return AyetMetniKutusu[EtkinMetinKutusu]; },
                .sureBaşlığı =
                    [this] {
                      // With no current sura, SureBaşlığı gets an empty name.
                      const QListWidgetItem* sure = SureListesi->currentItem();
                      return SureBaşlığı(sure ? sure->text() : QString(), İnişSırasıEtiketi->text(),
                                         KurandakiSırasıEtiketi->text());
                    },
                .yazdırKutusu = YazdırKutusu,
                .wordeYapıştırYazısı = QStringLiteral("&Word'e Yapıştır"),
                .ayarlarÖğesi = AyarlarMenüsü1});
  for (ZenginMetinKutusu* kutu : AyetMetniKutusu) menü->Bağla(kutu);
}
