#include "metinli_pdf.h"

#include "pdf_cizici.h"

MetinliPdfYazıcısı::MetinliPdfYazıcısı(const QString& yol)
    : QPrinter(QPrinter::HighResolution), çizici_(std::make_unique<PdfÇizici>(yol)) {
  setEngines(çizici_.get(), çizici_.get());
}

MetinliPdfYazıcısı::~MetinliPdfYazıcısı() = default;
