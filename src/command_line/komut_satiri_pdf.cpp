#include "komut_satiri_pdf.h"

#include <QDir>
#include <QTextStream>

#include "cikis_kodlari.h"
#include "goruntu_ayarlari.h"
#include "okuma_baskisi.h"
#include "okuma_gruplari.h"
#include "okuma_icerigi.h"
#include "pdf_istegi.h"
#include "veri_oturumu.h"

namespace {

// The kinds the reading window shows, in its order, as the request chooses them.
QList<MetinTürü> Türler(const Pdfİsteği& istek) {
  QList<MetinTürü> türler;
  for (const MetinTürüTanımı& tanım : MetinTürleri()) {
    switch (tanım.tür) {
      case MetinTürü::Arapça:
        if (istek.arapça) türler << tanım.tür;
        break;
      case MetinTürü::Çeviri1:
      case MetinTürü::Çeviri2:
        if (!istek.çeviri || *istek.çeviri == (tanım.tür == MetinTürü::Çeviri1 ? 0 : 1))
          türler << tanım.tür;
        break;
    }
  }
  return türler;
}

// The unit's verses; a new unit reads its own here.
OkumaSuresi Birimi(const Pdfİsteği& istek) {
  switch (istek.birim) {
    case PdfBirimi::Sure:
      break;
  }
  return SureyiGruplarıylaOku(istek.no, Türler(istek));
}

}  // namespace

int KomutSatırıPdf(const QStringList& args, QTextStream& err, const QString& programKlasörü) {
  QString hata;
  const auto istek = PdfİsteğiniOku(args, hata);
  if (!istek) {
    err << hata << u'\n' << PdfKullanımı << u'\n';
    err.flush();
    return ÇıkışKullanılamaz;
  }
  return VeriyleÇalış(programKlasörü, err, [&]() {
    const OkumaSuresi içerik = Birimi(*istek);
    // The reading window's size before any zoom or setting.
    const double punto = PuntoDeğeri(GörüntüDeğerleri{}.YazıBoyutuSırası);
    if (SureyiPdfeYaz(içerik, punto, istek->dosya)) return ÇıkışTamam;
    err << QStringLiteral("PDF dosyası yazılamadı: ") << QDir::toNativeSeparators(istek->dosya)
        << u'\n';
    return ÇıkışKullanılamaz;
  });
}
