/*
 * Writes a PDF of one unit from a terminal request, reading the data through VeriyleÇalış. Türler
 * chooses the text kinds in the order MetinTürleri gives them. Birimi reads the unit's verses
 * grouped by those kinds, and BirimiPdfeYaz lays them out at the reading window's default type
 * size.
 */
#include "komut_satiri_pdf.h"

#include <QDir>
#include <QTextStream>

#include "cikis_kodlari.h"
#include "gitme_ifadesi.h"
#include "goruntu_ayarlari.h"
#include "okuma_baskisi.h"
#include "okuma_gruplari.h"
#include "okuma_icerigi.h"
#include "pdf_istegi.h"
#include "rakamli_sayi.h"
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
        // Without --ceviri both translations are kept; --ceviri 2, stored as 1, keeps only
        // Çeviri2.
        if (!istek.çeviri || *istek.çeviri == (tanım.tür == MetinTürü::Çeviri1 ? 0 : 1))
          türler << tanım.tür;
        break;
    }
  }
  return türler;
}

// The unit's verses, or nothing with a message naming the data's range.
std::optional<OkunanBirim> Birimi(const Pdfİsteği& istek, const MushafYerleri& yerler,
                                  QString& hata) {
  // The sura number was checked while parsing, so it is read directly.
  if (istek.birim == PdfBirimi::Sure)
    return OkunanBirim{Birim::Sure, istek.no, {SureyiGruplarıylaOku(istek.no, Türler(istek))}};
  const Birim birim = istek.birim == PdfBirimi::Cüz ? Birim::Cüz : Birim::Sayfa;
  // The cüz or page number is checked against the data's range first, which also fills hata; its
  // digits are then turned into ASCII before parsing.
  if (!BirimiBul(birim, istek.numara, yerler, hata)) return std::nullopt;
  return BirimiOku(birim, RakamlıSayı(LatinRakamlarla(istek.numara)), yerler, Türler(istek));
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
    const MushafYerleri yerler = MushafYerleriniOku();
    QString aralıkHatası;
    const std::optional<OkunanBirim> birim = Birimi(*istek, yerler, aralıkHatası);
    if (!birim) {
      err << aralıkHatası << u'\n';
      return ÇıkışKullanılamaz;
    }
    // The reading window's size before any zoom or setting.
    const double punto = PuntoDeğeri(GörüntüDeğerleri{}.YazıBoyutuSırası);
    if (BirimiPdfeYaz(*birim, &yerler, punto, istek->dosya)) return ÇıkışTamam;
    err << QStringLiteral("PDF dosyası yazılamadı: ") << QDir::toNativeSeparators(istek->dosya)
        << u'\n';
    return ÇıkışKullanılamaz;
  });
}
