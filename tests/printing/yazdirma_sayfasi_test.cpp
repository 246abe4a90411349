// Printed pages as the queue receives them, read as a person reads the paper.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <iostream>

#include "ana_form_duzenegi.h"
#include "basili_sayfa.h"
#include "bicim_okuma.h"
#include "bul_sonucu_formu.h"
#include "cups_pdf_kuyrugu.h"
#include "kutu_yazdirma.h"
#include "menu_yardimcisi.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "sayfa_denetimi.h"
#include "vurgulama.h"
#include "yazdirma.h"
#include "zengin_metin_kutusu.h"

namespace {

using AnaFormSayfası = AnaFormDüzeneği;
using BulSonucuSayfası = Oturum;

// Item text handed to Tıkla to pick the print entry from the context menu.
const QString Yazdır = QStringLiteral("Yazdır");
// The longest verse, under its heading: Bakara is revealed 87th and stands 2nd.
const QString BakaraBaşlığı = QStringLiteral("Bakara (87/2)");

void BakaraDeğiştir(AnaForm& f, int ayet) {
  const QList<QListWidgetItem*> bakara = f.SureListesi->findItems("Bakara", Qt::MatchExactly);
  // An ASSERT inside a void helper returns only from the helper, so the calling test goes on after
  // a failed find.
  ASSERT_EQ(bakara.size(), 1);
  f.SureListesi->setCurrentItem(bakara[0]);
  // Rows count from zero, so verse 282 is row 281.
  f.AyetListesi->setCurrentRow(ayet - 1);
}

// The first word of the box, in red bold as a search leaves it.
void İlkSözcüğüVurgula(ZenginMetinKutusu& kutu) {
  // Section 0 is the text before the first whitespace character; a box starting with a space would
  // give an empty word.
  const QString sözcük = kutu.Text().section(QRegularExpression("\\s"), 0, 0);
  İfadeyiVurgula(kutu, sözcük);
  ASSERT_FALSE(KırmızıKalınYerler(kutu).isEmpty()) << sözcük.toStdString();
}

// Prints through the box's context menu and returns the received PDF's path.
QString MenüdenYazdır(ZenginMetinKutusu* kutu, QMenu* menü, const QString& başlık) {
  // Taken before the click, so the moment handed to PdfiBekle comes before the print job.
  const QDateTime önce = QDateTime::currentDateTime();
  Tıkla(kutu, menü, Qt::RightButton, Yazdır);
  QString pdf;
  // A non-empty return is the reason the page did not match; the path comes back through the out
  // parameter.
  const QString okunan = PdfiBekle(önce, başlık, kutu->Text(), &pdf);
  EXPECT_TRUE(okunan.isEmpty()) << okunan.toStdString();
  return pdf;
}

TEST_F(AnaFormSayfası, EnUzunAyetHerKutudanOkunurBoyuttaBirkaçSatıraSığar) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  AnaForm& f = Başlat();
  BakaraDeğiştir(f, 282);
  // Both translation boxes are printed in turn; SCOPED_TRACE tags each failure with the box index.
  for (int i : {0, 1}) {
    SCOPED_TRACE(i);
    Tıkla(f.AyetMetniKutusu[i], f.SağMenü, Qt::LeftButton);  // the box takes the focus
    ASSERT_EQ(f.EtkinMetinKutusu, i);
    ZenginMetinKutusu& kutu = *f.AyetMetniKutusu[i];
    İlkSözcüğüVurgula(kutu);
    const QString pdf = MenüdenYazdır(&kutu, f.SağMenü, BakaraBaşlığı);
    // With no PDF, MenüdenYazdır has already recorded the failure, so the page checks are skipped
    // for that box.
    if (pdf.isEmpty()) continue;
    const SayfaÖzeti özet = SayfayıDenetle(pdf, BakaraBaşlığı, kutu.Text());
    EXPECT_EQ(özet.sayfa, 1);
    // At least five lines shows that the longest verse was wrapped rather than run off the page.
    EXPECT_GE(özet.ayetSatırı, 5) << "wrapped within the printable width";
    std::cout << "2:282, translation " << i + 1 << ": heading " << özet.başlıkYüksekliği
              << " pt tall, verse on " << özet.ayetSatırı << " lines\n";
  }
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(AnaFormSayfası, BoşKutuKalınBaşlığıVeBoşSatırıBasar) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  AnaForm& f = Başlat();
  Tıkla(f.AyetMetniKutusu[1], f.SağMenü, Qt::LeftButton);
  f.AyetMetniKutusu[1]->SetText(QString());
  const QString başlık = QStringLiteral("Fatiha (5/1)");
  const QString pdf = MenüdenYazdır(f.AyetMetniKutusu[1], f.SağMenü, başlık);
  ASSERT_FALSE(pdf.isEmpty());
  // Emptying the box leaves only the heading and one blank line, the heading followed by two
  // newlines.
  EXPECT_EQ(f.YazdırKutusu->Text(), başlık + "\n\n");
  const SayfaÖzeti özet = SayfayıDenetle(pdf, başlık, QString());
  EXPECT_EQ(özet.sayfa, 1);
}

