// The controls of the main window at their layout places (twips, relative to their container).

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

#include "ana_form.h"
#include "kuran_sayilari.h"
#include "kutu_cercevesi.h"
#include "program_listesi.h"
#include "yerlesim.h"
#include "zengin_metin_kutusu.h"

namespace {
// Both the sura name finder and the keyword box cap typed text at this many characters.
constexpr int AdUzunluğu = 25;
// The verse finder box accepts at most this many characters.
constexpr int AyetNoUzunluğu = 3;
}  // namespace

// Coordinates are in twips and relative to the container passed in: top-level frames sit on
// merkez, and their controls sit on the frame's Altlık panel. The left half takes x 240 to 2745,
// and the three right-hand frames start at 2970.
void AnaForm::SolYarıyıKur(QWidget* merkez) {
  SureListesi = Yerleştir(new QListWidget(merkez), 240, 420, 2505, 4350);
  ProgramListesiKur(SureListesi);
  KutuÇerçevesi::Kur(SureListesi);
  Etiket[0] = EtiketKur(merkez, "&Sureler", 240, 165, 495, 195);

  Çerçeve[0] = ÇerçeveKur(merkez, "Sureleri Sırala...", 240, 4935, 2505, 1035);
  Altlık[0] = AltlıkKur(Çerçeve[0], 90, 240, 2325, 705);
  // The two ordering radio buttons share the parent Altlık[0], so Qt's auto-exclusivity keeps
  // exactly one of them checked. The Qur'an order is the one that starts checked.
  KurandakiSırayaGöreSeçeneği =
      Yerleştir(new QRadioButton("&Kur'andaki Sıraya Göre", Altlık[0]), 90, 60, 2085, 285);
  KurandakiSırayaGöreSeçeneği->setChecked(true);
  İnişSırasınaGöreSeçeneği =
      Yerleştir(new QRadioButton("İ&niş Sırasına Göre", Altlık[0]), 90, 360, 2085, 285);

  Çerçeve[1] = ÇerçeveKur(merkez, "Sure Bul ", 240, 6090, 2505, 1875);
  Altlık[1] = AltlıkKur(Çerçeve[1], 90, 240, 2325, 1545);
  AdaGöreSureBulKutusu = Yerleştir(new QLineEdit(Altlık[1]), 120, 360, 2055, 315);
  AdaGöreSureBulKutusu->setMaxLength(AdUzunluğu);
  Etiket[1] = EtiketKur(Altlık[1], "A&da Göre...", 120, 90, 750, 195);
  // The empty first entry sits at index 0, so each later index equals its sura number (index 2
  // shows "2"). NoyaGöreSureBul ignores index 0.
  NoyaGöreSureBulKutusu = Yerleştir(new QComboBox(Altlık[1]), 120, 1065, 2085, 315);
  NoyaGöreSureBulKutusu->addItem(QString());
  for (int no = 1; no <= SureSayısı; ++no) NoyaGöreSureBulKutusu->addItem(QString::number(no));
  Etiket[2] = EtiketKur(Altlık[1], "Sıraya Göre...", 120, 795, 960, 195);
}

void AnaForm::BilgiÇerçevesiniKur(QWidget* merkez) {
  // The uncaptioned information strip holds the three value labels that SureSeçildi fills.
  Çerçeve[2] = ÇerçeveKur(merkez, QString(), 2970, 120, 8685, 795);
  Altlık[2] = AltlıkKur(Çerçeve[2], 90, 180, 8505, 525);
  Etiket[3] = EtiketKur(Altlık[2], "Kur'andaki Sırası:", 720, 150, 1215, 195);
  // Besides being shown, this label's text serves as the current sura number in the verse, sura
  // and reading-window queries, so it must hold a number once a sura is chosen.
  KurandakiSırasıEtiketi = DeğerEtiketiKur(Altlık[2], 2070, 150, 525, 195);
  Etiket[4] = EtiketKur(Altlık[2], "İniş Sırası:", 3810, 150, 705, 195);
  İnişSırasıEtiketi = DeğerEtiketiKur(Altlık[2], 4650, 150, 525, 195);
  Etiket[5] = EtiketKur(Altlık[2], "Ayet Sayısı:", 6390, 150, 810, 195);
  AyetSayısıEtiketi = DeğerEtiketiKur(Altlık[2], 7350, 150, 525, 195);
}

