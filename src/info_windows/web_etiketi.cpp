/*
 * The link label is a widget that holds one QLabel, inset by a margin on every side. Each setter
 * changes that label or a field, then records the property's name in the changed list that the
 * host's saved layout uses. Mouse movement over the caption is sent on as the MouseMove signal in
 * twips, and a left click opens url_. Every colour goes through RengiUygula, which keeps the raw
 * value apart from the palette.
 */
#include "web_etiketi.h"

#include <QLabel>
#include <QMouseEvent>

#include "adresler.h"
#include "olay_baglama.h"
#include "renk.h"
#include "twip.h"

namespace {

// The margin kept around the caption on each side, in twips.
constexpr int KenarTwip = 30;

// Maps Qt's buttons to the bit set 1 left, 2 right, 4 middle: left and middle held together give
// 5.
short DüğmeBitleri(Qt::MouseButtons düğmeler) {
  return static_cast<short>((düğmeler & Qt::LeftButton ? 1 : 0) |
                            (düğmeler & Qt::RightButton ? 2 : 0) |
                            (düğmeler & Qt::MiddleButton ? 4 : 0));
}

// Maps Shift, Ctrl and Alt to 1, 2 and 4: Ctrl with Alt gives 6.
short ÜstTuşBitleri(Qt::KeyboardModifiers tuşlar) {
  return static_cast<short>((tuşlar & Qt::ShiftModifier ? 1 : 0) |
                            (tuşlar & Qt::ControlModifier ? 2 : 0) |
                            (tuşlar & Qt::AltModifier ? 4 : 0));
}

}  // namespace

WebEtiketi::WebEtiketi(QWidget* sahip)
    : QWidget(sahip),
      etiket_(new QLabel(QString::fromLatin1(VarsayılanBaşlık), this)),
      yazıRengi_(VarsayılanYazıRengi) {
  // Plain text, so a caption that contains markup is shown as written.
  etiket_->setTextFormat(Qt::PlainText);
  // The stored pointing-hand image, hot spot on the fingertip, is the platform's hand here.
  etiket_->setCursor(Qt::PointingHandCursor);
  // Sets both yazıRengi_ and the palette from the default, which is a system-colour value.
  RengiUygula(yazıRengi_);
  // Only the inner label is fitted to its caption here; the outer size comes from the host's
  // resize step.
  etiket_->adjustSize();
  FareHareketineBağla(etiket_, [this](const QMouseEvent& olay) {
    const QPointF yer = olay.position();
    // The position is turned from the caption's pixels into twips by multiplying by TwipBirPiksel.
    Q_EMIT MouseMove(DüğmeBitleri(olay.buttons()), ÜstTuşBitleri(olay.modifiers()),
                     static_cast<float>(yer.x() * TwipBirPiksel),
                     static_cast<float>(yer.y() * TwipBirPiksel));
  });
  // The lambda reads url_ when the click happens, so an address set later is the one opened.
  TıklamayaBağla(etiket_, [this] { AdresiAç(url_); });
}

QString WebEtiketi::Caption() const { return etiket_->text(); }

void WebEtiketi::SetCaption(const QString& başlık) {
  etiket_->setText(başlık);
  etiket_->adjustSize();
  // SetCaption is the only setter that calls the resize step itself; the font setters refit just
  // the inner label.
  DeğişenOlarakİşaretle("Caption");
  Boyutlandır();
}

bool WebEtiketi::FontUnderline() const { return etiket_->font().underline(); }

void WebEtiketi::SetFontUnderline(bool altıÇizili) {
  QFont yazıTipi = etiket_->font();
  yazıTipi.setUnderline(altıÇizili);
  etiket_->setFont(yazıTipi);
  etiket_->adjustSize();
  DeğişenOlarakİşaretle("FontUnderline");
}

std::uint32_t WebEtiketi::ForeColor() const { return yazıRengi_; }

void WebEtiketi::SetForeColor(std::uint32_t YeniRenk) {
  // Only the caption colour changes; the active and passive colours stay as they were.
  RengiUygula(YeniRenk);
  DeğişenOlarakİşaretle("ForeColor");
}

QFont WebEtiketi::Font() const { return etiket_->font(); }

void WebEtiketi::SetFont(const QFont& yazıTipi) {
  etiket_->setFont(yazıTipi);
  etiket_->adjustSize();
  DeğişenOlarakİşaretle("Font");
}

std::uint32_t WebEtiketi::PasifRenk() const { return pasifRenk_; }

void WebEtiketi::SetPasifRenk(std::uint32_t YeniRenk) {
  // The passive colour is only stored here; nothing in this method paints the caption with it.
  pasifRenk_ = YeniRenk;
  DeğişenOlarakİşaretle("PasifRenk");
}

std::uint32_t WebEtiketi::AktifRenk() {
  // This also overwrites yazıRengi_, so ForeColor afterwards reads back the active colour.
  RengiUygula(aktifRenk_);
  return aktifRenk_;
}

void WebEtiketi::SetAktifRenk(std::uint32_t YeniRenk) {
  aktifRenk_ = YeniRenk;
  DeğişenOlarakİşaretle("AktifRenk");
  // The caption takes the new active colour and yazıRengi_ follows it, but ForeColor is not marked
  // as changed.
  RengiUygula(aktifRenk_);
}

QString WebEtiketi::Url() const { return url_; }

void WebEtiketi::SetUrl(const QString& adres) {
  url_ = adres;
  DeğişenOlarakİşaretle("Url");
}

bool WebEtiketi::RenkDeğiştir() const { return renkDeğiştir_; }

void WebEtiketi::SetRenkDeğiştir(bool değiştir) {
  renkDeğiştir_ = değiştir;
  DeğişenOlarakİşaretle("RenkDeğiştir");
}

// Sets fields only: it marks nothing as changed and does not touch the caption or its colour,
// which the constructor already set.
void WebEtiketi::YeniÖrnek() {
  aktifRenk_ = VarsayılanAktifRenk;
  pasifRenk_ = VarsayılanPasifRenk;
  renkDeğiştir_ = false;
  url_ = ÜreticiWebSitesi;
}

void WebEtiketi::Boyutlandır() {
  // A 100×20 caption gives a widget 100 + Piksel(60) wide and 20 + Piksel(60) high, with the
  // caption placed at the margin.
  etiket_->move(Piksel(KenarTwip), Piksel(KenarTwip));
  resize(etiket_->width() + Piksel(2 * KenarTwip), etiket_->height() + Piksel(2 * KenarTwip));
}

void WebEtiketi::resizeEvent(QResizeEvent* olay) {
  QWidget::resizeEvent(olay);
  // Any outside resize is overridden by the caption-derived size. The inner resize asks for that
  // same size a second time, so Qt sends no further resize event.
  Boyutlandır();
}

void WebEtiketi::DeğişenOlarakİşaretle(const char* ad) {
  const QString özellik = QString::fromUtf8(ad);
  // A second write of the same property keeps its first place in the order.
  if (!değişenler_.contains(özellik)) değişenler_.append(özellik);
}

void WebEtiketi::RengiUygula(std::uint32_t renk) {
  // The raw value is kept, system-colour bit included, because the palette holds only the resolved
  // QColor.
  yazıRengi_ = renk;
  QPalette palet = etiket_->palette();
  palet.setColor(QPalette::WindowText, RenkDeğerindenRenk(renk));
  etiket_->setPalette(palet);
}
