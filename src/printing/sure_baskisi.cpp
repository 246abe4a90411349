/*
 * Holds the reading size within print limits and prints a sura document through SayfalaraBas, with
 * fixed margins, a centred page number in the footer and each verse kept together. PdfeYaz runs
 * any such print job on a PDF printer.
 */
#include "sure_baskisi.h"

#include <QFileInfo>
#include <QMarginsF>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <algorithm>

#include "metinli_pdf.h"

namespace {
constexpr int SayfaNumarasıPuntosu = 9;
constexpr double AyakYüksekliği = 24;  // points: the number and the space above it
}  // namespace

// For example, 16 gives 14 and 8 gives 10.
double BaskıPuntosu(double okumaPuntosu) {
  return std::clamp(okumaPuntosu, EnKüçükBaskıPuntosu, EnBüyükBaskıPuntosu);
}

bool SureBelgesiniBas(const QTextDocument& belge, const QList<BelgeAralığı>& ayetler,
                      QPrinter& yazıcı) {
  yazıcı.setFullPage(false);
  yazıcı.setPageMargins(QMarginsF(BaskıKenarıMm, BaskıKenarıMm, BaskıKenarıMm, BaskıKenarıMm),
                        QPageLayout::Millimeter);
  SayfaAyağı ayak;
  ayak.yükseklik = AyakYüksekliği;
  // The footer painter works in points, so a pixel size of 9 gives a 9-point number at the bottom
  // centre of the band.
  ayak.çiz = [](QPainter& kalem, const QRectF& alan, int sayfa, int) {
    QFont yazı(YazdırmaYazıTipi);
    yazı.setPixelSize(SayfaNumarasıPuntosu);
    kalem.setFont(yazı);
    kalem.setPen(Qt::black);
    kalem.drawText(alan, Qt::AlignHCenter | Qt::AlignBottom, QString::number(sayfa));
  };
  // A verse's texts stay on one page, and the heading with the first verse.
  QList<BelgeAralığı> bölünmezler;
  // Only the first range is widened to start at position 0, so everything before the first verse
  // joins it; later ranges keep their own start.
  for (const BelgeAralığı& ayet : ayetler)
    bölünmezler << BelgeAralığı{bölünmezler.isEmpty() ? 0 : ayet.başlangıç, ayet.bitiş};
  SayfalaraBas(belge, yazıcı, ayak, bölünmezler);
  return yazıcı.printerState() != QPrinter::Error;
}

bool PdfeYaz(const QString& yol, const std::function<bool(QPrinter&)>& bas) {
  MetinliPdfYazıcısı yazıcı(yol);
  const QPrinterInfo varsayılan = QPrinterInfo::defaultPrinter();
  yazıcı.setPageSize(varsayılan.isNull() ? QPageSize(QPageSize::A4) : varsayılan.defaultPageSize());
  // A job that reports success but leaves the file empty or missing still counts as a failure.
  return bas(yazıcı) && QFileInfo(yol).size() > 0;
}
