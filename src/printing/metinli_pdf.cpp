/*
 * Builds the text-keeping PDF printer: the owning base makes the PdfÇizici for the path, and the
 * printer uses it as both its paint engine and its print engine.
 */
#include "metinli_pdf.h"

#include "pdf_cizici.h"

PdfÇiziciSahibi::PdfÇiziciSahibi(const QString& yol) : çizici(std::make_unique<PdfÇizici>(yol)) {}

PdfÇiziciSahibi::~PdfÇiziciSahibi() = default;

MetinliPdfYazıcısı::MetinliPdfYazıcısı(const QString& yol)
    : PdfÇiziciSahibi(yol), QPrinter(QPrinter::HighResolution) {
  setEngines(çizici.get(), çizici.get());
}
