/*
 * Serves as a QPaintEngine and print engine that draws a QPrinter's pages onto a cairo PDF
 * surface. setProperty and property keep the page layout, resolution, path and title that QPrinter
 * asks about, and metric reports the painted area in device pixels from them. begin opens the
 * file, newPage and end close pages, and the draw calls turn Qt paths, images and text into cairo
 * calls under a matrix that updateState keeps in step with the painter. Text is reshaped with
 * HarfBuzz on the font file fontconfig finds and is drawn with cairo_show_text_glyphs, so each
 * glyph cluster carries its characters. Fonts are cached in yüzler_.
 */
#include "pdf_cizici.h"

#include <cairo-ft.h>
#include <cairo-pdf.h>
#include <cairo.h>
#include <fontconfig/fontconfig.h>
#include <hb.h>

#include <QImage>
#include <QPainterPath>
#include <QPixmap>
#include <QRawFont>
#include <vector>

#include "metin_kumeleri.h"

namespace {

void RengiSeç(cairo_t* cr, const QColor& renk) {
  cairo_set_source_rgba(cr, renk.redF(), renk.greenF(), renk.blueF(), renk.alphaF());
}

void YoluKur(cairo_t* cr, const QPainterPath& yol) {
  // Each path starts fresh, so a previously filled path is never painted again.
  cairo_new_path(cr);
  for (int i = 0; i < yol.elementCount(); ++i) {
    const QPainterPath::Element e = yol.elementAt(i);
    if (e.isMoveTo()) {
      cairo_move_to(cr, e.x, e.y);
    } else if (e.isLineTo()) {
      cairo_line_to(cr, e.x, e.y);
    } else if (e.isCurveTo()) {
      // Qt stores a cubic curve as a CurveTo followed by two data elements, the second control
      // point and the end point, so all three are read together and the loop skips the two data
      // elements.
      const QPainterPath::Element c2 = yol.elementAt(i + 1), son = yol.elementAt(i + 2);
      cairo_curve_to(cr, e.x, e.y, c2.x, c2.y, son.x, son.y);
      i += 2;
    }
  }
}

}  // namespace

PdfÇizici::PdfÇizici(const QString& yol)
    : QPaintEngine(QPaintEngine::AllFeatures),
      yol_(yol),
      // Qt's own PDF writer starts from these margins, in points.
      sayfa_(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10)) {}

PdfÇizici::~PdfÇizici() {
  // These are destroyed here only when end has not run, because end clears both pointers.
  if (cr_) cairo_destroy(cr_);
  if (yüzey_) cairo_surface_destroy(yüzey_);
  for (const Yüz& yüz : std::as_const(yüzler_)) {
    if (yüz.cairo) cairo_font_face_destroy(yüz.cairo);
    if (yüz.harfbuzz) hb_font_destroy(yüz.harfbuzz);
  }
}

QRectF PdfÇizici::Alan() const {
  // With the full page, the area is the whole sheet; otherwise the margins are taken off. Both are
  // in pixels at çözünürlük_.
  return tamSayfa_ ? QRectF(sayfa_.fullRectPixels(çözünürlük_))
                   : QRectF(sayfa_.paintRectPixels(çözünürlük_));
}

bool PdfÇizici::begin(QPaintDevice*) {
  // cairo sizes PDF surfaces in points (1/72 inch), so A4 comes out at about 595 by 842.
  const QSizeF kağıt = sayfa_.fullRect(QPageLayout::Point).size();
  yüzey_ = cairo_pdf_surface_create(yol_.toLocal8Bit().constData(), kağıt.width(), kağıt.height());
  // On failure cr_ stays null, so every draw call returns early, and the destructor frees the
  // surface.
  if (cairo_surface_status(yüzey_) != CAIRO_STATUS_SUCCESS) {
    durum_ = QPrinter::Error;
    return false;
  }
  // An empty name leaves the title out of the file's metadata.
  if (!belgeAdı_.isEmpty())
    cairo_pdf_surface_set_metadata(yüzey_, CAIRO_PDF_METADATA_TITLE,
                                   belgeAdı_.toUtf8().constData());
  cr_ = cairo_create(yüzey_);
  durum_ = QPrinter::Active;
  // The matrix needs cr_, so a transform, layout or resolution set before begin takes effect only
  // here.
  DönüşümüKur();
  return true;
}

