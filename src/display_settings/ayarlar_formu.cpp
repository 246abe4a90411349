#include "ayarlar_formu.h"

#include <QComboBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>

#include "ayar_deposu.h"
#include "giris_modulu.h"
#include "goruntu_ayarlari.h"
#include "liste_secimi.h"
#include "renk.h"
#include "turkce_yazi_tipleri.h"
#include "twip.h"

namespace {

constexpr int GenişlikTwip = 6270;
constexpr int YükseklikTwip = 3495;

// Entries go in without a click; a list starts with nothing selected, so that the selections
// of the loading are the ones that reach the sample.
void Doldur(QComboBox* liste, const QStringList& öğeler) {
  const QSignalBlocker sessiz(liste);
  liste->clear();
  liste->addItems(öğeler);
  liste->setCurrentIndex(-1);
}

template <typename Ad>
QStringList Adlar(int sayı, Ad ad) {
  QStringList adlar;
  for (int i = 0; i < sayı; ++i) adlar << QString::fromUtf8(ad(i));
  return adlar;
}

std::int16_t Sıra(const QComboBox* liste) {
  return static_cast<std::int16_t>(liste->currentIndex());
}

// An index kept from an older store that the list has no entry for falls back to the default.
void DepodakiSırayıSeç(QComboBox* liste, int sıra, Ayar ayar) {
  liste->setCurrentIndex(GeçerliSıra(sıra, liste->count(), Tanım(ayar).varsayılan));
}

}  // namespace

AyarlarFormu::AyarlarFormu(QWidget* üst)
    : QDialog(üst, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                       Qt::WindowCloseButtonHint) {
  setWindowTitle(QStringLiteral("Yazı Tipi Ayarları..."));
  DenetimleriKur();
  setFixedSize(Piksel(GenişlikTwip), Piksel(YükseklikTwip));
  SekmeSırasınıKur();
  BağlantılarıKur();
  Yükle();
}

void AyarlarFormu::BağlantılarıKur() {
  connect(YazıTipiListesi, &QComboBox::currentIndexChanged, this,
          [this] { YazıTipiListesiTıklandı(); });
  connect(YazıTipiBoyutuListesi, &QComboBox::currentIndexChanged, this,
          [this] { YazıTipiBoyutuListesiTıklandı(); });
  connect(ZeminRengiListesi, &QComboBox::currentIndexChanged, this,
          [this] { ZeminRengiListesiTıklandı(); });
  connect(İlkAyarlarButonu, &QPushButton::clicked, this, [this] { İlkAyarlar(); });
  connect(TamamButonu, &QPushButton::clicked, this, [this] { Tamam(); });
  connect(İptalButonu, &QPushButton::clicked, this, [this] { reject(); });
}

// Enter presses the button that has the focus and nothing else; Esc cancels as in any dialog.
void AyarlarFormu::keyPressEvent(QKeyEvent* olay) {
  const bool enter = olay->key() == Qt::Key_Return || olay->key() == Qt::Key_Enter;
  auto* düğme = qobject_cast<QPushButton*>(focusWidget());
  if (enter && (olay->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && düğme) {
    düğme->click();
    return;
  }
  QDialog::keyPressEvent(olay);
}

QString AyarlarFormu::VarsayılanYazıTipiAdı() const { return ::VarsayılanYazıTipiAdı(*this); }

void AyarlarFormu::Yükle() {
  TürkçeKarakterKümesiAyarla(this);
  QPalette altlıkRengi = Altlık->palette();
  altlıkRengi.setColor(QPalette::Window, palette().color(QPalette::Window));
  Altlık->setPalette(altlıkRengi);

  Doldur(YazıTipiBoyutuListesi, Adlar(BoyutSayısı, BoyutAdı));
  Doldur(ZeminRengiListesi, Adlar(RenkSayısı, RenkAdı));
  const QStringList aileler = TürkçeYazıTipiAileleri();
  Doldur(YazıTipiListesi, aileler);

  YazıTipiListesi->setCurrentIndex(SeçilecekYazıTipi(aileler, GörüntüAyarları.YazıTipiAdı));
  DepodakiSırayıSeç(YazıTipiBoyutuListesi, GörüntüAyarları.YazıBoyutuSırası, Ayar::YazıBoyutu);
  DepodakiSırayıSeç(ZeminRengiListesi, GörüntüAyarları.ZeminRengiSırası, Ayar::ZeminRengi);
  TamamButonu->setEnabled(false);
}

QString AyarlarFormu::SeçiliYazıTipiAdı() const {
  return YazıTipiListesi->currentIndex() < 0 ? GörüntüAyarları.YazıTipiAdı
                                             : YazıTipiListesi->currentText();
}

// Qt fonts are Unicode and fall back per letter, so the Turkish character set needs no step
// here: the chosen family is shown as chosen.
void AyarlarFormu::ÖrneğinYazıTipiniKur() {
  QFont yazıTipi = ÖrnekMetinKutusu->font();
  yazıTipi.setFamily(SeçiliYazıTipiAdı());
  const int punto = PuntoDeğeri(Sıra(YazıTipiBoyutuListesi));
  if (punto > 0) yazıTipi.setPointSize(punto);
  yazıTipi.setBold(false);
  yazıTipi.setItalic(false);
  ÖrnekMetinKutusu->setFont(yazıTipi);
  TamamButonu->setEnabled(true);
}

// During loading the size list's selection, which comes next, draws the sample.
void AyarlarFormu::YazıTipiListesiTıklandı() {
  if (isVisible()) ÖrneğinYazıTipiniKur();
}

void AyarlarFormu::YazıTipiBoyutuListesiTıklandı() { ÖrneğinYazıTipiniKur(); }

void AyarlarFormu::ZeminRengiListesiTıklandı() {
  QPalette renk = ÖrnekMetinKutusu->palette();
  renk.setColor(QPalette::Base, RenkDeğerindenRenk(RenkDeğeri(Sıra(ZeminRengiListesi))));
  ÖrnekMetinKutusu->setPalette(renk);
  TamamButonu->setEnabled(true);
}

// A list already at its default does not change, so it runs no click.
void AyarlarFormu::İlkAyarlar() {
  QStringList aileler;
  for (int i = 0; i < YazıTipiListesi->count(); ++i) aileler << YazıTipiListesi->itemText(i);
  const int aile = EşitOlanİlkSıra(aileler, VarsayılanYazıTipiAdı());
  if (aile >= 0) YazıTipiListesi->setCurrentIndex(aile);
  YazıTipiBoyutuListesi->setCurrentIndex(Tanım(Ayar::YazıBoyutu).varsayılan);
  ZeminRengiListesi->setCurrentIndex(Tanım(Ayar::ZeminRengi).varsayılan);
}

void AyarlarFormu::Tamam() {
  GörüntüAyarları.YazıTipiAdı = SeçiliYazıTipiAdı();
  GörüntüAyarları.YazıBoyutuSırası = Sıra(YazıTipiBoyutuListesi);
  GörüntüAyarları.ZeminRengiSırası = Sıra(ZeminRengiListesi);
  {
    const AyarYazımı toplu;
    AyarıYaz(Ayar::YazıTipi, GörüntüAyarları.YazıTipiAdı);
    AyarıYaz(Ayar::YazıBoyutu, QString::number(GörüntüAyarları.YazıBoyutuSırası));
    AyarıYaz(Ayar::ZeminRengi, QString::number(GörüntüAyarları.ZeminRengiSırası));
  }
  accept();
}
