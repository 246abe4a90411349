// The link label control's saved layout: eight entries, always in this order.

#include <QApplication>
#include <QLabel>

#include "adresler.h"
#include "ozellik_torbasi.h"
#include "web_etiketi.h"

// With no parent, the font default is the application font; otherwise it is the container's font.
// Reading and writing share this default, so an unchanged font stays out of the bag.
QFont WebEtiketi::OrtamYazıTipi() const {
  return parentWidget() ? parentWidget()->font() : QApplication::font();
}

void WebEtiketi::ÖzellikleriOku(const ÖzellikTorbası& torba) {
  // Straight into the caption and the fields: loading marks nothing as changed.
  etiket_->setText(torba.Oku("Caption", QString::fromLatin1(VarsayılanBaşlık)).toString());
  QFont yazıTipi = etiket_->font();
  yazıTipi.setUnderline(torba.Oku("FontUnderline", false).toBool());
  etiket_->setFont(yazıTipi);
  // Goes through RengiUygula, so the palette and yazıRengi_ agree after loading.
  RengiUygula(torba.Oku("ForeColor", VarsayılanYazıRengi).toUInt());
  etiket_->setFont(torba.Oku("Font", OrtamYazıTipi()).value<QFont>());
  aktifRenk_ = torba.Oku("AktifRenk", VarsayılanAktifRenk).toUInt();
  pasifRenk_ = torba.Oku("PasifRenk", VarsayılanPasifRenk).toUInt();
  renkDeğiştir_ = torba.Oku("RenkDeğiştir", false).toBool();
  url_ = torba.Oku("Url", ÜreticiWebSitesi).toString();
  // Only the inner label is refitted; the host's resize step then sizes the widget.
  etiket_->adjustSize();
}

// Each entry is written only when it differs from its default, and Yaz drops any earlier entry of
// that name. ForeColor writes yazıRengi_, so a system colour keeps its flag.
void WebEtiketi::ÖzellikleriYaz(ÖzellikTorbası& torba) const {
  torba.Yaz("Caption", Caption(), QString::fromLatin1(VarsayılanBaşlık));
  torba.Yaz("FontUnderline", FontUnderline(), false);
  torba.Yaz("ForeColor", yazıRengi_, VarsayılanYazıRengi);
  torba.Yaz("Font", Font(), OrtamYazıTipi());
  torba.Yaz("AktifRenk", aktifRenk_, VarsayılanAktifRenk);
  torba.Yaz("PasifRenk", pasifRenk_, VarsayılanPasifRenk);
  torba.Yaz("RenkDeğiştir", renkDeğiştir_, false);
  torba.Yaz("Url", url_, ÜreticiWebSitesi);
}
