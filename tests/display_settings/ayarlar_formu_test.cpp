/*
 * Checks the settings dialog on its own: its layout in pixels derived from twips, the fixed
 * entries of its three drop-down lists, and the Tab order. It also checks which selection changes
 * turn Tamam on, how each list updates the sample text box, and what Tamam stores. Each case opens
 * a fresh dialog with Aç, after DeğerleriKoy has put the starting values in memory and in the
 * store. The lists are driven with KlavyeyleSeç, as a user would drive them.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ayar_deposu.h"
#include "ayarlar_surucusu.h"
#include "turkce_yazi_tipleri.h"

namespace {

using AyarlarFormuDüzeni = AyarlarFormuTesti;
using AyarlarFormuSeçimleri = AyarlarFormuTesti;

// Converts twips to pixels at 15 twips per pixel with integer division, so Twipten(270, 240, 4125,
// 2925) is QRect(18, 16, 275, 195).
QRect Twipten(int sol, int üst, int genişlik, int yükseklik) {
  return {sol / 15, üst / 15, genişlik / 15, yükseklik / 15};
}

TEST_F(AyarlarFormuDüzeni, BaşlıkBoyutVeDenetimlerinYerleri) {
  const auto p = Aç();
  EXPECT_EQ(p->windowTitle(), "Yazı Tipi Ayarları...");
  // 6270 x 3495 twips truncates to 418 x 233 pixels.
  EXPECT_EQ(p->size(), QSize(6270 / 15, 3495 / 15));
  const struct {
    QWidget* denetim;
    QWidget* kap;
    QRect yer;
  } yerler[] = {
      {p->Çerçeve, p.get(), Twipten(270, 240, 4125, 2925)},
      {p->Altlık, p->Çerçeve, Twipten(90, 180, 3945, 2655)},
      {p->YazıTipiListesi, p->Altlık, Twipten(1620, 90, 2205, 315)},
      {p->YazıTipiBoyutuListesi, p->Altlık, Twipten(1620, 510, 2205, 315)},
      {p->ZeminRengiListesi, p->Altlık, Twipten(1620, 930, 2205, 315)},
      {p->ÖrnekMetinKutusu, p->Altlık, Twipten(120, 1350, 3705, 1215)},
      {p->İlkAyarlarButonu, p.get(), Twipten(4710, 1980, 1245, 345)},
      {p->TamamButonu, p.get(), Twipten(4710, 2400, 1245, 345)},
      {p->İptalButonu, p.get(), Twipten(4710, 2820, 1245, 345)},
  };
  for (const auto& y : yerler) {
    SCOPED_TRACE(y.denetim->metaObject()->className());
    // Both the parent and the geometry are checked, because geometry is relative to the parent; a
    // control at the right spot in another container fails.
    EXPECT_EQ(y.denetim->parentWidget(), y.kap);
    EXPECT_EQ(y.denetim->geometry(), y.yer);
  }
  EXPECT_TRUE(p->Çerçeve->title().isEmpty());
  // The inner panel must show the dialog's own window colour.
  EXPECT_EQ(p->Altlık->palette().color(QPalette::Window), p->palette().color(QPalette::Window));
  const char* etiketler[] = {"Yazı Tipleri:", "Yazı Tipi Boyutu:", "Zemin Rengi:"};
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(p->Etiket[i]->text(), QString::fromUtf8(etiketler[i]));
    EXPECT_EQ(p->Etiket[i]->parentWidget(), p->Altlık);
    // QRect::right() is left + width - 1, so adding 1 gives the true right edge; all three labels
    // must end at 1470 / 15 = 98 pixels.
    EXPECT_EQ(p->Etiket[i]->geometry().right() + 1, 1470 / 15);  // one right edge
    EXPECT_TRUE(p->Etiket[i]->alignment() & Qt::AlignRight);
  }
  EXPECT_EQ(p->İlkAyarlarButonu->text(), "İlk Ayarlar");
  EXPECT_EQ(p->TamamButonu->text(), "Tamam");
  EXPECT_EQ(p->İptalButonu->text(), "İptal");
  EXPECT_EQ(p->ÖrnekMetinKutusu->toPlainText(),
            "Eğer \"Tamam\" düğmesine basarsanız ayet metni buradaki gibi görünecektir.\n");
}

TEST_F(AyarlarFormuDüzeni, ListelerDeğişmezSırasızVeTablolarıTutar) {
  const auto p = Aç();
  for (QComboBox* liste : {p->YazıTipiListesi, p->YazıTipiBoyutuListesi, p->ZeminRengiListesi})
    EXPECT_FALSE(liste->isEditable());
  // The order matters because the index is what gets stored: Orta, at index 2, is stored as "2".
  EXPECT_EQ(Öğeler(*p->YazıTipiBoyutuListesi),
            QStringList({"En Küçük", "Küçük", "Orta", "Büyük", "En Büyük"}));
  EXPECT_EQ(Öğeler(*p->ZeminRengiListesi),
            QStringList({"Beyaz", "Turuncu", "Turkuaz", "Yeşil", "Sarı", "Gri"}));
  // The font list must equal TürkçeYazıTipiAileleri entry for entry, in the same order.
  EXPECT_EQ(Öğeler(*p->YazıTipiListesi), TürkçeYazıTipiAileleri());
}

TEST_F(AyarlarFormuDüzeni, SekmeSırasıListelerÖrnekVeDüğmeler) {
  const auto p = Aç();
  KlavyeyleSeç(p->ZeminRengiListesi, 1);  // Tamam can take the focus once enabled
  p->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(p.get()));
  // The last entry is the first list again, so the check also covers Tab wrapping from İptal back
  // to the start.
  const QList<QWidget*> sıra{p->YazıTipiListesi,  p->YazıTipiBoyutuListesi, p->ZeminRengiListesi,
                             p->ÖrnekMetinKutusu, p->İlkAyarlarButonu,      p->TamamButonu,
                             p->İptalButonu,      p->YazıTipiListesi};
  p->YazıTipiListesi->setFocus();
  // Starts at 1 because entry 0 already has the focus; each Tab press goes to whatever holds the
  // focus now.
  for (qsizetype i = 1; i < sıra.size(); ++i) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), sıra[i]) << i;
  }
}

TEST_F(AyarlarFormuSeçimleri, AçılıştaTamamKapalıHerListeDeğişinceAçılır) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  ASSERT_GE(aileler.size(), 2);
  // Starts at family 0, size 2 and colour 0. Each case moves one list to a different index, so a
  // change in any of the three must turn Tamam on.
  DeğerleriKoy(aileler[0], 2, 0);
  const struct {
    QComboBox* AyarlarFormu::*liste;
    int sıra;
  } durumlar[] = {{&AyarlarFormu::YazıTipiListesi, 1},
                  {&AyarlarFormu::YazıTipiBoyutuListesi, 4},
                  {&AyarlarFormu::ZeminRengiListesi, 3}};
  for (const auto& d : durumlar) {
    // A fresh dialog per case, so the previous case's change cannot already have turned Tamam on.
    const auto p = Aç();
    EXPECT_FALSE(p->TamamButonu->isEnabled());
    KlavyeyleSeç((*p).*d.liste, d.sıra);
    EXPECT_TRUE(p->TamamButonu->isEnabled()) << d.sıra;
  }
}

TEST_F(AyarlarFormuSeçimleri, SeçilenYazıTipiÖrnekteGörünürVeSaklanır) {
  const QStringList aileler = TürkçeYazıTipiAileleri();
  ASSERT_GE(aileler.size(), 2);
  // Size index 3 gives the sample 12 pt. The last family differs from the starting family 0, which
  // the assert of at least two families guarantees.
  DeğerleriKoy(aileler[0], 3, 0);
  const auto p = Aç();
  const int sıra = static_cast<int>(aileler.size()) - 1;
  KlavyeyleSeç(p->YazıTipiListesi, sıra);
  const QFont örnek = p->ÖrnekMetinKutusu->font();
  EXPECT_EQ(örnek.family(), aileler[sıra]);
  EXPECT_EQ(örnek.pointSize(), 12);
  EXPECT_FALSE(örnek.bold());
  EXPECT_FALSE(örnek.italic());
  QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
  EXPECT_EQ(p->result(), QDialog::Accepted);
  EXPECT_EQ(GörüntüAyarları.YazıTipiAdı, aileler[sıra]);
  EXPECT_EQ(AyarMetni(Ayar::YazıTipi), aileler[sıra]);
}

TEST_F(AyarlarFormuSeçimleri, BoyutÖrnektePuntoOlurTamamSırasınıSaklar) {
  const struct {
    const char* ad;
    const char* saklanan;
    int punto;
  } durumlar[] = {{"Orta", "2", 11}, {"En Büyük", "4", 14}, {"En Küçük", "0", 8}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    DeğerleriKoy(TürkçeYazıTipiAileleri().value(0), 1, 2);
    const auto p = Aç();
    KlavyeyleSeç(p->YazıTipiBoyutuListesi, QString::fromUtf8(d.ad));
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().pointSize(), d.punto);
    EXPECT_EQ(p->ÖrnekMetinKutusu->font().family(), p->YazıTipiListesi->currentText());
    QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
    // Tamam must hide the dialog and leave the result Accepted.
    EXPECT_FALSE(p->isVisible());
    EXPECT_EQ(p->result(), QDialog::Accepted);
    EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), d.saklanan);
    EXPECT_EQ(QString::number(GörüntüAyarları.YazıBoyutuSırası), d.saklanan);
    EXPECT_EQ(AyarMetni(Ayar::ZeminRengi), "2");
    // The font name is stored as well, even though only the size was picked.
    EXPECT_EQ(AyarMetni(Ayar::YazıTipi), p->YazıTipiListesi->currentText());
  }
}

// Starts from colour 0 (white) and size 2; each colour turns the sample's Base colour at once, and
// Tamam stores its index. Gri is compared with the application palette's Button colour, not a
// fixed RGB.
TEST_F(AyarlarFormuSeçimleri, RenkÖrneğinZeminiOlurTamamSırasınıSaklar) {
  const struct {
    const char* ad;
    const char* saklanan;
    QColor zemin;
  } durumlar[] = {{"Turuncu", "1", QColor(255, 0, 255)},
                  {"Sarı", "4", QColor(255, 255, 0)},
                  {"Gri", "5", QApplication::palette().color(QPalette::Button)}};
  for (const auto& d : durumlar) {
    SCOPED_TRACE(d.ad);
    DeğerleriKoy(TürkçeYazıTipiAileleri().value(0), 2, 0);
    const auto p = Aç();
    EXPECT_EQ(p->ÖrnekMetinKutusu->palette().color(QPalette::Base), QColor(255, 255, 255));
    KlavyeyleSeç(p->ZeminRengiListesi, QString::fromUtf8(d.ad));
    EXPECT_EQ(p->ÖrnekMetinKutusu->palette().color(QPalette::Base), d.zemin);
    QTest::mouseClick(p->TamamButonu, Qt::LeftButton);
    EXPECT_EQ(AyarMetni(Ayar::ZeminRengi), d.saklanan);
    EXPECT_EQ(QString::number(GörüntüAyarları.ZeminRengiSırası), d.saklanan);
    EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), "2");
  }
}

// Stored indices outside the lists fall back to size 2 and colour 0. Here 7 and -3 fall outside
// sizes 0..4, and -1 and 6 fall outside colours 0..5, while 4 and 5 are kept. Tamam stays off
// because the fallback is not a user change.
TEST_F(AyarlarFormuSeçimleri, DepodaOlmayanSıraVarsayılanıSeçer) {
  const struct {
    int boyut, renk, beklenenBoyut, beklenenRenk;
  } durumlar[] = {{7, -1, 2, 0}, {-3, 6, 2, 0}, {4, 5, 4, 5}};
  for (const auto& d : durumlar) {
    DeğerleriKoy(TürkçeYazıTipiAileleri().value(0), d.boyut, d.renk);
    const auto p = Aç();
    EXPECT_EQ(p->YazıTipiBoyutuListesi->currentIndex(), d.beklenenBoyut) << d.boyut;
    EXPECT_EQ(p->ZeminRengiListesi->currentIndex(), d.beklenenRenk) << d.renk;
    EXPECT_FALSE(p->TamamButonu->isEnabled());
  }
}

}  // namespace
