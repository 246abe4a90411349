// The reading window's units: a sura, a cüz or a page shown as one text, the line that says
// where the reader is, and the go-to box.

#include <QAbstractTextDocumentLayout>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QScrollBar>
#include <QTextBlock>

#include "git_kutusu.h"
#include "mushaf_duzeni.h"
#include "okuma_gorunumu.h"
#include "okuma_gruplari.h"
#include "okuma_penceresi.h"

namespace {

constexpr int SureSayısı = 114;

struct BirimAdları {
  Birim birim;
  const char* menü;
  const char* önceki;
  const char* sonraki;
};

constexpr BirimAdları Birimler[] = {
    {Birim::Sure, "&Sure", "Ö&nceki Sure", "&Sonraki Sure"},
    {Birim::Cüz, "&Cüz", "Ö&nceki Cüz", "&Sonraki Cüz"},
    {Birim::Sayfa, "Sa&yfa", "Ö&nceki Sayfa", "&Sonraki Sayfa"},
};

}  // namespace

void OkumaPenceresi::BirimleriHazırla(Birim kayıtlıBirim) {
  try {
    yerler_ = MushafYerleriniOku();
  } catch (const std::exception&) {
    // A damaged data file: the window shows suras alone.
    yerler_ = {};
  }
  birimTürü_ = yerler_.birimlerVar() ? kayıtlıBirim : Birim::Sure;
}

void OkumaPenceresi::BirimMenüleriniKur() {
  GörünümMenüsü->addSeparator();
  auto* grup = new QActionGroup(this);
  for (const BirimAdları& b : Birimler) {
    QAction* öğe = GörünümMenüsü->addAction(QString::fromUtf8(b.menü));
    öğe->setCheckable(true);
    öğe->setEnabled(b.birim == Birim::Sure || yerler_.birimlerVar());
    grup->addAction(öğe);
    const Birim birim = b.birim;
    connect(öğe, &QAction::triggered, this, [this, birim] { BirimiSeç(birim); });
    BirimMenüleri << öğe;
  }
}

// The Alt+Left / Alt+Right items exist only once the Git menu is built.
void OkumaPenceresi::BirimMenüleriniİşle() {
  for (int i = 0; i < BirimMenüleri.size(); ++i) {
    if (Birimler[i].birim != birimTürü_) continue;
    BirimMenüleri[i]->setChecked(true);
    if (!ÖncekiSureMenüsü) continue;
    ÖncekiSureMenüsü->setText(QString::fromUtf8(Birimler[i].önceki));
    SonrakiSureMenüsü->setText(QString::fromUtf8(Birimler[i].sonraki));
  }
}

void OkumaPenceresi::KonumÇubuğunuKur() {
  KonumÇubuğu = new QLabel(this);
  KonumÇubuğu->setAccessibleName(QStringLiteral("Okunan yer"));
  KonumÇubuğu->setContentsMargins(8, 2, 8, 2);
  connect(Metin->verticalScrollBar(), &QScrollBar::valueChanged, this,
          [this] { KonumuGüncelle(); });
}

const OkumaSuresi& OkumaPenceresi::İçerik() const {
  static const OkumaSuresi boş;
  for (const OkumaSuresi& sure : birim_.sureler)
    if (sure.bilgi.no == sure_) return sure;
  return boş;
}

bool OkumaPenceresi::BirimdeMi(int sure, int ayet) const {
  if (birim_.sureler.isEmpty()) return false;
  const int no = birimTürü_ == Birim::Sure ? 0 : yerler_.BirimNo(birimTürü_, {sure, ayet});
  // A verse outside the unit data (or the sura unit) goes by its sura.
  if (no == 0) return birim_.birim == Birim::Sure && birim_.no == sure;
  return birim_.birim == birimTürü_ && birim_.no == no;
}

void OkumaPenceresi::İçeriğiOku(int sure, int ayet) {
  sure_ = sure;
  try {
    const int no = birimTürü_ == Birim::Sure ? 0 : yerler_.BirimNo(birimTürü_, {sure, ayet});
    const QList<MetinTürü> türler = mushaf_ ? QList{MetinTürü::Arapça} : türler_;
    if (no > 0)
      birim_ = BirimiOku(birimTürü_, no, yerler_, türler);
    else
      birim_ = {Birim::Sure, sure, {SureyiGruplarıylaOku(sure, türler)}};
    if (mushaf_)
      for (OkumaSuresi& okunan : birim_.sureler) SayfaBaşlarınıEkle(okunan, yerler_);
  } catch (const std::exception&) {
    // A damaged data file: the window stays, empty, rather than taking the program down.
    OkumaSuresi boş;
    boş.bilgi.no = sure;
    birim_ = {Birim::Sure, sure, {boş}};
  }
}

