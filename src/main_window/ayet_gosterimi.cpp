// Showing the chosen verse in both boxes, with the searched phrase marked in search mode.

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ana_form.h"
#include "hata_isleyici.h"
#include "sorgu_ac.h"
#include "sorgular.h"
#include "vurgulama.h"
#include "zengin_metin_kutusu.h"

// Loads both translations of the current verse, looked up by the sura number in
// KurandakiSırasıEtiketi and the chosen verse text. When no row matches, the boxes keep their old
// text.
void AnaForm::AyetSeçildi() {
  ÖlümcülKoru([this] {
    const QListWidgetItem* öğe = AyetListesi->currentItem();
    auto küme = SorguAç(AyetSorgusu(KurandakiSırasıEtiketi->text(), öğe ? öğe->text() : QString()));
    if (!BoşMu(*küme)) {
      AyetMetniKutusu[0]->SetText(küme->Alan("AyetMetni-1"));
      AyetMetniKutusu[1]->SetText(küme->Alan("AyetMetni-2"));
    }
    küme->Close();

    // The old mark is always cleared, but it is drawn again only in search mode, and only in the
    // translation that was searched.
    ZenginMetinKutusu& aranan = *AyetMetniKutusu[ArananÇeviri];
    EskiVurguyuTemizle(aranan);
    if (!AramaSonucuModu) return;
    İfadeyiVurgula(aranan, AnahtarSözcüğeGöreBulKutusu->text());
  });
  // This runs after the guarded block, including when that block returned early outside search
  // mode.
  OkumaPenceresineBildir();
}
