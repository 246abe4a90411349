/*
 * Checks how the settings dialog closes and what İlk Ayarlar does. ŞimdikiDurum takes a snapshot
 * of both the in-memory display values and the store's three keys, and AynıMı compares two
 * snapshots. A case can therefore show that İptal, Esc, Enter on a list, or İlk Ayarlar before
 * Tamam left both memory and store as they were.
 */
#include <gtest/gtest.h>

#include <QComboBox>
#include <QEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <functional>

#include "ayar_deposu.h"
#include "ayarlar_surucusu.h"
#include "turkce_yazi_tipleri.h"

namespace {

using AyarlarKapanışı = AyarlarFormuTesti;

// The store fields are optional, so a missing key stays distinct from an empty one.
struct Durum {
  QString yazıTipi;
  std::optional<QString> depodakiYazıTipi, depodakiBoyut, depodakiRenk;
  std::int16_t boyut, renk;
};

Durum ŞimdikiDurum() {
  return {GörüntüAyarları.YazıTipiAdı,      AyarMetni(Ayar::YazıTipi),
          AyarMetni(Ayar::YazıBoyutu),      AyarMetni(Ayar::ZeminRengi),
          GörüntüAyarları.YazıBoyutuSırası, GörüntüAyarları.ZeminRengiSırası};
}

void AynıMı(const Durum& önce, const Durum& sonra) {
  EXPECT_EQ(sonra.yazıTipi, önce.yazıTipi);
  EXPECT_EQ(sonra.depodakiYazıTipi, önce.depodakiYazıTipi);
  EXPECT_EQ(sonra.depodakiBoyut, önce.depodakiBoyut);
  EXPECT_EQ(sonra.depodakiRenk, önce.depodakiRenk);
  EXPECT_EQ(sonra.boyut, önce.boyut);
  EXPECT_EQ(sonra.renk, önce.renk);
}

// The last family that is not the default, so that "İlk Ayarlar" has a font to change.
QString VarsayılanOlmayanAile(const QString& varsayılan) {
  // Scans from the end. Returns an empty string when the list is empty or every family equals the
  // default, ignoring case.
  const QStringList aileler = TürkçeYazıTipiAileleri();
  for (qsizetype i = aileler.size() - 1; i >= 0; --i)
    if (aileler[i].compare(varsayılan, Qt::CaseInsensitive) != 0) return aileler[i];
  return {};
}

// The first entry equal to ad ignoring case, -1 for none.
int İlkEşit(const QStringList& öğeler, const QString& ad) {
  for (qsizetype i = 0; i < öğeler.size(); ++i)
    if (öğeler[i].compare(ad, Qt::CaseInsensitive) == 0) return static_cast<int>(i);
  return -1;
}

TEST_F(AyarlarKapanışı, İptalVeEscHiçbirŞeyiDeğiştirmez) {
  const std::pair<const char*, std::function<void(AyarlarFormu&)>> kapatmalar[] = {
      {"İptal", [](AyarlarFormu& p) { QTest::mouseClick(p.İptalButonu, Qt::LeftButton); }},
      {"Esc", [](AyarlarFormu& p) { QTest::keyClick(p.YazıTipiBoyutuListesi, Qt::Key_Escape); }},
  };
  for (const auto& [ad, kapat] : kapatmalar) {
    SCOPED_TRACE(ad);
    // Starts at size 3 and colour 4, so size 0 and colour 5 below both differ from what is stored.
    DeğerleriKoy(TürkçeYazıTipiAileleri().value(0), 3, 4);
    const Durum önce = ŞimdikiDurum();
    const auto p = Aç();
    KlavyeyleSeç(p->YazıTipiListesi, p->YazıTipiListesi->count() - 1);
    KlavyeyleSeç(p->YazıTipiBoyutuListesi, 0);
    KlavyeyleSeç(p->ZeminRengiListesi, 5);
    // Esc goes to the size list rather than to the dialog, the way a user would press it inside a
    // list.
    kapat(*p);
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Rejected);
    AynıMı(önce, ŞimdikiDurum());
  }
}

