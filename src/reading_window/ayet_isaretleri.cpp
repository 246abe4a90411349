/*
 * Draws the reader's marks on a transparent widget laid over the text view's viewport: ribbons for
 * bookmarks and dots for notes in the left margin, and opened notes in boxes under their verses.
 * Güncelle stores the new sets and repaints only the marks that changed. When the opened notes
 * need different room, it instead sets new bottom margins in the document and repaints everything.
 * BelgeDeğişti makes that room again after a new document. Every position comes from the document
 * layout minus the scroll bars' values, so any scroll repaints the whole overlay. The viewport's
 * events keep the overlay's geometry matched and give note tooltips.
 */
#include "ayet_isaretleri.h"

#include <QAbstractTextDocumentLayout>
#include <QHelpEvent>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QTextBlock>
#include <QToolTip>
#include <algorithm>
#include <iterator>

#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"

namespace {

// The width in pixels of the mark column beside a verse, and the padding around an opened note's
// box.
constexpr int İşaretGenişliği = 9;
constexpr int NotKenarı = 6;
const QColor YerİmiRengi(196, 120, 0);
const QColor NotRengi(40, 110, 180);

// A ribbon with a notch at its foot, in r.
void şeridiÇiz(QPainter& boya, const QRectF& r) {
  QPainterPath şerit;
  şerit.moveTo(r.topLeft());
  şerit.lineTo(r.topRight());
  şerit.lineTo(r.bottomRight());
  // The notch: the foot rises to the centre, half the width above the bottom. For r = (2,0,8,12)
  // the notch point is (6,8).
  şerit.lineTo(r.center().x(), r.bottom() - r.width() / 2);
  şerit.lineTo(r.bottomLeft());
  şerit.closeSubpath();
  boya.fillPath(şerit, YerİmiRengi);
}

void noktayıÇiz(QPainter& boya, const QPointF& merkez, double çap) {
  boya.setBrush(NotRengi);
  boya.setPen(Qt::NoPen);
  boya.drawEllipse(merkez, çap / 2, çap / 2);
}

// A 12×12 transparent pixmap; the ribbon fills x 2 to 10, and the dot is 8 across and centred.
QIcon simge(bool yerİmi) {
  QPixmap resim(12, 12);
  resim.fill(Qt::transparent);
  QPainter boya(&resim);
  boya.setRenderHint(QPainter::Antialiasing);
  if (yerİmi)
    şeridiÇiz(boya, QRectF(2, 0, 8, 12));
  else
    noktayıÇiz(boya, QPointF(6, 6), 8);
  return QIcon(resim);
}

}  // namespace

QIcon YerİmiSimgesi() { return simge(true); }
QIcon NotSimgesi() { return simge(false); }

Ayetİşaretleri::Ayetİşaretleri(OkumaPenceresi* pencere)
    : QWidget(pencere->Metin), pencere_(pencere), görünüm_(pencere->Metin->viewport()) {
  // Clicks and drags pass through to the text below, so selecting and clicking in the text still
  // work.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  setAttribute(Qt::WA_NoSystemBackground);
  görünüm_->installEventFilter(this);
  const auto yenidenÇiz = [this] { update(); };
  connect(pencere->Metin->verticalScrollBar(), &QScrollBar::valueChanged, this, yenidenÇiz);
  connect(pencere->Metin->horizontalScrollBar(), &QScrollBar::valueChanged, this, yenidenÇiz);
  yeriniAyarla();
}

void Ayetİşaretleri::Güncelle(const AyetKümesi& yerİmli, const AyetNotları& notlar,
                              const AyetKümesi& açıkNotlar) {
  // The room under a note depends on its text, so room is remade when the opened set changes, or
  // when any note changes while at least one is open.
  const bool boşlukDeğişti = açıkNotlar != açık_ || (!açıkNotlar.empty() && notlar != notlar_);
  // Only the marks that changed are drawn again: the text under the whole view is not.
  AyetKümesi değişen;
  // Both sets are std::set, which are sorted as set_symmetric_difference requires. The result
  // holds the verses bookmarked before or now, but not both.
  std::set_symmetric_difference(yerİmli_.begin(), yerİmli_.end(), yerİmli.begin(), yerİmli.end(),
                                std::inserter(değişen, değişen.end()));
  // First the notes that were added or whose text changed, then the notes that were removed.
  for (auto it = notlar.begin(); it != notlar.end(); ++it)
    if (notlar_.value(it.key()) != it.value()) değişen.insert(it.key());
  for (auto it = notlar_.begin(); it != notlar_.end(); ++it)
    if (!notlar.contains(it.key())) değişen.insert(it.key());
  yerİmli_ = yerİmli;
  notlar_ = notlar;
  açık_ = açıkNotlar;
  // New margins move the verses below them, so a repaint of only the changed marks would leave the
  // others in the wrong place.
  if (boşlukDeğişti) {
    boşluklarıAyarla();
    update();
    return;
  }
  for (const AyetYeri& ayet : değişen)
    if (const QRect yer = İşaretYeri(ayet); !yer.isEmpty()) update(yer.adjusted(-1, -1, 1, 1));
}

