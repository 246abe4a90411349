/*
 * Builds every control of the search result window at fixed twip positions, without a layout
 * manager, and returns their pointers in a BulSonucuDenetimleri. DüzeniKur fixes the client size
 * and font, then creates the lists, the sura facts frame, the verse box, a value label, the close
 * button and the icon. Last it sets buddies, accessible names and tab order.
 */
#include "sonuc_duzeni.h"

#include <QApplication>
#include <QDialog>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QListWidget>
#include <QPixmapCache>
#include <QPushButton>
#include <QStyle>

#include "erisim_adi.h"
#include "kutu_cercevesi.h"
#include "program_listesi.h"
#include "renk.h"
#include "twip.h"
#include "yazi_sigdirma.h"
#include "zengin_metin_kutusu.h"

namespace {

// A fixed dialog's frame: 3 pixels each side, a 21-pixel caption bar.
constexpr int ÇerçeveGenişliğiTwip = 6 * TwipBirPiksel;
constexpr int ÇerçeveYüksekliğiTwip = 27 * TwipBirPiksel;

// Labels size themselves to their captions; only the corner is fixed.
QLabel* Etiket(QWidget* üst, const QString& başlık, int sol, int tepe) {
  auto* etiket = new QLabel(başlık, üst);
  etiket->move(Piksel(sol), Piksel(tepe));
  etiket->adjustSize();
  return etiket;
}

// The layout names MS Sans Serif; the platform's own sans family stands in for it.
QFont SansYazıTipi(double punto, bool kalın) {
  // The family follows the platform's general font; only the size and weight come from the layout.
  QFont yazıTipi = QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  yazıTipi.setPointSizeF(punto);
  yazıTipi.setBold(kalın);
  return yazıTipi;
}

// Value labels start empty and as plain text, so database text is never read as markup; the colour
// goes into WindowText on a copy of the label's palette.
QLabel* DeğerEtiketiYap(QWidget* üst, const char* ad, int sol, int tepe, std::uint32_t renk) {
  QLabel* etiket = Etiket(üst, QString(), sol, tepe);
  etiket->setObjectName(QString::fromUtf8(ad));
  etiket->setTextFormat(Qt::PlainText);
  etiket->setFont(SansYazıTipi(8.25, true));
  QPalette palet = etiket->palette();
  palet.setColor(QPalette::WindowText, RenkDeğerindenRenk(renk));
  etiket->setPalette(palet);
  return etiket;
}

// A facts caption keeps within its layout width even where this platform's font is wider.
QLabel* SınırlıEtiket(QWidget* üst, const QString& başlık, int sol, int tepe, int genişlik) {
  // Worked: "Sure Adı:" gets 645 twips, 43 pixels at 15 each, as its width before Sığdır runs on
  // the caption; adjustSize then takes the natural size of the result.
  QLabel* etiket = Etiket(üst, başlık, sol, tepe);
  etiket->resize(Piksel(genişlik), etiket->height());
  Sığdır(etiket, başlık);
  etiket->adjustSize();
  return etiket;
}

// The style's icon is read from image files; one copy serves every opening of the window.
QPixmap SimgeResmi(const QWidget& pencere) {
  constexpr int Kenar = 32;
  // An application icon, when set, is used; otherwise the style's icon is cached under a key per
  // style name, so each style keeps its own copy.
  if (!QApplication::windowIcon().isNull()) return QApplication::windowIcon().pixmap(Kenar, Kenar);
  const QString anahtar = QStringLiteral("selvaran/sonuc-simgesi/") + pencere.style()->name();
  QPixmap resim;
  if (!QPixmapCache::find(anahtar, &resim)) {
    resim = pencere.style()->standardIcon(QStyle::SP_FileDialogContentsView).pixmap(Kenar, Kenar);
    QPixmapCache::insert(anahtar, resim);
  }
  return resim;
}

QListWidget* Liste(QWidget* üst, const char* ad, int sol, int tepe, int genişlik, int yükseklik) {
  auto* liste = new QListWidget(üst);
  liste->setObjectName(QString::fromUtf8(ad));
  Yerleştir(liste, sol, tepe, genişlik, yükseklik);
  ProgramListesiKur(liste);
  KutuÇerçevesi::Kur(liste);
  return liste;
}

void SüreKutusunuKur(BulSonucuDenetimleri& d, QWidget* pencere) {
  d.Çerçeve = new QFrame(pencere);
  d.Çerçeve->setFrameShape(QFrame::Box);
  d.Çerçeve->setFrameShadow(QFrame::Sunken);
  Yerleştir(d.Çerçeve, 3400, 240, 5235, 1065);
  // Altlık is placed relative to the frame and the labels relative to Altlık: a caption at 210
  // twips sits 90 + 210 = 300 twips, 20 pixels, inside the frame.
  d.Altlık = new QWidget(d.Çerçeve);
  Yerleştir(d.Altlık, 90, 180, 5025, 795);
  // The width caps keep captions clear of values: 210 + 1215 = 1425 ends before 1530, and 3390 +
  // 705 = 4095 before 4200.
  d.Etiket[2] = SınırlıEtiket(d.Altlık, QStringLiteral("Sure Adı:"), 210, 150, 645);
  d.Etiket[3] = SınırlıEtiket(d.Altlık, QStringLiteral("Kur'andaki Sırası:"), 210, 450, 1215);
  d.Etiket[4] = SınırlıEtiket(d.Altlık, QStringLiteral("İniş Sırası:"), 3390, 450, 705);
  d.SureAdıEtiketi = DeğerEtiketiYap(d.Altlık, "SureAdıEtiketi", 1530, 150, 0x00808000);
  d.KurandakiSırasıEtiketi =
      DeğerEtiketiYap(d.Altlık, "KurandakiSırasıEtiketi", 1530, 450, 0x00808000);
  d.İnişSırasıEtiketi = DeğerEtiketiYap(d.Altlık, "İnişSırasıEtiketi", 4200, 450, 0x00808000);
}

}  // namespace

