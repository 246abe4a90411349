#include "okuma_gorunumu.h"

#include <QAbstractTextDocumentLayout>
#include <QKeyEvent>
#include <QMimeData>
#include <QPainter>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>
#include <limits>

#include "okuma_belgesi.h"

#include "acik_tenvin.h"

namespace {
// Characters of an average width on a line: past that the eye loses the next line's start.
constexpr double SütunKarakteri = 100;
constexpr double EnAzKenar = 12;
}  // namespace

OkumaGörünümü::OkumaGörünümü(QWidget* üst) : QTextEdit(üst) {
  setReadOnly(true);
  setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  setUndoRedoEnabled(false);
  setCursorWidth(0);
  // The margins round the column are the text's ground too.
  setBackgroundRole(QPalette::Base);
  setAutoFillBackground(true);
  connect(this, &QTextEdit::selectionChanged, this,
          [this] { setCursorWidth(textCursor().hasSelection() ? 1 : 0); });
}

QString DüzSeçim(const QTextCursor& imleç) {
  const int baş = imleç.selectionStart();
  const int son = imleç.selectionEnd();
  QString metin;
  const QTextDocument* belge = imleç.document();
  for (QTextBlock blok = belge->findBlock(baş); blok.isValid() && blok.position() < son;
       blok = blok.next()) {
    if (blok.position() > baş) metin += u'\n';
    for (auto parça = blok.begin(); !parça.atEnd(); ++parça) {
      const QTextFragment f = parça.fragment();
      if (f.charFormat().boolProperty(ÇeviriAdıÖzelliği)) continue;
      const int fBaş = std::max(baş, f.position());
      const int fSon = std::min(son, f.position() + f.length());
      if (fBaş < fSon) metin += f.text().mid(fBaş - f.position(), fSon - fBaş);
    }
  }
  metin.replace(QChar::LineSeparator, u'\n').replace(QChar::Nbsp, u' ');
  // A copy carries the text as stored, not the signs the font draws for it.
  return AçıkTenviniGeriÇevir(metin);
}

int GörünürKaydırma(int şimdiki, int yükseklik, double üst, double alt) {
  const int baş = static_cast<int>(std::floor(üst));
  const int son = static_cast<int>(std::ceil(alt));
  if (son - baş > yükseklik || baş < şimdiki) return baş;
  if (son > şimdiki + yükseklik) return son - yükseklik;
  return şimdiki;
}

void OkumaGörünümü::İşaretiKoy(const QRectF& alan, const QColor& renk) {
  if (alan == işaret_ && renk == işaretRengi_) return;
  const QRectF eski = işaret_;
  işaret_ = alan;
  işaretRengi_ = renk;
  const QPointF kayma(horizontalScrollBar()->value(), verticalScrollBar()->value());
  viewport()->update(eski.translated(-kayma).toAlignedRect());
  viewport()->update(alan.translated(-kayma).toAlignedRect());
}

void OkumaGörünümü::paintEvent(QPaintEvent* olay) {
  if (!işaret_.isEmpty()) {
    // Under the text, across the column's whole width: one band however many paragraphs and
    // whatever spacing the verse has.
    QPainter kalem(viewport());
    const QRectF alan(0, işaret_.top() - verticalScrollBar()->value(), viewport()->width(),
                      işaret_.height());
    kalem.fillRect(alan, işaretRengi_);
  }
  QTextEdit::paintEvent(olay);
  if (boyandı) boyandı();
}