void Ayetİşaretleri::BelgeDeğişti() {
  // Margins live in the document's blocks; room is only needed while some note is open.
  if (!açık_.empty()) boşluklarıAyarla();
  update();
}

void Ayetİşaretleri::yeriniAyarla() {
  setGeometry(görünüm_->geometry());
  // The overlay is a sibling of the viewport under the text view, so it is raised to stay drawn
  // above it.
  raise();
}

AyetYeri Ayetİşaretleri::NoktadakiAyet(const QPoint& nokta) const {
  const auto& ayetler = pencere_->Belge().ayetler;
  // An empty document, or a point outside every verse, gives the default AyetYeri.
  if (ayetler.isEmpty()) return {};
  const int sıra = KonumdakiAyet(ayetler, pencere_->Metin->cursorForPosition(nokta).position());
  if (sıra < 0) return {};
  return {ayetler[sıra].sure, ayetler[sıra].no};
}

QRect Ayetİşaretleri::İşaretYeri(AyetYeri ayet) const {
  const OkumaBelgesi& belge = pencere_->Belge();
  const int sıra = AyetSırası(belge.ayetler, ayet.sure, ayet.ayet);
  if (sıra < 0) return {};
  const QTextBlock blok = belge.belge->findBlock(belge.ayetler[sıra].başlangıç);
  const QRectF alan = belge.belge->documentLayout()->blockBoundingRect(blok);
  const QPoint kayma(pencere_->Metin->horizontalScrollBar()->value(),
                     pencere_->Metin->verticalScrollBar()->value());
  // The mark sits in the document's left frame margin, ending 3 px before the text. With margin 20
  // its x is 20−9−3 = 8 before scrolling; it is clamped to 0 when the margin is narrower than 12.
  const int kenar = qRound(belge.belge->rootFrame()->frameFormat().leftMargin());
  const QFontMetrics ölçü(belge.belge->defaultFont());
  // The top is the verse's first block plus that block's top margin, so the mark lines up with the
  // first line; it is one line of the default font tall.
  QRect yer(std::max(0, kenar - İşaretGenişliği - 3) - kayma.x(),
            qRound(alan.top() + blok.blockFormat().topMargin()) - kayma.y(), İşaretGenişliği,
            ölçü.height());
  // rect() is the overlay's own area, which matches the viewport, so marks scrolled out of view
  // come back empty.
  return yer.intersects(rect()) ? yer : QRect();
}

QRectF Ayetİşaretleri::notAlanı(AyetYeri ayet) const {
  const OkumaBelgesi& belge = pencere_->Belge();
  const int sıra = AyetSırası(belge.ayetler, ayet.sure, ayet.ayet);
  if (sıra < 0) return {};
  // bitiş is one past the verse's last character, so bitiş−1 finds the block that holds its end;
  // max guards a zero end.
  const QTextBlock son = belge.belge->findBlock(std::max(0, belge.ayetler[sıra].bitiş - 1));
  const QRectF alan = belge.belge->documentLayout()->blockBoundingRect(son);
  // The block's rectangle ends at its last line: the room made below it follows.
  const double yükseklik = son.blockFormat().bottomMargin();
  // In document coordinates: inset by NotKenarı at the sides, starting half a padding below the
  // block, and as tall as the margin less one padding. The caller shifts it by the scroll.
  return {alan.left() + NotKenarı, alan.bottom() + NotKenarı / 2.0, alan.width() - 2 * NotKenarı,
          yükseklik - NotKenarı};
}

