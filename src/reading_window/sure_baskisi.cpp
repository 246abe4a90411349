/*
 * Prints a sura through the shared pagination. SureyiBas sets the margins and a document name,
 * builds the reading document at the clamped size, draws the page number in the footer and keeps
 * each verse unbroken. SureyiPdfeYaz first points a printer at a PDF file.
 */
#include "sure_baskisi.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>

#include "okuma_belgesi.h"
#include "yazdirma.h"

namespace {
constexpr int SayfaNumarasıPuntosu = 9;
constexpr double AyakYüksekliği = 24;  // points: the number and the space above it
}  // namespace

// For example, 16 gives 14, 8 gives 10, and 12 stays 12.
double BaskıPuntosu(double okumaPuntosu) {
  return std::clamp(okumaPuntosu, EnKüçükBaskıPuntosu, EnBüyükBaskıPuntosu);
}

bool SureyiBas(const OkumaSuresi& sure, double okumaPuntosu, QPrinter& yazıcı) {
  yazıcı.setFullPage(false);
  yazıcı.setPageMargins(QMarginsF(BaskıKenarıMm, BaskıKenarıMm, BaskıKenarıMm, BaskıKenarıMm),
                        QPageLayout::Millimeter);
  // A document name the caller already set is kept.
  if (yazıcı.docName().isEmpty()) yazıcı.setDocName(SureAdıBaşlığı(sure.bilgi.ad));
  const OkumaBelgesi belge =
      OkumaBelgesiKur(sure, {YazdırmaYazıTipi, BaskıPuntosu(okumaPuntosu), std::nullopt});
  SayfaAyağı ayak;
  ayak.yükseklik = AyakYüksekliği;
  ayak.çiz = [](QPainter& kalem, const QRectF& alan, int sayfa, int) {
    QFont yazı(YazdırmaYazıTipi);
    yazı.setPixelSize(SayfaNumarasıPuntosu);
    kalem.setFont(yazı);
    kalem.setPen(Qt::black);
    kalem.drawText(alan, Qt::AlignHCenter | Qt::AlignBottom, QString::number(sayfa));
  };
  // A verse's texts stay on one page, and the heading with the first verse.
  QList<BelgeAralığı> bölünmezler;
  for (const AyetAralığı& ayet : belge.ayetler)
    bölünmezler << BelgeAralığı{bölünmezler.isEmpty() ? 0 : ayet.başlangıç, ayet.bitiş};
  SayfalaraBas(*belge.belge, yazıcı, ayak, bölünmezler);
  return yazıcı.printerState() != QPrinter::Error;
}

bool SureyiPdfeYaz(const OkumaSuresi& sure, double okumaPuntosu, const QString& yol) {
  QPrinter yazıcı(QPrinter::HighResolution);
  const QPrinterInfo varsayılan = QPrinterInfo::defaultPrinter();
  yazıcı.setOutputFormat(QPrinter::PdfFormat);
  yazıcı.setOutputFileName(yol);
  yazıcı.setPageSize(varsayılan.isNull() ? QPageSize(QPageSize::A4) : varsayılan.defaultPageSize());
  // A PDF counts as written only when the file also has content.
  return SureyiBas(sure, okumaPuntosu, yazıcı) && QFileInfo(yol).size() > 0;
}
