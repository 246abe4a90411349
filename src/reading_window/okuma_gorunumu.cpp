#include "okuma_gorunumu.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextDocument>
#include <QTextFrame>
#include <QWheelEvent>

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
}

QString DüzSeçim(const QTextCursor& imleç) {
  QString metin = imleç.selectedText();
  metin.replace(QChar::ParagraphSeparator, u'\n').replace(QChar::LineSeparator, u'\n');
  metin.replace(QChar::Nbsp, u' ');
  // A copy carries the text as stored, not the signs the font draws for it.
  return AçıkTenviniGeriÇevir(metin);
}

void OkumaGörünümü::keyPressEvent(QKeyEvent* olay) {
  QScrollBar* çubuk = verticalScrollBar();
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
        if (çubuk->value() >= çubuk->maximum() && sonrakiBirim)
          sonrakiBirim();
        else
          çubuk->triggerAction(QAbstractSlider::SliderPageStepAdd);
        return;
      case Qt::Key_Home:
        çubuk->triggerAction(QAbstractSlider::SliderToMinimum);
        return;
      case Qt::Key_End:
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

void OkumaGörünümü::mouseReleaseEvent(QMouseEvent* olay) {
  QTextEdit::mouseReleaseEvent(olay);
  if (olay->button() == Qt::LeftButton && !textCursor().hasSelection() && konumSeçildi)
    konumSeçildi(cursorForPosition(olay->position().toPoint()).position());
}

void OkumaGörünümü::SütunuSığdır() {
  const double sütun = QFontMetricsF(document()->defaultFont()).averageCharWidth() * SütunKarakteri;
  const double kenar = std::max(EnAzKenar, (viewport()->width() - sütun) / 2);
  QTextFrameFormat biçim = document()->rootFrame()->frameFormat();
  if (qFuzzyCompare(biçim.leftMargin(), kenar)) return;
  biçim.setLeftMargin(kenar);
  biçim.setRightMargin(kenar);
  document()->rootFrame()->setFrameFormat(biçim);
}

void OkumaGörünümü::resizeEvent(QResizeEvent* olay) {
  QTextEdit::resizeEvent(olay);
  SütunuSığdır();
}

QMimeData* OkumaGörünümü::createMimeDataFromSelection() const {
  auto* veri = new QMimeData;
  veri->setText(DüzSeçim(textCursor()));
  return veri;
}