void OkumaGörünümü::keyPressEvent(QKeyEvent* olay) {
  QScrollBar* çubuk = verticalScrollBar();
  if (olay->key() == Qt::Key_End && tamamla) tamamla();
  if (olay->modifiers() == Qt::NoModifier || olay->modifiers() == Qt::KeypadModifier) {
    switch (olay->key()) {
      case Qt::Key_Up:
      case Qt::Key_Down:
        if (ayetAdımı) ayetAdımı(olay->key() == Qt::Key_Down ? 1 : -1);
        return;
      case Qt::Key_PageUp:
        çubuk->triggerAction(QAbstractSlider::SliderPageStepSub);
        return;
      case Qt::Key_PageDown:
        if (çubuk->value() >= çubuk->maximum() && tamamla) {
          tamamla();
          AşağısınıHazırla(cursorForPosition({0, viewport()->height()}).position(),
                           çubuk->value() + 2.0 * viewport()->height());
        }
        if (çubuk->value() >= çubuk->maximum() && sonrakiBirim)
          sonrakiBirim();
        else
          çubuk->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
      case Qt::Key_Home:
        çubuk->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
      case Qt::Key_End:
        // The end may not be laid out yet.
        AşağısınıHazırla(document()->lastBlock().position(), std::numeric_limits<double>::max());
        çubuk->triggerAction(QAbstractSlider::SliderToMaximum);
        return;
      default:
        break;
    }
  }
  QTextEdit::keyPressEvent(olay);
}

void OkumaGörünümü::wheelEvent(QWheelEvent* olay) {
  if (!(olay->modifiers() & Qt::ControlModifier)) {
    QTextEdit::wheelEvent(olay);
    return;
  }
  // One step a notch; a touchpad's small deltas add up to a notch.
  tekerBirikimi_ += olay->angleDelta().y();
  while (std::abs(tekerBirikimi_) >= QWheelEvent::DefaultDeltasPerStep) {
    const int adım = tekerBirikimi_ > 0 ? 1 : -1;
    tekerBirikimi_ -= adım * QWheelEvent::DefaultDeltasPerStep;
    if (yakınlaştır) yakınlaştır(adım);
  }
  olay->accept();
}

bool OkumaGörünümü::event(QEvent* olay) {
  // The wheel over the margins round the column turns the text as it does over the text.
  if (olay->type() == QEvent::Wheel) {
    wheelEvent(static_cast<QWheelEvent*>(olay));
    return olay->isAccepted();
  }
  return QTextEdit::event(olay);
}

void OkumaGörünümü::mouseReleaseEvent(QMouseEvent* olay) {
  QTextEdit::mouseReleaseEvent(olay);
  if (olay->button() == Qt::LeftButton && !textCursor().hasSelection() && konumSeçildi)
    konumSeçildi(cursorForPosition(olay->position().toPoint()).position());
}

namespace {
// The document's own margin stays small and fixed: a change to it lays out all of the text
// again.  The room round the column on a wide view is the view's own margin instead.
void kenarıKoy(QTextDocument* belge) {
  QTextFrameFormat biçim = belge->rootFrame()->frameFormat();
  if (qFuzzyCompare(biçim.leftMargin(), EnAzKenar) && qFuzzyCompare(biçim.rightMargin(), EnAzKenar))
    return;
  biçim.setLeftMargin(EnAzKenar);
  biçim.setRightMargin(EnAzKenar);
  belge->rootFrame()->setFrameFormat(biçim);
}
}  // namespace

void OkumaGörünümü::SütunuSığdır() {
  kenarıKoy(document());
  const QMargins şimdiki = viewportMargins();
  const int alan = viewport()->width() + şimdiki.left() + şimdiki.right();
  const SütunYeri yer = SütununYeri(
      alan,
      QFontMetricsF(document()->defaultFont()).averageCharWidth() * SütunKarakteri + 2 * EnAzKenar);
  if (yer.genişlik > 0) {
    if (lineWrapMode() != FixedPixelWidth || lineWrapColumnOrWidth() != yer.genişlik) {
      // The width first: in this order the text is laid out once, at the column's width.
      setLineWrapColumnOrWidth(yer.genişlik);
      setLineWrapMode(FixedPixelWidth);
    }
  } else if (lineWrapMode() != WidgetWidth) {
    setLineWrapMode(WidgetWidth);
  }
  if (şimdiki.left() != yer.sol || şimdiki.right() != yer.sağ)
    setViewportMargins(yer.sol, 0, yer.sağ, 0);
}