TEST_F(AyarlarKapanışı, İlkAyarlarYalnızPenceredeVarsayılanlarıSeçerİptalleSilinir) {
  // A temporary dialog is built only to read its default family name.
  const QString varsayılan = AyarlarFormu().VarsayılanYazıTipiAdı();
  // A non-default family, size 4 and colour 3 give İlk Ayarlar something to change in every list.
  DeğerleriKoy(VarsayılanOlmayanAile(varsayılan), 4, 3);
  const Durum önce = ŞimdikiDurum();
  const auto p = Aç();
  const int öncekiAile = p->YazıTipiListesi->currentIndex();
  QTest::mouseClick(p->İlkAyarlarButonu, Qt::LeftButton);

  const int eşit = İlkEşit(Öğeler(*p->YazıTipiListesi), varsayılan);
  const int beklenenAile = eşit >= 0 ? eşit : öncekiAile;  // no such family: the list stays
  EXPECT_EQ(p->YazıTipiListesi->currentIndex(), beklenenAile) << varsayılan.toStdString();
  // The defaults are Orta, which is 11 pt, and Beyaz, which is a white base.
  EXPECT_EQ(p->YazıTipiBoyutuListesi->currentText(), "Orta");
  EXPECT_EQ(p->ZeminRengiListesi->currentText(), "Beyaz");
  EXPECT_EQ(p->ÖrnekMetinKutusu->font().family(), p->YazıTipiListesi->currentText());
  EXPECT_EQ(p->ÖrnekMetinKutusu->font().pointSize(), 11);
  EXPECT_EQ(p->ÖrnekMetinKutusu->palette().color(QPalette::Base), QColor(255, 255, 255));
  // Tamam turns on because the lists now differ from the values the dialog opened with.
  EXPECT_TRUE(p->TamamButonu->isEnabled());
  AynıMı(önce, ŞimdikiDurum());  // nothing stored before Tamam

  QTest::mouseClick(p->İptalButonu, Qt::LeftButton);
  AynıMı(önce, ŞimdikiDurum());
}

// Enter presses only a button that has the focus; in a list it picks nothing.
TEST_F(AyarlarKapanışı, EnterYalnızOdaktakiDüğmeyiBasar) {
  const struct {
    std::function<QWidget*(AyarlarFormu&)> odak;
    bool açıkKalır;
    QDialog::DialogCode sonuç;
  } durumlar[] = {
      {[](AyarlarFormu& p) { return p.ZeminRengiListesi; }, true, QDialog::Rejected},
      {[](AyarlarFormu& p) { return p.TamamButonu; }, false, QDialog::Accepted},
      {[](AyarlarFormu& p) { return p.İptalButonu; }, false, QDialog::Rejected},
  };
  for (const auto& d : durumlar) {
    // Each case starts at colour 0, and picking colour 3 turns Tamam on, so Enter on Tamam can
    // accept.
    DeğerleriKoy(TürkçeYazıTipiAileleri().value(0), 2, 0);
    const Durum önce = ŞimdikiDurum();
    const auto p = Aç();
    p->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
    KlavyeyleSeç(p->ZeminRengiListesi, 3);
    QWidget* odak = d.odak(*p);
    odak->setFocus();
    QTest::keyClick(odak, Qt::Key_Return);
    EXPECT_EQ(p->isVisible(), d.açıkKalır);
    EXPECT_EQ(p->result(), d.sonuç);
    EXPECT_EQ(p->ZeminRengiListesi->currentIndex(), 3);  // "İlk Ayarlar" was not pressed
    // After Accepted the new colour is stored, so the no-change check runs only for rejected
    // closes.
    if (d.sonuç == QDialog::Rejected) AynıMı(önce, ŞimdikiDurum());
  }
}

// Counts the sample's palette changes: a colour list that runs its click repaints the sample.
class PaletSayacı : public QObject {
 public:
  int sayı = 0;
  // Returns false so the sample still handles the event itself.
  bool eventFilter(QObject*, QEvent* olay) override {
    if (olay->type() == QEvent::PaletteChange) ++sayı;
    return false;
  }
};

TEST_F(AyarlarKapanışı, VarsayılandakiListelerİlkAyarlardaDeğişmez) {
  const QString varsayılan = AyarlarFormu().VarsayılanYazıTipiAdı();
  // Opens with values that already equal the defaults.
  DeğerleriKoy(varsayılan, 2, 0);
  const auto p = Aç();
  PaletSayacı sayaç;
  p->ÖrnekMetinKutusu->installEventFilter(&sayaç);
  const int aile = p->YazıTipiListesi->currentIndex();
  // The stored name is a prefix: a longer family listed first holds the font list, and then
  // "İlk Ayarlar" does change that list.
  const int eşit = İlkEşit(Öğeler(*p->YazıTipiListesi), varsayılan);
  // The family list moves only when an entry equal to the default exists and is not the one
  // already selected.
  const bool aileDeğişir = eşit >= 0 && eşit != aile;
  QTest::mouseClick(p->İlkAyarlarButonu, Qt::LeftButton);
  EXPECT_EQ(p->YazıTipiListesi->currentIndex(), aileDeğişir ? eşit : aile);
  EXPECT_EQ(p->YazıTipiBoyutuListesi->currentIndex(), 2);
  EXPECT_EQ(p->ZeminRengiListesi->currentIndex(), 0);
  // No palette change shows the colour list did not re-run its selection for the unchanged index.
  EXPECT_EQ(sayaç.sayı, 0);
  // Tamam turns on only when İlk Ayarlar actually moved the family.
  EXPECT_EQ(p->TamamButonu->isEnabled(), aileDeğişir);
}

}  // namespace
