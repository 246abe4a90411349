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

#include "mesaj_kutusu.h"
#include "sayfa_bolme.h"

std::unique_ptr<QPrinter> YazıcıyıHazırla() {
  const QString yazıcıAdı = QPrinterInfo::defaultPrinterName();
  if (yazıcıAdı.isEmpty()) {
    MesajKutusunuOrtala();
    MesajKutusuGöster(MesajSimgesi::Kritik, YazıcıYokMesajı);
    return nullptr;
  }
  return std::make_unique<QPrinter>(QPrinterInfo::printerInfo(yazıcıAdı), QPrinter::HighResolution);
}

namespace {
struct BasılacakSatır {
  QTextLine satır;
  QPointF blokYeri;
};
}  // namespace

void SayfalaraBas(const QTextDocument& belge, QPrinter& yazıcı, const SayfaAyağı& ayak,
                  const QList<BelgeAralığı>& bölünmezler) {
  // The box's own document follows its widget's width.  A copy is laid out on a fixed
  // fine-grained reference, as wide as the printable area, and scaled onto the printer: its
  // point sizes hold and its lines break alike at every printer resolution.
  constexpr int ReferansDpi = 1200;
  QImage referans(1, 1, QImage::Format_Mono);
  referans.setDotsPerMeterX(qRound(ReferansDpi / 0.0254));
  referans.setDotsPerMeterY(qRound(ReferansDpi / 0.0254));
  std::unique_ptr<QTextDocument> düzenli(belge.clone());
  düzenli->setUseDesignMetrics(true);
  düzenli->setDocumentMargin(0);
  düzenli->documentLayout()->setPaintDevice(&referans);
  constexpr double NoktaBaşına = ReferansDpi / 72.0;
  const QSizeF alan = yazıcı.pageLayout().paintRect(QPageLayout::Point).size() * NoktaBaşına;
  const double sayfaYüksekliği = alan.height() - ayak.yükseklik * NoktaBaşına;
  // One long page: the breaks are chosen here, line by line, so a stretch kept together moves
  // to the next page whole and the document's own pagination never draws a line twice.
  düzenli->setTextWidth(alan.width());

  QList<BasılacakSatır> satırlar;
  QList<SatırYeri> yerler;
  QList<int> blokİlkSatırı;  // by block number
  for (QTextBlock blok = düzenli->begin(); blok.isValid(); blok = blok.next()) {
    const QPointF yer = düzenli->documentLayout()->blockBoundingRect(blok).topLeft();
    blokİlkSatırı << static_cast<int>(satırlar.size());
    const QTextLayout* düzen = blok.layout();
    for (int i = 0; i < düzen->lineCount(); ++i) {
      const QTextLine satır = düzen->lineAt(i);
      satırlar << BasılacakSatır{satır, yer};
      yerler << SatırYeri{yer.y() + satır.y(), yer.y() + satır.y() + satır.height()};
    }
  }
  blokİlkSatırı << static_cast<int>(satırlar.size());
  QList<BölünmezSatırlar> bölünmezSatırlar;
  for (const BelgeAralığı& a : bölünmezler) {
    const QTextBlock ilk = düzenli->findBlock(a.başlangıç);
    const QTextBlock son = düzenli->findBlock(std::max(a.başlangıç, a.bitiş - 1));
    if (!ilk.isValid() || !son.isValid()) continue;
    const int ilkSatır = blokİlkSatırı[ilk.blockNumber()];
    const int sonSatır = blokİlkSatırı[son.blockNumber() + 1] - 1;
    if (ilkSatır <= sonSatır) bölünmezSatırlar << BölünmezSatırlar{ilkSatır, sonSatır};
  }
  QList<int> başlar = SayfaBaşları(yerler, sayfaYüksekliği, bölünmezSatırlar);
  if (başlar.isEmpty()) başlar << 0;  // an empty document is one blank page
  başlar << static_cast<int>(satırlar.size());

  QPainter kalem(&yazıcı);
  if (!kalem.isActive()) return;
  kalem.scale(yazıcı.resolution() / double(ReferansDpi), yazıcı.resolution() / double(ReferansDpi));
  const int sayfaSayısı = static_cast<int>(başlar.size()) - 1;
  for (int no = 0; no < sayfaSayısı; ++no) {
    if (no > 0) yazıcı.newPage();
    const int ilk = başlar[no];
    const double üst = ilk < satırlar.size() ? yerler[ilk].üst : 0;
    for (int i = ilk; i < başlar[no + 1]; ++i)
      satırlar[i].satır.draw(&kalem, satırlar[i].blokYeri - QPointF(0, üst));
    if (ayak.çiz) {
      kalem.save();
      kalem.scale(NoktaBaşına, NoktaBaşına);
      ayak.çiz(kalem,
               QRectF(0, sayfaYüksekliği / NoktaBaşına, alan.width() / NoktaBaşına, ayak.yükseklik),
               no + 1, sayfaSayısı);
      kalem.restore();
    }
  }
}
