#include "yazdirma.h"

#include <QPrinter>
#include <QPrinterInfo>
#include <QTextDocument>
#include <memory>

#include "hata_isleyici.h"
#include "mesaj_kutusu.h"
#include "sure_basligi.h"
#include "zengin_metin_kutusu.h"

namespace {
// A face every Debian desktop has, at a size that reads well on paper; the display settings
// are the screen's, not the page's.
const QString YazdırmaYazıTipi = QStringLiteral("DejaVu Sans");
constexpr double YazdırmaPuntosu = 10;
}  // namespace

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
              // The box's own document follows its widget's width; a page-sized copy prints
              // without the page numbers and margins Qt adds to an unpaginated one.
              std::unique_ptr<QTextDocument> belge(yazdırKutusu.document()->clone());
              belge->setPageSize(yazıcı.pageLayout().paintRectPixels(yazıcı.resolution()).size());
              belge->print(&yazıcı);
            }});
}
