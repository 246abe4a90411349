#pragma once

// The reading window's text: read-only and selectable, with the reading keys.  Up and Down go
// from verse to verse, Page Up/Down, Home and End scroll, Ctrl+wheel zooms, a click chooses the
// verse under it, and a copy is plain text.

#include <QTextEdit>
#include <functional>

class OkumaGörünümü : public QTextEdit {
 public:
  explicit OkumaGörünümü(QWidget* üst = nullptr);

  std::function<void(int adım)> yakınlaştır;    // +1 larger, -1 smaller
  std::function<void(int yön)> ayetAdımı;       // +1 next verse, -1 previous
  std::function<void(int konum)> konumSeçildi;  // a click without a selection
  std::function<void()> sonrakiBirim;           // Page Down with the end already in view

  // Keeps the text in a column of readable width, centred on a wide window; called again for a
  // new document.
  void SütunuSığdır();

 protected:
  void keyPressEvent(QKeyEvent* olay) override;
  void wheelEvent(QWheelEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  int tekerBirikimi_ = 0;
};

// The selection as plain text: paragraph breaks as line breaks.
QString DüzSeçim(const QTextCursor& imleç);
