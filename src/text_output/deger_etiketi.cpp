#include "deger_etiketi.h"

#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>
#include <memory>

#include "dizilim_deposu.h"

namespace {

constexpr Qt::Alignment Hizası = Qt::AlignLeft | Qt::AlignVCenter;

// The style's text drawing turns control characters into others, breaks lines at some and
// measures texts with 0x9C in variants; right-to-left text is placed otherwise.
bool TekSatırlıkMetin(const QString& metin) {
  for (const QChar c : metin) {
    const char16_t u = c.unicode();
    if (u < 0x20 || u == 0x9C || u == 0x2028 || u == 0x2029) return false;
  }
  return !metin.isRightToLeft();
}

struct Dizilim {
  Dizilim(const QString& metin, const QFont& yazıTipi) : düzen(metin, yazıTipi) {}
  QTextLayout düzen;
  qreal genişlik = 0;   // as the style's text drawing measures the line, unrounded
  qreal yükseklik = 0;  // ascent and descent, unrounded, as it centres the line
  bool tekSatır = false;
};

// The layouts of every value label, by font and resolution: a sura name or a number comes back
// with every choice of a sura, in any of the labels that use the font.
using Depo = DizilimDeposu<Dizilim>;

// As the style's text drawing lays out a text that is not wrapped: left-to-right, one line
// as wide as any text can be.
std::unique_ptr<Dizilim> Diz(const QString& metin, const QFont& yazıTipi, int) {
  auto dizilim = std::make_unique<Dizilim>(metin, yazıTipi);
  QTextLayout& düzen = dizilim->düzen;
  QTextOption seçenek;
  seçenek.setTextDirection(Qt::LeftToRight);
  seçenek.setAlignment(Qt::AlignLeft);
  düzen.setTextOption(seçenek);
  // Without it the layout drops its shaped glyphs after each drawing.
  düzen.setCacheEnabled(true);
  düzen.beginLayout();
  int satırlar = 0;
  for (QTextLine satır = düzen.createLine(); satır.isValid(); satır = düzen.createLine()) {
    satır.setLineWidth(0x01000000);
    satır.setPosition(QPointF(0, 0));
    ++satırlar;
  }
  düzen.endLayout();
  if (satırlar == 1) {
    const QTextLine satır = düzen.lineAt(0);
    dizilim->tekSatır = satır.textLength() == metin.size();
    dizilim->genişlik = qMax<qreal>(0, satır.naturalTextWidth());
    dizilim->yükseklik = satır.ascent() + satır.descent();
  }
  return dizilim;
}

// The line centred in the rectangle as the style's text drawing centres it, clipped to the
// rectangle where it does not fit.
void Yaz(QPainter& ressam, const Dizilim& dizilim, const QRectF& yer) {
  const qreal üstPay = (yer.height() - dizilim.yükseklik) / 2;
  const QRectF sınır(yer.x(), yer.y() + üstPay, dizilim.genişlik, dizilim.yükseklik);
  const bool kırp = !yer.contains(sınır);
  if (kırp) {
    ressam.save();
    ressam.setClipRect(yer, Qt::IntersectClip);
  }
  dizilim.düzen.lineAt(0).draw(&ressam, QPointF(yer.x(), yer.y() + üstPay));
  if (kırp) ressam.restore();
}

}  // namespace

bool DeğerEtiketi::KendiYolu() const {
  const QString metin = text();
  if (metin.isEmpty() || movie()) return false;
  const Qt::TextFormat biçim = textFormat();
  if (biçim != Qt::PlainText && (biçim != Qt::AutoText || Qt::mightBeRichText(metin))) return false;
  if (textInteractionFlags() & (Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard))
    return false;
  if (wordWrap() || alignment() != Hizası || margin() != 0 || indent() > 0) return false;
  if (frameShape() != QFrame::NoFrame || frameWidth() != 0 || contentsMargins() != QMargins())
    return false;
  if (buddy() && metin.contains(u'&')) return false;  // a mnemonic
  // The style draws these decorations after the text, apart from it.
  const QFont& yazıTipi = font();
  if (yazıTipi.underline() || yazıTipi.overline() || yazıTipi.strikeOut()) return false;
  if (!FusionStili(style())) return false;
  return TekSatırlıkMetin(metin);
}

QSize DeğerEtiketi::sizeHint() const {
  ensurePolished();
  if (KendiYolu()) {
    const Dizilim& dizilim = Depo::Al().Bul(text(), font(), logicalDpiY(), Diz);
    if (dizilim.tekSatır) {
      ++sayım_.kendiBoyut;
      // QLabel's bounding rectangle of the text, aligned outwards to whole pixels.
      return QSize(qCeil(dizilim.genişlik), qCeil(dizilim.yükseklik)).expandedTo(minimumSize());
    }
  }
  ++sayım_.qtBoyut;
  return QLabel::sizeHint();
}

// On one unwrapped line QLabel's smallest size is its preferred size.
QSize DeğerEtiketi::minimumSizeHint() const {
  ensurePolished();
  if (KendiYolu()) return sizeHint();
  ++sayım_.qtBoyut;
  return QLabel::minimumSizeHint();
}

void DeğerEtiketi::paintEvent(QPaintEvent* olay) {
  if (KendiYolu()) {
    QPainter ressam(this);
    const Dizilim& dizilim =
        Depo::Al().Bul(text(), ressam.font(), ressam.device()->logicalDpiY(), Diz);
    if (dizilim.tekSatır) {
      ++sayım_.kendiÇizim;
      // Fusion draws item text in the role's colour alone, enabled or not.
      ressam.setPen(QPen(palette().brush(foregroundRole()), ressam.pen().widthF()));
      Yaz(ressam, dizilim, QRectF(rect()));
      return;
    }
    ressam.end();  // QLabel paints with a painter of its own
  }
  ++sayım_.qtÇizim;
  QLabel::paintEvent(olay);
}