bool PdfÇizici::end() {
  if (!cr_) return false;
  // The last page is shown here, and newPage shows each earlier one, so n pages take n - 1 newPage
  // calls.
  cairo_show_page(cr_);
  cairo_destroy(cr_);
  cr_ = nullptr;
  cairo_surface_finish(yüzey_);
  // Finishing writes the file out; the status read afterwards tells whether the write worked.
  const bool iyi = cairo_surface_status(yüzey_) == CAIRO_STATUS_SUCCESS;
  cairo_surface_destroy(yüzey_);
  yüzey_ = nullptr;
  durum_ = iyi ? QPrinter::Idle : QPrinter::Error;
  return iyi;
}

bool PdfÇizici::newPage() {
  if (!cr_) return false;
  cairo_show_page(cr_);
  return true;
}

bool PdfÇizici::abort() {
  // Only the reported state changes; the surface stays as it is.
  durum_ = QPrinter::Aborted;
  return true;
}

// Device pixels from the painted area's corner, onto the page in points.
void PdfÇizici::DönüşümüKur() {
  if (!cr_) return;
  // At 1200 dpi, one device pixel is 72 / 1200 = 0.06 point.
  const double ölçek = 72.0 / çözünürlük_;
  const QRectF alan = Alan();
  cairo_matrix_t m;
  // QTransform applies its factors left to right: the painter's transform first, then the shift by
  // the painted area's corner, then the scale to points. Device point (0, 0) therefore lands at
  // the margin's corner.
  const QTransform t = dönüşüm_ * QTransform::fromTranslate(alan.left(), alan.top()) *
                       QTransform::fromScale(ölçek, ölçek);
  // cairo takes xx, yx, xy, yy, x0, y0; Qt's m12 is the y-from-x term and m21 the x-from-y term,
  // so they go in this order.
  cairo_matrix_init(&m, t.m11(), t.m12(), t.m21(), t.m22(), t.dx(), t.dy());
  cairo_set_matrix(cr_, &m);
}

void PdfÇizici::updateState(const QPaintEngineState& durum) {
  const QPaintEngine::DirtyFlags kirli = durum.state();
  // Only the parts flagged dirty are taken; the pen, brush and transform persist between calls.
  if (kirli & QPaintEngine::DirtyTransform) dönüşüm_ = durum.transform();
  if (kirli & QPaintEngine::DirtyPen) kalem_ = durum.pen();
  if (kirli & QPaintEngine::DirtyBrush) fırça_ = durum.brush();
  DönüşümüKur();
}

void PdfÇizici::Doldur(const QPainterPath& yol, const QBrush& fırça) {
  if (fırça.style() == Qt::NoBrush) return;
  YoluKur(cr_, yol);
  cairo_set_fill_rule(
      cr_, yol.fillRule() == Qt::WindingFill ? CAIRO_FILL_RULE_WINDING : CAIRO_FILL_RULE_EVEN_ODD);
  RengiSeç(cr_, fırça.color());
  cairo_fill(cr_);
}

void PdfÇizici::Çiz(const QPainterPath& yol) {
  if (kalem_.style() == Qt::NoPen) return;
  YoluKur(cr_, yol);
  RengiSeç(cr_, kalem_.color());
  // User space is device pixels, so any narrower pen, Qt's zero-width cosmetic pen included, is
  // stroked one device pixel wide.
  cairo_set_line_width(cr_, std::max(kalem_.widthF(), 1.0));
  cairo_stroke(cr_);
}

void PdfÇizici::drawPath(const QPainterPath& yol) {
  if (!cr_) return;
  // The fill is drawn first so the outline lies on top of it.
  Doldur(yol, fırça_);
  Çiz(yol);
}

