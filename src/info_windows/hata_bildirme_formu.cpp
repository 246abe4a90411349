/*
 * Builds the whole error-report dialog in its constructor. It makes the window, a framed panel and
 * a warning icon, then two text lines: an underlined, coloured heading and a wrapped request. Next
 * come two link lines made by the helper below, hover highlighting over both links, and a close
 * button. Every position and size is in the units the layout helpers take, and the panel takes the
 * window colour as the last step.
 */
#include "hata_bildirme_formu.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

#include "adresler.h"
#include "baglanti_etiketi.h"
#include "bilgi_duzeni.h"

namespace {

// Makes one link line at the shared left edge 1290 with height 225. The object name tells the two
// links apart, and BağlantıYap ties a click on the label to the given address.
QLabel* BağlantıKur(QWidget* altlık, const char* ad, const QString& metin, int üst, int genişlik,
                    const QString& adres) {
  QLabel* etiket = BilgiEtiketiKur(altlık, metin, 1290, üst, genişlik, 225);
  etiket->setObjectName(QString::fromUtf8(ad));
  BağlantıYap(etiket, adres);
  return etiket;
}

}  // namespace

HataBildirmeFormu::HataBildirmeFormu(QWidget* sahip) : QDialog(sahip) {
  PencereyiKur(this, QStringLiteral("Hata Bildirme"), 5340, 3555);
  const ÇerçeveVeAltlık kutu = ÇerçeveVeAltlıkKur(this, 300, 300, 4725, 2415, 120, 210, 4485, 2085);
  Çerçeve = kutu.Çerçeve;
  Altlık = kutu.Altlık;
  SimgeKutusu = SimgeKutusuKur(Altlık, QStyle::SP_MessageBoxWarning, 300, 270, 480);

  QLabel* başlık =
      BilgiEtiketiKur(Altlık, QStringLiteral("Hataları Bildirin!"), 1290, 270, 1080, 195);
  QFont altıÇizili = başlık->font();
  altıÇizili.setUnderline(true);
  başlık->setFont(altıÇizili);
  Boya(başlık, 0x40C0);
  QLabel* rica = BilgiEtiketiKur(Altlık, QString(), 1290, 540, 3015, 615);
  rica->setText(
      QStringLiteral("Lütfen, programda gördüğünüz hataları aşağıdaki "
                     "yollardan biri ile bize iletiniz.\n"
                     "İlginiz için şimdiden teşekkürler..."));
  // The request is wrapped against the height it was laid out with.
  SarılıSığdır(rica, rica->height());
  Etiket = {başlık, rica};

  WebEtiketi = BağlantıKur(Altlık, "WebEtiketi", QStringLiteral("Mesaj Gönder"), 1380, 990,
                           MesajSayfasıAdresi());
  EPostaEtiketi = BağlantıKur(Altlık, "EPostaEtiketi", QStringLiteral("E-Posta Gönder"), 1680, 1125,
                              EPostaAdresi());
  // The label itself shows only "E-Posta Gönder", so the tooltip shows the maker's address as
  // text.
  EPostaEtiketi->setToolTip(ÜreticiEPostaAdresi);
  VurgulamayıKur(Altlık, {WebEtiketi, EPostaEtiketi});
  KapatDüğmesi = KapatDüğmesiKur(this, 3780, 2910, 1245, 345);
  // Loading: the panel takes the window's background colour.
  AltlığaPencereRenginiVer(Altlık);
}