BulSonucuDenetimleri DüzeniKur(QDialog* pencere) {
  // Value-initialised, so every pointer not set below stays null.
  BulSonucuDenetimleri d{};
  // Worked: 8910 − 90 = 8820 by 6015 − 405 = 5610 twips, which is 588 by 374 pixels.
  pencere->setFixedSize(Piksel(PencereGenişliğiTwip - ÇerçeveGenişliğiTwip),
                        Piksel(PencereYüksekliğiTwip - ÇerçeveYüksekliğiTwip));
  pencere->setWindowTitle(QStringLiteral("Bul..."));
  pencere->setFont(SansYazıTipi(8.25, false));
  // Seven null slots must exist before the indexed writes; by the end, all of 0 to 6 are set.
  d.Etiket = QList<QLabel*>(7, nullptr);

  d.Etiket[0] = Etiket(pencere, QStringLiteral("Bulunan &Sureler"), 240, 240);
  d.SureListesi = Liste(pencere, "SureListesi", 240, 547, 2175, 4350);
  d.Etiket[1] = Etiket(pencere, QStringLiteral("Ay&etler"), 2565, 240);
  d.AyetListesi = Liste(pencere, "AyetListesi", 2565, 540, 645, 4350);
  SüreKutusunuKur(d, pencere);

  d.Etiket[5] = Etiket(pencere, QStringLiteral("Ayet &Metni"), 3405, 1470);
  d.AyetMetniKutusu = new ZenginMetinKutusu(pencere);
  d.AyetMetniKutusu->setObjectName(QStringLiteral("AyetMetniKutusu"));
  Yerleştir(d.AyetMetniKutusu, 3405, 1740, 5235, 3150);
  KutuÇerçevesi::Kur(d.AyetMetniKutusu);
  d.AyetMetniKutusu->setFont(SansYazıTipi(9.75, false));
  // The document's default font is set as well, so text put in without its own font takes the
  // box's font.
  d.AyetMetniKutusu->document()->setDefaultFont(d.AyetMetniKutusu->font());

  d.Etiket[6] = DeğerEtiketiYap(pencere, "Etiket6", 855, 5220, 0x000040C0);
  d.KapatButonu = new QPushButton(QStringLiteral("&Kapat"), pencere);
  d.KapatButonu->setObjectName(QStringLiteral("KapatButonu"));
  // Not auto-default, so the button does not become the dialog's default when it takes focus.
  d.KapatButonu->setAutoDefault(false);
  Yerleştir(d.KapatButonu, 7530, 5145, 1125, 345);

  d.SimgeKutusu = new QLabel(pencere);
  d.SimgeKutusu->setPixmap(SimgeResmi(*pencere));
  Yerleştir(d.SimgeKutusu, 240, 5085, 480, 480);

  d.Etiket[0]->setBuddy(d.SureListesi);
  d.Etiket[1]->setBuddy(d.AyetListesi);
  d.Etiket[5]->setBuddy(d.AyetMetniKutusu);
  AdıEtikettenVer(d.Etiket[0]);
  AdıEtikettenVer(d.Etiket[1]);
  QWidget::setTabOrder(d.SureListesi, d.AyetListesi);
  QWidget::setTabOrder(d.AyetListesi, d.AyetMetniKutusu);
  QWidget::setTabOrder(d.AyetMetniKutusu, d.KapatButonu);
  return d;
}
