/*
 * Builds the about window. The constructor lays out the frame, icon, four labels, a link and the
 * close button at fixed twip places, then calls Yükle, which fills in the product name, version
 * line and notice. The name and version labels are created empty with width 0 and are sized again
 * in Yükle once their text is set. Only the notice label is wrapped and fitted.
 */
#include "hakkinda_formu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "adresler.h"
#include "baglanti_etiketi.h"
#include "bilgi_duzeni.h"
#include "surum_satiri.h"

HakkındaFormu::HakkındaFormu(QWidget* sahip) : QDialog(sahip) {
  PencereyiKur(this, QStringLiteral("Hakkında"), 5220, 3465);
  // A 4605 by 2385 twip frame at (300, 240), with its panel inset 120 by 210 twips.
  const ÇerçeveVeAltlık kutu = ÇerçeveVeAltlıkKur(this, 300, 240, 4605, 2385, 120, 210, 4365, 2055);
  Çerçeve = kutu.Çerçeve;
  Altlık = kutu.Altlık;
  SimgeKutusu = SimgeKutusuKur(Altlık, QStyle::SP_MessageBoxInformation, 180, 300, 720);
  Etiket = {BilgiEtiketiKur(Altlık, QString(), 1140, 240, 0, 195),
            BilgiEtiketiKur(Altlık, QString(), 1140, 510, 0, 195),
            BilgiEtiketiKur(Altlık, QString(), 1140, 870, 3015, 195),
            BilgiEtiketiKur(Altlık, QStringLiteral("Pirimtel"), 1140, 1350, 765, 195)};
  Boya(Etiket[0], KoyuMavi);
  Boya(Etiket[3], 0x404080);
  // The only link; VurgulamayıKur clears its underline whenever the mouse moves over the bare
  // panel.
  PirimtelEtiketi = BilgiEtiketiKur(Altlık, ÜreticiWebSitesi, 1140, 1620, 1890, 195);
  PirimtelEtiketi->setObjectName(QStringLiteral("PirimtelEtiketi"));
  BağlantıYap(PirimtelEtiketi, ÜreticiWebSitesi);
  VurgulamayıKur(Altlık, {PirimtelEtiketi});
  // Kapat sits at twip row 2820, below the frame, which ends at 2625.
  KapatDüğmesi = KapatDüğmesiKur(this, 3660, 2820, 1245, 345);
  Yükle();
}

void HakkındaFormu::Yükle() {
  // This runs after construction, so the panel drops its design colour for the window's colour.
  AltlığaPencereRenginiVer(Altlık);
  // Title and version line: the labels size themselves to their text.
  Etiket[0]->setText(QStringLiteral(SELVARAN_URUN_ADI));
  Etiket[0]->adjustSize();
  Etiket[1]->setText(
      SürümSatırı(SELVARAN_SURUM_BUYUK, SELVARAN_SURUM_KUCUK, SELVARAN_SURUM_REVIZYON));
  Etiket[1]->adjustSize();
  Etiket[2]->setText(QStringLiteral(SELVARAN_YASAL_NOT));
  // A notice wider than its place takes a second line rather than being cut.
  SarılıSığdır(Etiket[2], Etiket[3]->y() - Etiket[2]->y());
}