void PdfÇizici::drawPolygon(const QPointF* noktalar, int sayı, PolygonDrawMode kip) {
  QPainterPath yol;
  yol.setFillRule(kip == QPaintEngine::WindingMode ? Qt::WindingFill : Qt::OddEvenFill);
  // With no points the path is empty, and nothing is painted.
  if (sayı > 0) yol.moveTo(noktalar[0]);
  for (int i = 1; i < sayı; ++i) yol.lineTo(noktalar[i]);
  // A polyline stays open and is only stroked.
  if (kip != QPaintEngine::PolylineMode) yol.closeSubpath();
  if (!cr_) return;
  if (kip != QPaintEngine::PolylineMode) Doldur(yol, fırça_);
  Çiz(yol);
}

void PdfÇizici::drawImage(const QRectF& hedef, const QImage& resim, const QRectF& kaynak,
                          Qt::ImageConversionFlags) {
  if (!cr_ || resim.isNull()) return;
  // Only the source rectangle is copied, converted to premultiplied ARGB32, whose native-endian
  // 32-bit pixel layout matches cairo's ARGB32 format.
  const QImage parça =
      resim.copy(kaynak.toAlignedRect()).convertToFormat(QImage::Format_ARGB32_Premultiplied);
  // The cairo surface borrows parça's pixels, so it is destroyed within this call while parça is
  // still alive.
  cairo_surface_t* görüntü = cairo_image_surface_create_for_data(
      const_cast<uchar*>(parça.constBits()), CAIRO_FORMAT_ARGB32, parça.width(), parça.height(),
      static_cast<int>(parça.bytesPerLine()));
  cairo_save(cr_);
  cairo_translate(cr_, hedef.left(), hedef.top());
  // The scale maps the copied pixels onto the target rectangle, and save and restore keep the page
  // matrix around it.
  cairo_scale(cr_, hedef.width() / parça.width(), hedef.height() / parça.height());
  cairo_set_source_surface(cr_, görüntü, 0, 0);
  cairo_paint(cr_);
  cairo_restore(cr_);
  cairo_surface_destroy(görüntü);
}

void PdfÇizici::drawPixmap(const QRectF& hedef, const QPixmap& resim, const QRectF& kaynak) {
  drawImage(hedef, resim.toImage(), kaynak, Qt::AutoColor);
}

const PdfÇizici::Yüz* PdfÇizici::YazıYüzü(const QRawFont& yazı) {
  // The key holds the traits that choose a face but not its size, because each call sets the size
  // with cairo_set_font_size.
  const QString anahtar = yazı.familyName() + u'|' + yazı.styleName() + u'|' +
                          QString::number(yazı.weight()) + u'|' + QString::number(yazı.style());
  if (auto bulunan = yüzler_.constFind(anahtar); bulunan != yüzler_.cend())
    return bulunan->harfbuzz ? &*bulunan : nullptr;
  // Qt takes its fonts from fontconfig: the same question finds the same file, whose glyph
  // numbers both HarfBuzz and cairo use.
  FcPattern* desen = FcPatternCreate();
  FcPatternAddString(desen, FC_FAMILY,
                     reinterpret_cast<const FcChar8*>(yazı.familyName().toUtf8().constData()));
  FcPatternAddString(desen, FC_STYLE,
                     reinterpret_cast<const FcChar8*>(yazı.styleName().toUtf8().constData()));
  FcConfigSubstitute(nullptr, desen, FcMatchPattern);
  FcDefaultSubstitute(desen);
  FcResult sonuç;
  FcPattern* bulunan = FcFontMatch(nullptr, desen, &sonuç);
  FcPatternDestroy(desen);
  Yüz yüz;
  FcChar8* dosya = nullptr;
  FcChar8* aile = nullptr;
  int sıra = 0;
  if (bulunan && FcPatternGetString(bulunan, FC_FILE, 0, &dosya) == FcResultMatch &&
      FcPatternGetString(bulunan, FC_FAMILY, 0, &aile) == FcResultMatch &&
      QString::fromUtf8(reinterpret_cast<const char*>(aile)) == yazı.familyName()) {
    // FC_INDEX picks the face inside a collection file, and sıra stays 0 when the index is absent.
    FcPatternGetInteger(bulunan, FC_INDEX, 0, &sıra);
    hb_blob_t* veri = hb_blob_create_from_file_or_fail(reinterpret_cast<const char*>(dosya));
    if (veri) {
      hb_face_t* hbYüz = hb_face_create(veri, static_cast<unsigned int>(sıra));
      yüz.harfbuzz = hb_font_create(hbYüz);
      const int birim = static_cast<int>(hb_face_get_upem(hbYüz));
      // A scale equal to units per em makes HarfBuzz return positions in font units, which
      // MetinliŞekillendir converts to pixels.
      hb_font_set_scale(yüz.harfbuzz, birim, birim);
      // The font holds its own reference to the face and the face to the blob, so both can be
      // released here.
      hb_face_destroy(hbYüz);
      hb_blob_destroy(veri);
      // A face without a bold of its own is made bold by Qt, and so by cairo.
      int kalınlık = FC_WEIGHT_REGULAR;
      FcPatternGetInteger(bulunan, FC_WEIGHT, 0, &kalınlık);
      if (yazı.weight() >= QFont::DemiBold && kalınlık < FC_WEIGHT_DEMIBOLD) {
        FcPatternDel(bulunan, FC_EMBOLDEN);
        FcPatternAddBool(bulunan, FC_EMBOLDEN, FcTrue);
      }
      // cairo reads the embolden flag from this pattern, so its glyphs come out bold the way Qt's
      // do.
      yüz.cairo = cairo_ft_font_face_create_for_pattern(bulunan);
    }
  }
  if (bulunan) FcPatternDestroy(bulunan);
  yüzler_.insert(anahtar, yüz);
  // The pointer is taken from the hash after the insert; failed lookups are stored with null
  // pointers and return null.
  return yüz.harfbuzz ? &yüzler_[anahtar] : nullptr;
}

