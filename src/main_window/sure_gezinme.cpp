// Sura navigation: the two orderings, the sura cascade and the three finders.

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include "ana_form.h"
#include "baglanti.h"
#include "hata_isleyici.h"
#include "liste_arama.h"
#include "liste_dolgusu.h"
#include "sira_secimi.h"
#include "sorgu_ac.h"
#include "sorgular.h"
#include "zengin_metin_kutusu.h"

void AnaForm::SureSeç(int sıra) {
  SırayıSeç(SureListesi, sıra, [this] { SureSeçildi(); });
}

void AnaForm::AyetSeç(int sıra) {
  SırayıSeç(AyetListesi, sıra, [this] { AyetSeçildi(); });
}

// A sıralama of 1 fills the list in Qur'an order; any other value fills it in revelation order.
// The steps run in order and share küme by reference, and the steps after the query check it for
// null before using it.
void AnaForm::SureListesiniDoldur(int sıralama) {
  std::unique_ptr<KayıtKümesi> küme;
  AdımAdım({
      [this] {
        if (SureListesi->count() >= 1) SureListesi->clear();
      },
      [&] {
        SorguMetni =
            sıralama == 1 ? KurandakiSırayaGöreSurelerSorgusu() : İnişSırasınaGöreSurelerSorgusu();
        küme = SorguAç(SorguMetni);
      },
      [&] {
        if (!küme) return;
        ListeDolgusu dolgu(SureListesi);
        for (küme->MoveFirst(); !küme->Eof(); küme->MoveNext())
          dolgu.Ekle(küme->Alan(QStringLiteral("SureAdi")));
      },
      [&] {
        if (küme) küme->Close();
      },
      [&] { SıralamaSeçimi = static_cast<std::uint8_t>(sıralama); },
      [this] { SureSeç(0); },
  });
}

// In search mode the boxes and the keyword box are emptied first. Then the sura is looked up by
// its listed name to fill both order labels, and its verses are looked up by the Qur'an order
// number just set.
void AnaForm::SureSeçildi() {
  ÖlümcülKoru([this] {
    if (AramaSonucuModu) {
      for (ZenginMetinKutusu* kutu : AyetMetniKutusu) kutu->SetText(QString());
      // Emptying the keyword box ends search mode and runs this handler once more.
      AnahtarSözcüğeGöreBulKutusu->clear();
    }
    const QListWidgetItem* öğe = SureListesi->currentItem();
    auto bilgi = SorguAç(AdaGöreSureSorgusu(öğe ? öğe->text() : QString()));
    if (!BoşMu(*bilgi)) {
      KurandakiSırasıEtiketi->setText(bilgi->Alan(QStringLiteral("KurandakiSirasi")));
      İnişSırasıEtiketi->setText(bilgi->Alan(QStringLiteral("InisSirasi")));
    }
    bilgi->Close();

    auto ayetler = SorguAç(SureninAyetleriSorgusu(KurandakiSırasıEtiketi->text()));
    if (!BoşMu(*ayetler)) {
      // The count is read after moving to the last row, and the set is then rewound for the fill
      // loop.
      ayetler->MoveLast();
      AyetSayısıEtiketi->setText(QString::number(ayetler->RecordCount()));
      ayetler->MoveFirst();
      AyetListesi->clear();
      {
        ListeDolgusu dolgu(AyetListesi);
        for (; !ayetler->Eof(); ayetler->MoveNext())
          dolgu.Ekle(ayetler->Alan(QStringLiteral("AyetNo")));
      }
      // After a refill the first verse is chosen, which runs AyetSeçildi.
      AyetSeç(0);
    }
    ayetler->Close();
  });
}

void AnaForm::AdaGöreSureBul() {
  const QString ad = AdaGöreSureBulKutusu->text();
  // An empty box picks the first sura. Otherwise the first entry starting with the text is picked,
  // judged in the current ordering, and the result is -1 when no entry matches.
  SureSeç(ad.isEmpty() ? 0 : ÖnekleBaşlayanİlk(Öğeler(*SureListesi), ad));
}

void AnaForm::NoyaGöreSureBul(int sıra) {
  // Index 0 is the empty entry, so nothing is looked up for it.
  if (sıra <= 0) return;
  ÖlümcülKoru([this, sıra] {
    // Because each combo index equals its sura number, the item text is the number to query.
    auto küme = SorguAç(NoyaGöreSureSorgusu(NoyaGöreSureBulKutusu->itemText(sıra)));
    if (!BoşMu(*küme))
      SureSeç(EşitOlanİlk(Öğeler(*SureListesi), küme->Alan(QStringLiteral("SureAdi"))));
    küme->Close();
  });
}

void AnaForm::AyetBul() {
  const QString no = AyetBulKutusu->text();
  // This matches by prefix in list order, so typing "2" picks the first verse whose number starts
  // with 2, which is verse 2 itself.
  AyetSeç(no.isEmpty() ? 0 : ÖnekleBaşlayanİlk(Öğeler(*AyetListesi), no));
}
