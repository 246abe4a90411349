#pragma once

// The paint and print engine behind MetinliPdfYazıcısı: pages of the printer's layout into a
// cairo PDF surface.  Each run of text Qt lays out is shaped again by HarfBuzz with the same
// font file and shown with cairo's glyph-and-text call, which writes the characters of every
// glyph cluster into the file beside its glyphs.  Paths, polygons and images are filled as they
// are; clipping is not kept (nothing that prints through it clips).

#include <QBrush>
#include <QHash>
#include <QPageLayout>
#include <QPaintEngine>
#include <QPen>
#include <QPrintEngine>
#include <QString>
#include <QTransform>

typedef struct _cairo cairo_t;
typedef struct _cairo_surface cairo_surface_t;
typedef struct _cairo_font_face cairo_font_face_t;
typedef struct hb_font_t hb_font_t;
class QRawFont;

class PdfÇizici : public QPaintEngine, public QPrintEngine {
 public:
  explicit PdfÇizici(const QString& yol);
  ~PdfÇizici() override;

  // QPaintEngine
  bool begin(QPaintDevice* aygıt) override;
  bool end() override;
  void updateState(const QPaintEngineState& durum) override;
  void drawPath(const QPainterPath& yol) override;
  void drawPolygon(const QPointF* noktalar, int sayı, PolygonDrawMode kip) override;
  void drawPixmap(const QRectF& hedef, const QPixmap& resim, const QRectF& kaynak) override;
  void drawImage(const QRectF& hedef, const QImage& resim, const QRectF& kaynak,
                 Qt::ImageConversionFlags) override;
  void drawTextItem(const QPointF& yer, const QTextItem& parça) override;
  Type type() const override { return QPaintEngine::User; }

  // QPrintEngine
  void setProperty(PrintEnginePropertyKey anahtar, const QVariant& değer) override;
  QVariant property(PrintEnginePropertyKey anahtar) const override;
  bool newPage() override;
  bool abort() override;
  int metric(QPaintDevice::PaintDeviceMetric ölçü) const override;
  QPrinter::PrinterState printerState() const override { return durum_; }

 private:
  void DönüşümüKur();
  void Doldur(const QPainterPath& yol, const QBrush& fırça);
  void Çiz(const QPainterPath& yol);
  struct Yüz {
    cairo_font_face_t* cairo = nullptr;
    hb_font_t* harfbuzz = nullptr;
  };
  // The file fontconfig gives Qt for the face, opened for both; none when it cannot be.
  const Yüz* YazıYüzü(const QRawFont& yazı);
  QRectF Alan() const;  // the painted area in device pixels, from the page's corner

  QString yol_;
  QString belgeAdı_;
  QPageLayout sayfa_;
  bool tamSayfa_ = false;
  int çözünürlük_ = 1200;
  QPrinter::PrinterState durum_ = QPrinter::Idle;
  cairo_surface_t* yüzey_ = nullptr;
  cairo_t* cr_ = nullptr;
  QTransform dönüşüm_;
  QPen kalem_;
  QBrush fırça_;
  QHash<QString, Yüz> yüzler_;
};
