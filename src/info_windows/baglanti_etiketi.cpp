#include "baglanti_etiketi.h"

#include <QLabel>

#include "adresler.h"
#include "bilgi_duzeni.h"
#include "olay_baglama.h"

void BağlantıYap(QLabel* etiket, const QString& adres) {
  // The stored pointing-hand image, hot spot on the fingertip, is the platform's hand here.
  etiket->setCursor(Qt::PointingHandCursor);
  Boya(etiket, KoyuMavi);
  TıklamayaBağla(etiket, [adres] { AdresiAç(adres); });
}

bool AltıÇiziliMi(const QLabel* etiket) { return etiket->font().underline(); }

void AltÇizgiVer(QLabel* etiket, bool altıÇizili) {
  // Repeated movement must not redraw the label again and again.
  if (AltıÇiziliMi(etiket) == altıÇizili) return;
  QFont yazıTipi = etiket->font();
  yazıTipi.setUnderline(altıÇizili);
  etiket->setFont(yazıTipi);
}

void BağlantıyıVurgula(const QList<QLabel*>& bağlantılar, QLabel* üstündeki) {
  for (QLabel* bağlantı : bağlantılar)
    if (bağlantı != üstündeki) AltÇizgiVer(bağlantı, false);
  if (üstündeki) AltÇizgiVer(üstündeki, true);
}

void VurgulamayıKur(QWidget* altlık, const QList<QLabel*>& bağlantılar) {
  for (QLabel* bağlantı : bağlantılar)
    FareHareketineBağla(bağlantı, [bağlantılar, bağlantı](const QMouseEvent&) {
      BağlantıyıVurgula(bağlantılar, bağlantı);
    });
  FareHareketineBağla(
      altlık, [bağlantılar](const QMouseEvent&) { BağlantıyıVurgula(bağlantılar, nullptr); });
}