void OkumaPenceresi::BirimiSeç(Birim birim) {
  if (birim != Birim::Sure && !yerler_.birimlerVar()) birim = Birim::Sure;
  birimTürü_ = birim;
  BirimMenüleriniİşle();
  if (sure_ == 0) return;
  İçeriğiOku(sure_, std::max(ayet_, 1));
  BelgeyiKur();
  AyetiİşaretLe(ayet_, true);
}

void OkumaPenceresi::KomşuSure(int yön) {
  AyetYeri ilk;
  if (birim_.birim == Birim::Sure) {
    ilk = {birim_.no + yön, 1};
    if (ilk.sure < 1 || ilk.sure > SureSayısı) return;
  } else {
    const std::optional<BirimAralığı> aralık = yerler_.Aralık(birim_.birim, birim_.no + yön);
    if (!aralık) return;
    ilk = aralık->ilk;
  }
  if (AyetSeçimi)
    AyetSeçimi(ilk.sure, ilk.ayet);
  else
    Göster(ilk.sure, ilk.ayet, std::nullopt);
}

int OkumaPenceresi::ÜsttekiAyet() const {
  if (belge_.ayetler.isEmpty()) return -1;
  // From the places already laid out, from the unit's start: a hit test would lay the whole
  // unit out before the first screen shows.
  const int üst = Metin->verticalScrollBar()->value();
  int sıra = 0;
  while (sıra + 1 < belge_.ayetler.size() && AyetAlanı(sıra).bottom() <= üst) ++sıra;
  // The Mushaf view runs the verses on: the one that begins on the line at the top is the one
  // read there, not the one that ends on it (else each reopening would step one verse back).
  if (sıra + 1 < belge_.ayetler.size() &&
      belge_.ayetler[sıra + 1].başlangıç != belge_.ayetler[sıra].başlangıç &&
      AyetAlanı(sıra + 1).top() <= üst)
    ++sıra;
  return sıra;
}

void OkumaPenceresi::KonumuGüncelle() {
  if (!KonumÇubuğu) return;
  const int sıra = ÜsttekiAyet();
  if (sıra < 0) {
    KonumÇubuğu->clear();
    return;
  }
  const AyetAralığı& ayet = belge_.ayetler[sıra];
  QString ad;
  for (const OkumaSuresi& sure : birim_.sureler)
    if (sure.bilgi.no == ayet.sure) ad = sure.bilgi.ad;
  KonumÇubuğu->setText(KonumSatırı(ad, {ayet.sure, ayet.no}, yerler_));
}

void OkumaPenceresi::GitKutusunuAç() {
  if (AçıkGitKutusu) {
    AçıkGitKutusu->raise();
    return;
  }
  QList<SureAdı> adlar;
  try {
    adlar = SureAdlarınıOku();
  } catch (const std::exception&) {
    // Numbers still go; names are not known.
  }
  AçıkGitKutusu = new GitKutusu(adlar, yerler_, this);
  AçıkGitKutusu->setAttribute(Qt::WA_DeleteOnClose);
  AçıkGitKutusu->gidildi = [this](const GitmeHedefi& hedef) { Git(hedef); };
  connect(AçıkGitKutusu, &QDialog::finished, this, [this] { AçıkGitKutusu = nullptr; });
  AçıkGitKutusu->open();
}

void OkumaPenceresi::Git(const GitmeHedefi& hedef) {
  if (hedef.birim && *hedef.birim != birimTürü_) {
    birimTürü_ = *hedef.birim;
    BirimMenüleriniİşle();
    birim_ = {};
  }
  // The main window's choice: the verse goes to the top.
  if (AyetSeçimi) AyetSeçimi(hedef.ayet.sure, hedef.ayet.ayet);
  if (!BirimdeMi(hedef.ayet.sure, hedef.ayet.ayet) || sure_ != hedef.ayet.sure ||
      ayet_ != hedef.ayet.ayet || !AyetSeçimi)
    Göster(hedef.ayet.sure, hedef.ayet.ayet, AyetSeçimi ? vurgu_ : std::nullopt);
}
