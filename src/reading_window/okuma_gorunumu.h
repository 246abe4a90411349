#pragma once

// The reading window's text: read-only and selectable, with the reading keys.  Up and Down go
// from verse to verse, Page Up/Down, Home and End scroll, Ctrl+wheel zooms, a click chooses the
// verse under it, and a copy is plain text without the translations' names.  The current verse
// is one band across the column; no caret shows unless the reader is selecting.

#include <QTextEdit>
#include <functional>

class OkumaGörünümü : public QTextEdit {
 public:
  explicit OkumaGörünümü(QWidget* üst = nullptr);

  std::function<void(int adım)> yakınlaştır;    // +1 larger, -1 smaller
  std::function<void(int yön)> ayetAdımı;       // +1 next verse, -1 previous
  std::function<void(int konum)> konumSeçildi;  // a click without a selection
  std::function<void()> sonrakiBirim;           // Page Down with the end already in view
  std::function<void()> tamamla;                // the document's end is needed
  std::function<void()> boyandı;                // after each painting of the text
  std::function<void()> yenidenSarıldı;         // the text wrapped anew at another width

  // Keeps the text in a column of readable width, centred on a wide view by the view's margins,
  // and wrapped at the view's width when the view is narrower.  A new document is given its
  // page before it is shown, so that it is laid out lazily: only as far as the screen needs.
  void SütunuSığdır();
  void BelgeyiGöster(QTextDocument* belge);

  // Lays the document out at least to alt (document pixels), going on from the block at konum,
  // and lets the scroll bar reach it, so that a place below the laid-out part can be scrolled to.
  void AşağısınıHazırla(int konum, double alt);

  // The current verse's band in document coordinates (empty: none) and its colour.
  void İşaretiKoy(const QRectF& alan, const QColor& renk);
  const QRectF& İşaretAlanı() const { return işaret_; }

 protected:
  bool event(QEvent* olay) override;
  void keyPressEvent(QKeyEvent* olay) override;
  void wheelEvent(QWheelEvent* olay) override;
  void mouseReleaseEvent(QMouseEvent* olay) override;
  void resizeEvent(QResizeEvent* olay) override;
  void paintEvent(QPaintEvent* olay) override;
  QMimeData* createMimeDataFromSelection() const override;

 private:
  // A place in the text: its block, and how far down the block, as a share of its height.
  struct BloktakiYer {
    int konum = -1;
    double oran = 0;
  };
  BloktakiYer üsttekiYer() const;
  void üsteKoy(const BloktakiYer& yer);

  int tekerBirikimi_ = 0;
  QRectF işaret_;
  QColor işaretRengi_;
};

// Where a column of the given width goes in a view alan pixels wide: the margins either side,
// or all zero (wrap at the view's width) when it does not fit.
struct SütunYeri {
  int sol = 0;
  int sağ = 0;
  int genişlik = 0;
  bool operator==(const SütunYeri&) const = default;
};
SütunYeri SütununYeri(int alan, double sütun);

// The scroll value that brings a stretch from üst to alt (document pixels) into a view of the
// given height, moving as little as it can: a stretch taller than the view shows its top.
int GörünürKaydırma(int şimdiki, int yükseklik, double üst, double alt);

// The selection as plain text: paragraph breaks as line breaks, the translations' names left
// out.
QString DüzSeçim(const QTextCursor& imleç);
