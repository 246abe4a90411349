/*
 * Builds the verse box's context menu: an AyetMenüsü fills sağMenü_ and is bound to the verse box.
 * It gets the target box and the sura heading through callbacks, and a hidden rich text box for
 * printing.
 */
#include <QLabel>
#include <QMenu>

#include "ayet_menusu.h"
#include "bul_sonucu_formu.h"
#include "sure_basligi.h"
#include "zengin_metin_kutusu.h"

void BulSonucuFormu::SağMenüyüKur() {
  sağMenü_ = new QMenu(QStringLiteral("Sağ Menü"), this);
  // Formats and prints the document only; never shown.
  auto* yazdırKutusu = new ZenginMetinKutusu(this);
  yazdırKutusu->setObjectName(QStringLiteral("YazdırKutusu"));
  yazdırKutusu->setFocusPolicy(Qt::NoFocus);
  yazdırKutusu->hide();
  auto* menü = new AyetMenüsü(
      sağMenü_, {.hedefKutu = [this] { return d_.AyetMetniKutusu; },
                 .sureBaşlığı =
                     [this] {
                       // This runs whenever the menu calls it, so the heading carries the labels'
                       // text at that moment, not at build time.
                       return SureBaşlığı(d_.SureAdıEtiketi->text(), d_.İnişSırasıEtiketi->text(),
                                          d_.KurandakiSırasıEtiketi->text());
                     },
                 .yazdırKutusu = yazdırKutusu,
                 .wordeYapıştırYazısı = QStringLiteral("Word'e Yapıştır")});
  menü->Bağla(d_.AyetMetniKutusu);
}