void PdfÇizici::drawTextItem(const QPointF& yer, const QTextItem& parça) {
  if (!cr_) return;
  const QString metin = parça.text();
  if (metin.isEmpty()) return;
  // QRawFont names the exact font Qt chose for this item and gives its pixel size.
  const QRawFont yazı = QRawFont::fromFont(parça.font());
  const Yüz* yüz = yazı.isValid() ? YazıYüzü(yazı) : nullptr;
  const MetinliGlifler şekil =
      yüz ? MetinliŞekillendir(yüz->harfbuzz, yazı.pixelSize(), metin,
                               parça.renderFlags() & QTextItem::RightToLeft, parça.width())
          : MetinliGlifler{};
  if (!yüz || şekil.eksikGlif) {
    // Drawn as Qt's outlines: what the file's text loses, the page keeps.
    QPaintEngine::drawTextItem(yer, parça);
    return;
  }
  std::vector<cairo_glyph_t> glifler;
  glifler.reserve(şekil.glifler.size());
  // Glyph positions are relative to the run's left end on its baseline, and yer is that point in
  // device pixels.
  for (const KümeGlifi& g : şekil.glifler) glifler.push_back({g.no, yer.x() + g.x, yer.y() + g.y});
  std::vector<cairo_text_cluster_t> kümeler;
  kümeler.reserve(şekil.kümeler.size());
  for (const MetinKümesi& k : şekil.kümeler) kümeler.push_back({k.bayt, k.glif});
  cairo_set_font_face(cr_, yüz->cairo);
  // The size is in device pixels, the unit the cairo matrix works in.
  cairo_set_font_size(cr_, yazı.pixelSize());
  RengiSeç(cr_, kalem_.color());
  // Flag 0 gives the clusters in forward order, each as a UTF-8 byte count and a glyph count that
  // together cover both arrays.
  cairo_show_text_glyphs(cr_, şekil.utf8.constData(), static_cast<int>(şekil.utf8.size()),
                         glifler.data(), static_cast<int>(glifler.size()), kümeler.data(),
                         static_cast<int>(kümeler.size()), cairo_text_cluster_flags_t(0));
}