TEST_F(BulSonucuSayfası, KırmızıKalınBulgularKağıttaDüzBaşlıkYalnızcaKalın) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  ASSERT_FALSE(KırmızıParçalar(*d.AyetMetniKutusu).isEmpty()) << "the box shows the hits";
  // The heading as the labels show it: the name, then the two order numbers in parentheses, as in
  // "Bakara (87/2)".
  const QString başlık = d.SureAdıEtiketi->text() + " (" + d.İnişSırasıEtiketi->text() + "/" +
                         d.KurandakiSırasıEtiketi->text() + ")";
  const QString pdf = MenüdenYazdır(d.AyetMetniKutusu, pencere->SağMenü(), başlık);
  ASSERT_FALSE(pdf.isEmpty());
  const SayfaÖzeti özet = SayfayıDenetle(pdf, başlık, d.AyetMetniKutusu->Text());
  EXPECT_GE(özet.ayetSatırı, 1);
  EXPECT_TRUE(mesajlar_.isEmpty());
}

// Fills a print box as the windows do and prints it at one resolution; the received PDF.
QString ÇözünürlükteBas(int dpi, const QString& başlık, const QString& metin) {
  ZenginMetinKutusu kutu;
  YazdırKutusunuDoldur(kutu, başlık, metin);
  QPrinter yazıcı(QPrinterInfo::printerInfo(QPrinterInfo::defaultPrinterName()));
  yazıcı.setResolution(dpi);
  // Checked because a printer may not take every resolution it is given.
  EXPECT_EQ(yazıcı.resolution(), dpi);
  const QDateTime önce = QDateTime::currentDateTime();
  SayfalaraBas(*kutu.document(), yazıcı);
  QString pdf;
  const QString okunan = PdfiBekle(önce, başlık, metin, &pdf);
  EXPECT_TRUE(okunan.isEmpty()) << dpi << " dpi: " << okunan.toStdString();
  return pdf;
}

TEST(YazdırmaÇözünürlüğü, HerÇözünürlükteAynıSayfa) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  const QString ayet = PaketMetinleri(1)[2][282];
  QList<BasılıSözcük> ilk;
  // The first resolution that yields a PDF is the reference; every later one must match it word
  // for word and in place within 0.1 pt.
  for (int dpi : {1200, 600, 300, 72}) {
    SCOPED_TRACE(dpi);
    const QString pdf = ÇözünürlükteBas(dpi, BakaraBaşlığı, ayet);
    if (pdf.isEmpty()) continue;
    SayfayıDenetle(pdf, BakaraBaşlığı, ayet);
    const QList<BasılıSözcük> sözcükler = BasılıBelgeyiOku(pdf).sözcükler;
    if (ilk.isEmpty()) {
      ilk = sözcükler;
      continue;
    }
    ASSERT_EQ(sözcükler.size(), ilk.size());
    for (qsizetype i = 0; i < ilk.size(); ++i) {
      EXPECT_EQ(sözcükler[i].metin, ilk[i].metin);
      // A tenth of a point: much less than a pixel at 72 dpi, and than a letter anywhere.
      EXPECT_NEAR(sözcükler[i].kutu.left(), ilk[i].kutu.left(), 0.1) << i;
      EXPECT_NEAR(sözcükler[i].kutu.top(), ilk[i].kutu.top(), 0.1) << i;
    }
  }
}

TEST(YazdırmaSayfaları, UzunMetinSayfalaraBölünürHerSözcükKağıtta) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  QStringList ayetler;
  // Verses 275 to 286 from both text packages, 24 in all, joined by newlines so the text runs past
  // one page.
  for (int no = 275; no <= 286; ++no)
    ayetler << PaketMetinleri(1)[2][no] << PaketMetinleri(2)[2][no];
  const QString metin = ayetler.join(u'\n');
  const QString pdf = ÇözünürlükteBas(1200, BakaraBaşlığı, metin);
  ASSERT_FALSE(pdf.isEmpty());
  const SayfaÖzeti özet = SayfayıDenetle(pdf, BakaraBaşlığı, metin);
  EXPECT_GE(özet.sayfa, 2);
  // Each page is filled before the next starts: no page ends in the upper half.
  const QList<BasılıSözcük> sözcükler = BasılıBelgeyiOku(pdf).sözcükler;
  // The last page is left out, since it alone may end early.
  for (int sayfa = 0; sayfa + 1 < özet.sayfa; ++sayfa) {
    double son = 0;
    for (const BasılıSözcük& s : sözcükler)
      if (s.sayfa == sayfa) son = std::max(son, s.kutu.bottom());
    // A page's lowest word bottom must lie past half the paper height.
    EXPECT_GT(son, KuyruğunKağıdı.height() / 2) << sayfa;
  }
}

}  // namespace
