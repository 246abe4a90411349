// The result window's two selections: a sura (its facts and matching verses) and a verse.

#include <QLabel>
#include <QListWidget>

#include "arapca_sorgular.h"
#include "baglanti.h"
#include "bul_sonucu_formu.h"
#include "liste_dolgusu.h"
#include "sorgular.h"
#include "vurgulama.h"
#include "zengin_metin_kutusu.h"

namespace {
// Value labels are not in a layout, so adjustSize is what grows them to fit a longer text.
void Yaz(QLabel* etiket, const QString& metin) {
  etiket->setText(metin);
  etiket->adjustSize();
}
}  // namespace

// Finds the sura by the chosen name, writes its facts, then lists its verses that hold the phrase
// in the searched translation, keyed by the order label just written; if no sura matches, the
// labels keep their earlier text.
void BulSonucuFormu::SureSeçildi() {
  auto sure =
      KuranVeritabanı->OpenRecordset(AdaGöreSureSorgusu(d_.SureListesi->currentItem()->text()));
  if (!sure->Eof()) {
    Yaz(d_.KurandakiSırasıEtiketi, sure->Alan(QStringLiteral("KurandakiSirasi")));
    Yaz(d_.İnişSırasıEtiketi, sure->Alan(QStringLiteral("InisSirasi")));
    Yaz(d_.SureAdıEtiketi, sure->Alan(QStringLiteral("SureAdi")));
  }
  sure->Close();

  SorguMetni = İfadeninSonuçAyetleriSorgusu(d_.KurandakiSırasıEtiketi->text(), çeviri_, ifade_);
  auto ayetler = KuranVeritabanı->OpenRecordset(SorguMetni);
  // The list is cleared only when verses come back; an empty result leaves the previous ones
  // shown.
  if (!ayetler->Eof()) {
    d_.AyetListesi->clear();
    {
      // The block ends the filler's life before setCurrentRow runs.
      ListeDolgusu dolgu(d_.AyetListesi);
      for (; !ayetler->Eof(); ayetler->MoveNext())
        dolgu.Ekle(ayetler->Alan(QStringLiteral("AyetNo")));
    }
    d_.AyetListesi->setCurrentRow(0);
  }
  ayetler->Close();
}

// With no verse chosen, the query runs with an empty verse number and AyetGösterildi is not
// called.
void BulSonucuFormu::AyetSeçildi() {
  const QListWidgetItem* seçili = d_.AyetListesi->currentItem();
  auto ayet = KuranVeritabanı->OpenRecordset(
      SonuçAyetSorgusu(d_.KurandakiSırasıEtiketi->text(), seçili ? seçili->text() : QString()));
  if (!ayet->Eof()) d_.AyetMetniKutusu->SetText(ayet->Alan(ÇeviriAlanı(çeviri_)));
  ayet->Close();

  EskiVurguyuTemizle(*d_.AyetMetniKutusu);
  İfadeyiVurgula(*d_.AyetMetniKutusu, ifade_);
  if (AyetGösterildi && seçili)
    AyetGösterildi(d_.KurandakiSırasıEtiketi->text().toInt(), seçili->text().toInt(), ifade_,
                   çeviri_);
}