void PdfÇizici::setProperty(PrintEnginePropertyKey anahtar, const QVariant& değer) {
  switch (anahtar) {
    case PPK_QPageLayout:
      sayfa_ = değer.value<QPageLayout>();
      break;
    case PPK_QPageSize:
      sayfa_.setPageSize(değer.value<QPageSize>());
      break;
    case PPK_QPageMargins: {
      const auto kenar = değer.value<QPair<QMarginsF, QPageLayout::Unit>>();
      // The units are set before the margins so that the margins are read in the given unit.
      sayfa_.setUnits(kenar.second);
      sayfa_.setMargins(kenar.first);
      break;
    }
    case PPK_Orientation:
      sayfa_.setOrientation(değer.toInt() == QPageLayout::Landscape ? QPageLayout::Landscape
                                                                    : QPageLayout::Portrait);
      break;
    case PPK_FullPage:
      tamSayfa_ = değer.toBool();
      break;
    case PPK_Resolution:
      // A resolution of 0 or less is ignored, since every pixel conversion divides by it.
      if (değer.toInt() > 0) çözünürlük_ = değer.toInt();
      break;
    case PPK_DocumentName:
      belgeAdı_ = değer.toString();
      break;
    case PPK_OutputFileName:
      // A new path takes effect at the next begin, which creates the surface.
      yol_ = değer.toString();
      break;
    default:
      break;
  }
}

QVariant PdfÇizici::property(PrintEnginePropertyKey anahtar) const {
  switch (anahtar) {
    case PPK_QPageLayout:
      return QVariant::fromValue(sayfa_);
    case PPK_QPageSize:
      return QVariant::fromValue(sayfa_.pageSize());
    case PPK_QPageMargins:
      return QVariant::fromValue(
          QPair<QMarginsF, QPageLayout::Unit>(sayfa_.margins(), sayfa_.units()));
    case PPK_Orientation:
      return sayfa_.orientation();
    case PPK_FullPage:
      return tamSayfa_;
    case PPK_Resolution:
      return çözünürlük_;
    case PPK_DocumentName:
      return belgeAdı_;
    case PPK_OutputFileName:
      return yol_;
    case PPK_PageRect:
      return tamSayfa_ ? sayfa_.fullRectPixels(çözünürlük_) : sayfa_.paintRectPixels(çözünürlük_);
    case PPK_PaperRect:
      return sayfa_.fullRectPixels(çözünürlük_);
    case PPK_CopyCount:
    case PPK_NumberOfCopies:
      // Exactly one copy is reported, and multiple copies are refused.
      return 1;
    case PPK_SupportsMultipleCopies:
      return false;
    case PPK_ColorMode:
      return QPrinter::Color;
    default:
      return {};
  }
}

int PdfÇizici::metric(QPaintDevice::PaintDeviceMetric ölçü) const {
  const QRectF alan = Alan();
  switch (ölçü) {
    case QPaintDevice::PdmWidth:
      // Width and height are in device pixels at çözünürlük_, covering the whole sheet or the area
      // inside the margins as PPK_FullPage says; Qt lays out its pages by these values.
      return qRound(alan.width());
    case QPaintDevice::PdmHeight:
      return qRound(alan.height());
    case QPaintDevice::PdmWidthMM:
      // At 1200 dpi, a width of 9588 pixels gives 9588 × 25.4 / 1200 ≈ 203 mm.
      return qRound(alan.width() * 25.4 / çözünürlük_);
    case QPaintDevice::PdmHeightMM:
      return qRound(alan.height() * 25.4 / çözünürlük_);
    case QPaintDevice::PdmDpiX:
    case QPaintDevice::PdmDpiY:
    case QPaintDevice::PdmPhysicalDpiX:
    case QPaintDevice::PdmPhysicalDpiY:
      return çözünürlük_;
    case QPaintDevice::PdmNumColors:
      return INT_MAX;
    case QPaintDevice::PdmDepth:
      return 32;
    case QPaintDevice::PdmDevicePixelRatio:
      return 1;
    case QPaintDevice::PdmDevicePixelRatioScaled:
      return static_cast<int>(QPaintDevice::devicePixelRatioFScale());
    default:
      return 0;
  }
}
