// The main window and the reading window following each other.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ana_form.h"
#include "hata_isleyici.h"
#include "liste_arama.h"
#include "okuma_penceresi.h"
#include "sorgu_ac.h"
#include "sorgular.h"

namespace {

// Compares the exact text of the number, so it returns -1 for a verse that is not listed. For
// example, in search mode only the found verses are listed.
int AyetSatırı(const QListWidget& liste, int ayet) {
  const QString no = QString::number(ayet);
  for (int i = 0; i < liste.count(); ++i)
    if (liste.item(i)->text() == no) return i;
  return -1;
}

}  // namespace

// The reading window is created lazily, on first use only. Its callback is wired up and it is told
// the current verse before it first opens.
void AnaForm::OkumaPenceresiniAç() {
  if (!okumaPenceresi_) {
    okumaPenceresi_ = new OkumaPenceresi();
    okumaPenceresi_->AyetSeçimi = [this](int sure, int ayet) { OkumadanAyetSeç(sure, ayet); };
    OkumaPenceresineBildir();
  }
  okumaPenceresi_->Aç();
}

void AnaForm::OkumaPenceresineBildir() {
  if (!okumaPenceresi_) return;
  const QListWidgetItem* öğe = AyetListesi->currentItem();
  std::optional<AramaVurgusu> vurgu;
  // A highlight is passed only in search mode, for the translation that was searched.
  if (AramaSonucuModu) vurgu = ÇeviriVurgusu(ArananÇeviri, AnahtarSözcüğeGöreBulKutusu->text());
  // When no verse is current, 0 is sent as the verse number.
  okumaPenceresi_->Göster(KurandakiSırasıEtiketi->text().toInt(), öğe ? öğe->text().toInt() : 0,
                          vurgu);
}

void AnaForm::OkumadanAyetSeç(int sure, int ayet) {
  ÖlümcülKoru([this, sure, ayet] {
    // The sura is matched by number, then by name, then by list index, because the list may be in
    // revelation order. The name from the database finds the right row under either ordering.
    if (sure != KurandakiSırasıEtiketi->text().toInt()) {
      auto küme = SorguAç(NoyaGöreSureSorgusu(QString::number(sure)));
      if (BoşMu(*küme)) return;
      SureSeç(EşitOlanİlk(Öğeler(*SureListesi), küme->Alan(QStringLiteral("SureAdi"))));
      küme->Close();
    }
    // A verse the search did not find: the search ends and every verse is listed again.
    if (AyetSatırı(*AyetListesi, ayet) < 0 && AramaSonucuModu) AnahtarSözcüğeGöreBulKutusu->clear();
    const int satır = AyetSatırı(*AyetListesi, ayet);
    // The choice is skipped when that row is already current, so the verse handler does not run
    // again.
    if (satır >= 0 && satır != AyetListesi->currentRow()) AyetSeç(satır);
  });
}

OkumaPenceresi* AnaForm::OkumaPenceresiNesnesi() const { return okumaPenceresi_; }
