#include "yazdirma.h"

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QPainter>
#include <QPrinter>
#include <QPrinterInfo>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <memory>

#include "hata_isleyici.h"
#include "mesaj_kutusu.h"
#include "sure_basligi.h"
#include "zengin_metin_kutusu.h"

void YazdırKutusunuDoldur(ZenginMetinKutusu& yazdırKutusu, const QString& başlık,
                          const QString& metin) {
  yazdırKutusu.SetFontName(YazdırmaYazıTipi);
  yazdırKutusu.SetFontSize(YazdırmaPuntosu);
  yazdırKutusu.SetText(BaşlıklıMetin(başlık, metin));
  yazdırKutusu.SetSelStart(0);
  yazdırKutusu.SetSelLength(static_cast<int>(başlık.size()));
  yazdırKutusu.SetSelBold(true);
  yazdırKutusu.SetSelStart(0);
}

void Yazdır(ZenginMetinKutusu& yazdırKutusu, const std::function<QString()>& başlık,
            const QString& metin) {
  const QString yazıcıAdı = QPrinterInfo::defaultPrinterName();
  if (yazıcıAdı.isEmpty()) {
    MesajKutusunuOrtala();
    MesajKutusuGöster(MesajSimgesi::Kritik, YazıcıYokMesajı);
    return;
  }
  QString sureBaşlığı;
  AdımAdım({[&] { sureBaşlığı = başlık(); },
            [&] { YazdırKutusunuDoldur(yazdırKutusu, sureBaşlığı, metin); },
            [&] {
              QPrinter yazıcı(QPrinterInfo::printerInfo(yazıcıAdı), QPrinter::HighResolution);
              yazıcı.setDocName(sureBaşlığı);
              SayfalaraBas(*yazdırKutusu.document(), yazıcı);
            }});
}

void SayfalaraBas(const QTextDocument& belge, QPrinter& yazıcı, const SayfaAyağı& ayak) {
  // The box's own document follows its widget's width.  A copy is laid out on a fixed
  // fine-grained reference, its pages the printable area's size, and scaled onto the printer:
  // its point sizes hold and its lines break alike at every printer resolution.
  constexpr int ReferansDpi = 1200;
  QImage referans(1, 1, QImage::Format_Mono);
  referans.setDotsPerMeterX(qRound(ReferansDpi / 0.0254));
  referans.setDotsPerMeterY(qRound(ReferansDpi / 0.0254));
  std::unique_ptr<QTextDocument> sayfalı(belge.clone());
  sayfalı->setUseDesignMetrics(true);
  sayfalı->setDocumentMargin(0);
  sayfalı->documentLayout()->setPaintDevice(&referans);
  constexpr double NoktaBaşına = ReferansDpi / 72.0;
  const QSizeF alan = yazıcı.pageLayout().paintRect(QPageLayout::Point).size() * NoktaBaşına;
  const QSizeF sayfa(alan.width(), alan.height() - ayak.yükseklik * NoktaBaşına);
  sayfalı->setPageSize(sayfa);

  // Each line goes on the page its top is on (the layout moves a line that would cross a
  // page's end to the next one), and only there: the document's own printing also draws the
  // lines beside a page break on both pages, hidden by the paper's edge but read twice from
  // the file.
  QPainter kalem(&yazıcı);
  if (!kalem.isActive()) return;
  kalem.scale(yazıcı.resolution() / double(ReferansDpi), yazıcı.resolution() / double(ReferansDpi));
  for (int no = 0; no < sayfalı->pageCount(); ++no) {
    if (no > 0) yazıcı.newPage();
    const double üst = no * sayfa.height();
    for (QTextBlock blok = sayfalı->begin(); blok.isValid(); blok = blok.next()) {
      const QPointF yer = sayfalı->documentLayout()->blockBoundingRect(blok).topLeft();
      const QTextLayout* düzen = blok.layout();
      for (int i = 0; i < düzen->lineCount(); ++i) {
        const QTextLine satır = düzen->lineAt(i);
        // The layout puts a moved line at the page's end, give or take its rounding.
        const double satırÜstü = yer.y() + satır.y() + 1;
        if (satırÜstü >= üst && satırÜstü < üst + sayfa.height())
          satır.draw(&kalem, yer - QPointF(0, üst));
      }
    }
    if (ayak.çiz) {
      kalem.save();
      kalem.scale(NoktaBaşına, NoktaBaşına);
      ayak.çiz(kalem, QRectF(0, sayfa.height() / NoktaBaşına, alan.width() / NoktaBaşına, ayak.yükseklik),
               no + 1, sayfalı->pageCount());
      kalem.restore();
    }
  }
}