SütunYeri SütununYeri(int alan, double sütun) {
  const int genişlik = static_cast<int>(std::ceil(sütun));
  if (alan <= genişlik) return {};
  const int sol = (alan - genişlik) / 2;
  return {sol, alan - genişlik - sol, genişlik};
}

void OkumaGörünümü::BelgeyiGöster(QTextDocument* belge) {
  if (belge) {
    kenarıKoy(belge);
    // A document without a page is laid out unwrapped as far as it is looked at, when shown.
    belge->setPageSize(QSizeF(
        lineWrapMode() == FixedPixelWidth ? lineWrapColumnOrWidth() : viewport()->width(), -1));
  }
  setDocument(belge);
  setCursorWidth(0);  // a document's own, and no caret until the reader selects
  // Only once it is shown: a column set before would lay out the old document again.  Its
  // width changes only with the text's size, and then only the little laid out so far is redone.
  if (belge) SütunuSığdır();
}

void OkumaGörünümü::AşağısınıHazırla(int konum, double alt) {
  // Block by block from a place already laid out: each look lays out only as far as the block
  // looked at, and the rest of the document waits.
  QAbstractTextDocumentLayout* düzen = document()->documentLayout();
  QTextBlock blok = document()->findBlock(konum);
  if (!blok.isValid()) return;
  while (blok.next().isValid() && düzen->blockBoundingRect(blok).bottom() < alt) blok = blok.next();
  if (verticalScrollBar()->maximum() + viewport()->height() >=
      düzen->blockBoundingRect(blok).bottom())
    return;
  // Asking to see the place makes the view take in what has been laid out so far.
  const QTextCursor önceki = textCursor();
  const int değer = verticalScrollBar()->value();
  QTextCursor imleç(blok);
  setTextCursor(imleç);
  ensureCursorVisible();
  setTextCursor(önceki);
  verticalScrollBar()->setValue(değer);
}

void OkumaGörünümü::resizeEvent(QResizeEvent* olay) {
  if (olay->oldSize().width() == olay->size().width()) {
    QTextEdit::resizeEvent(olay);
    return;
  }
  // Kept at the column's width the text needs nothing laid out again: a narrower view only
  // narrows the margins round it.  Wrapped at the view's width, it is given its page again at
  // the new width and laid out lazily, as far as is shown; what the reader was reading stays at
  // the top.
  const double genişlik = document()->textWidth();
  const BloktakiYer üst = üsttekiYer();
  SütunuSığdır();
  QTextEdit::resizeEvent(olay);
  if (document()->textWidth() == genişlik) return;
  üsteKoy(üst);
  if (yenidenSarıldı) yenidenSarıldı();
}

OkumaGörünümü::BloktakiYer OkumaGörünümü::üsttekiYer() const {
  // At the very top there is nothing to keep, and a view just opened lays nothing out for it.
  const int değer = verticalScrollBar()->value();
  if (değer <= 0) return {};
  QAbstractTextDocumentLayout* düzen = document()->documentLayout();
  const QTextBlock blok = document()->findBlock(düzen->hitTest({0, double(değer)}, Qt::FuzzyHit));
  if (!blok.isValid()) return {};
  const QRectF alan = düzen->blockBoundingRect(blok);
  const double oran = alan.height() > 0 ? (değer - alan.top()) / alan.height() : 0;
  return {blok.position(), std::clamp(oran, 0.0, 1.0)};
}

void OkumaGörünümü::üsteKoy(const BloktakiYer& yer) {
  if (yer.konum < 0) return;
  const QTextBlock blok = document()->findBlock(yer.konum);
  if (!blok.isValid()) return;
  const QRectF alan = document()->documentLayout()->blockBoundingRect(blok);
  const double üst = alan.top() + yer.oran * alan.height();
  AşağısınıHazırla(yer.konum, üst + viewport()->height());
  verticalScrollBar()->setValue(qRound(üst));
}

QMimeData* OkumaGörünümü::createMimeDataFromSelection() const {
  auto* veri = new QMimeData;
  veri->setText(DüzSeçim(textCursor()));
  return veri;
}
