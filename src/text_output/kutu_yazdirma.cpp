/*
 * Prints a box's text under a heading: the box is filled with the heading in bold over the text in
 * the fixed print font, then its document is paginated onto a printer from YazıcıyıHazırla, the
 * three steps handed to AdımAdım in order.
 */
#include "kutu_yazdirma.h"

#include <QPrinter>

#include "hata_isleyici.h"
#include "sure_basligi.h"
#include "yazdirma.h"
#include "zengin_metin_kutusu.h"

void YazdırKutusunuDoldur(ZenginMetinKutusu& yazdırKutusu, const QString& başlık,
                          const QString& metin) {
  yazdırKutusu.SetFontName(YazdırmaYazıTipi);
  yazdırKutusu.SetFontSize(YazdırmaPuntosu);
  yazdırKutusu.SetText(BaşlıklıMetin(başlık, metin));
  yazdırKutusu.SetSelStart(0);
  // Selects exactly the heading's characters from position 0 (a 12-character heading gives the run
  // 0 to 12), so only the heading turns bold.
  yazdırKutusu.SetSelLength(static_cast<int>(başlık.size()));
  yazdırKutusu.SetSelBold(true);
  yazdırKutusu.SetSelStart(0);
}

void Yazdır(ZenginMetinKutusu& yazdırKutusu, const std::function<QString()>& başlık,
            const QString& metin) {
  const std::unique_ptr<QPrinter> yazıcı = YazıcıyıHazırla();
  // With no printer, neither the heading function nor the box is touched.
  if (!yazıcı) return;
  QString sureBaşlığı;
  // The heading is captured by reference, so the later steps see the value the first step stored.
  AdımAdım({[&] { sureBaşlığı = başlık(); },
            [&] { YazdırKutusunuDoldur(yazdırKutusu, sureBaşlığı, metin); },
            [&] {
              yazıcı->setDocName(sureBaşlığı);
              SayfalaraBas(*yazdırKutusu.document(), *yazıcı);
            }});
}