void Ayetİşaretleri::boşluklarıAyarla() {
  const OkumaBelgesi& belge = pencere_->Belge();
  if (!belge.belge) return;
  const QFontMetrics ölçü(belge.belge->defaultFont());
  // The usable width, counting the left frame margin on both sides.
  const int genişlik =
      qRound(belge.belge->textWidth() - 2 * belge.belge->rootFrame()->frameFormat().leftMargin());
  for (const AyetAralığı& ayet : belge.ayetler) {
    QTextCursor imleç(belge.belge.get());
    imleç.setPosition(std::max(0, ayet.bitiş - 1));
    QTextBlockFormat biçim = imleç.blockFormat();
    double yükseklik = 0;
    const AyetYeri yer{ayet.sure, ayet.no};
    // The room is the note's word-wrapped height at the text width less four paddings (at least
    // 100), plus three paddings. A note 40 px tall gets a margin of 40+18 = 58. Verses without an
    // open note get 0, which removes room left from before.
    if (açık_.contains(yer) && notlar_.contains(yer))
      yükseklik = ölçü.boundingRect(QRect(0, 0, std::max(100, genişlik - 4 * NotKenarı), 100000),
                                    Qt::TextWordWrap, notlar_.value(yer))
                      .height() +
                  3 * NotKenarı;
    // qFuzzyCompare fails near zero, hence +1 on both sides. Skipping blocks whose margin is
    // already right leaves the document unchanged for them.
    if (qFuzzyCompare(biçim.bottomMargin() + 1, yükseklik + 1)) continue;
    biçim.setBottomMargin(yükseklik);
    imleç.setBlockFormat(biçim);
  }
}

void Ayetİşaretleri::paintEvent(QPaintEvent*) {
  const OkumaBelgesi& belge = pencere_->Belge();
  if (!belge.belge) return;
  QPainter boya(this);
  boya.setRenderHint(QPainter::Antialiasing);
  for (const AyetAralığı& ayet : belge.ayetler) {
    const AyetYeri ayetYeri{ayet.sure, ayet.no};
    const bool yerİmi = yerİmli_.contains(ayetYeri), not_ = notlar_.contains(ayetYeri);
    if (!yerİmi && !not_) continue;
    const QRect yer = İşaretYeri(ayetYeri);
    if (yer.isEmpty()) continue;
    if (yerİmi)
      şeridiÇiz(boya, QRectF(yer.left(), yer.top() + 1, yer.width(), yer.height() * 0.75));
    if (not_) {
      const double çap = yer.width() * 0.8;
      // The dot sits at the foot of the mark's rectangle, 0.8 of its width across, below any
      // ribbon, which fills only its top three quarters.
      noktayıÇiz(boya, QPointF(yer.center().x() + 0.5, yer.bottom() - çap / 2), çap);
    }
  }
  const QPointF kayma(pencere_->Metin->horizontalScrollBar()->value(),
                      pencere_->Metin->verticalScrollBar()->value());
  boya.setFont(belge.belge->defaultFont());
  for (const AyetYeri& ayet : açık_) {
    if (!notlar_.contains(ayet)) continue;
    // notAlanı gives document coordinates; the scroll offset turns them into the overlay's.
    const QRectF alan = notAlanı(ayet).translated(-kayma);
    if (!alan.intersects(rect())) continue;
    boya.setPen(NotRengi);
    // The note box is filled with the note colour at alpha 24 of 255.
    boya.setBrush(QColor(NotRengi.red(), NotRengi.green(), NotRengi.blue(), 24));
    boya.drawRoundedRect(alan, 4, 4);
    boya.setPen(Qt::black);
    boya.drawText(alan.adjusted(NotKenarı, NotKenarı / 2.0, -NotKenarı, 0), Qt::TextWordWrap,
                  notlar_.value(ayet));
  }
}

bool Ayetİşaretleri::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == görünüm_) {
    // Moves and resizes of the viewport are followed so the overlay stays over it exactly.
    if (olay->type() == QEvent::Resize || olay->type() == QEvent::Move) yeriniAyarla();
    if (olay->type() == QEvent::ToolTip) {
      const auto* yardım = static_cast<QHelpEvent*>(olay);
      const AyetYeri ayet = NoktadakiAyet(yardım->pos());
      if (notlar_.contains(ayet)) {
        QToolTip::showText(yardım->globalPos(), notlar_.value(ayet), pencere_->Metin);
        // The event is consumed so nothing else shows a tooltip; over a verse without a note, any
        // shown tooltip is hidden and the event goes on.
        return true;
      }
      QToolTip::hideText();
    }
  }
  return QWidget::eventFilter(nesne, olay);
}