void AnaForm::AyetÇerçevesiniKur(QWidget* merkez) {
  Çerçeve[3] = ÇerçeveKur(merkez, QString(), 2970, 1050, 8685, 5595);
  Altlık[3] = AltlıkKur(Çerçeve[3], 90, 210, 8505, 5295);
  // Only verse numbers are listed here, and AyetSeçildi reads the current one as text.
  AyetListesi = Yerleştir(new QListWidget(Altlık[3]), 120, 360, 765, 3960);
  ProgramListesiKur(AyetListesi);
  KutuÇerçevesi::Kur(AyetListesi);
  Etiket[6] = EtiketKur(Altlık[3], "Ay&etler", 120, 90, 480, 195);
  AyetBulKutusu = Yerleştir(new QLineEdit(Altlık[3]), 120, 4830, 765, 315);
  AyetBulKutusu->setMaxLength(AyetNoUzunluğu);
  Etiket[7] = EtiketKur(Altlık[3], "Ayet B&ul", 120, 4560, 585, 195);
  // The indexes 0 and 1 match the translation captions (1) and (2), and ArananÇeviri picks between
  // them when a search result is marked.
  AyetMetniKutusu[0] = Yerleştir(new ZenginMetinKutusu(Altlık[3]), 1080, 360, 7275, 2085);
  Etiket[8] = EtiketKur(Altlık[3], "Lemirat Çevirisi (&1)", 1080, 90, 2010, 195);
  AyetMetniKutusu[1] = Yerleştir(new ZenginMetinKutusu(Altlık[3]), 1080, 3030, 7275, 2085);
  Etiket[9] =
      EtiketKur(Altlık[3], "Diyanet İşleri Başkanlığı Çevirisi (&2)", 1080, 2760, 2430, 195);
  for (ZenginMetinKutusu* kutu : AyetMetniKutusu) KutuÇerçevesi::Kur(kutu);
  // This box is hidden and takes no focus, so it is never seen and Tab never lands on it.
  YazdırKutusu = Yerleştir(new ZenginMetinKutusu(Altlık[3]), 7290, 2550, 1065, 285);
  YazdırKutusu->setFocusPolicy(Qt::NoFocus);
  YazdırKutusu->hide();
}

void AnaForm::BulÇerçevesiniKur(QWidget* merkez) {
  Çerçeve[4] = ÇerçeveKur(merkez, "Bul...", 2970, 6780, 8685, 1185);
  Altlık[4] = AltlıkKur(Çerçeve[4], 90, 210, 8505, 885);
  // Translation (1) starts checked. The searches map a checked first option to translation index 0
  // and anything else to 1.
  ÇeviriSeçeneği1 =
      Yerleştir(new QRadioButton("(1) Nolu Çeviride Bul ", Altlık[4]), 90, 195, 1815, 225);
  ÇeviriSeçeneği1->setChecked(true);
  ÇeviriSeçeneği2 =
      Yerleştir(new QRadioButton("(2) Nolu Çeviride Bul ", Altlık[4]), 90, 510, 1815, 225);
  AnahtarSözcüğeGöreBulKutusu = Yerleştir(new QLineEdit(Altlık[4]), 2130, 420, 2190, 315);
  AnahtarSözcüğeGöreBulKutusu->setMaxLength(AdUzunluğu);
  Etiket[10] = EtiketKur(Altlık[4], "Bulunacak Söz&cük", 2130, 150, 1350, 195);
  BulButonu = Yerleştir(new QPushButton("&Bul", Altlık[4]), 4530, 90, 1005, 315);
  TemizleButonu = Yerleştir(new QPushButton("Temi&zle", Altlık[4]), 4530, 450, 1005, 315);
  TümSurelerdeBulButonu =
      Yerleştir(new QPushButton("&Tüm Surelerde Bul", Altlık[4]), 5610, 90, 1335, 675);
  ÇıkışButonu = Yerleştir(new QPushButton("Çıkış", Altlık[4]), 7020, 90, 1335, 675);
  // The three search buttons stay off until AnahtarSözcükDeğişti sees a phrase of at least 2
  // characters. Çıkış stays enabled throughout.
  for (QPushButton* düğme : {BulButonu, TemizleButonu, TümSurelerdeBulButonu}) {
    düğme->setEnabled(false);
  }
}
