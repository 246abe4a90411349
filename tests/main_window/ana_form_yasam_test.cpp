/*
 * Checks the main window's life cycle. It covers the first start with an empty settings store,
 * writing position, sort order, sura and verse on close and restoring them on the next start,
 * keeping a minimised window's old position, the Escape confirmation and the exit button. A
 * parameter table of unusable stored values must each lead to the normal first start. Two tests
 * check that stored or changed display settings reach the verse boxes on activation. The shared
 * fixture captures message boxes and process-end codes.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTest>

#include "ana_form_duzenegi.h"
#include "ayar_deposu.h"
#include "goruntu_ayarlari.h"
#include "zengin_metin_kutusu.h"

namespace {

using AnaFormYaşamı = AnaFormDüzeneği;

// Centres a window of 12000 by 9000 twips. On a 1920x1080 screen the spare room is 16800 and 7200
// twips, the halves are 8400 and 3600, and the result is 560 and 240 pixels.
QPoint OrtadakiKonum(const AnaForm& form) {
  const QRect ekran = form.screen()->geometry();
  // Half of the spare room in twips, then whole pixels, halves to the even neighbour.
  const auto piksel = [](double twip) { return static_cast<int>(std::nearbyint(twip / 15)); };
  return {piksel((ekran.width() * 15 - 12000) / 2.0), piksel((ekran.height() * 15 - 9000) / 2.0)};
}

// Expects sura sure to be shown with row 0 selected and both boxes holding verse 1 from the
// package texts.
void İlkAyetGösterilir(const AnaForm& form, int sure) {
  EXPECT_EQ(form.KurandakiSırasıEtiketi->text(), QString::number(sure));
  ASSERT_GE(form.AyetListesi->count(), 1);
  EXPECT_EQ(form.AyetListesi->currentRow(), 0);
  EXPECT_EQ(form.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[sure][1]);
  EXPECT_EQ(form.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[sure][1]);
}

// With no settings, the form opens centred, sorted by Qur'an order (SıralamaSeçimi 1), showing the
// first sura and its 7 verses with no message.
TEST_F(AnaFormYaşamı, BoşDepoylaİlkBaşlangıçOrtadaKuranSırasıFatihaVeİlkAyet) {
  AnaForm& f = Başlat();
  EXPECT_EQ(f.windowTitle(), "Pirimtel - Selvaran 2.11");
  EXPECT_EQ(f.size(), QSize(800, 600));
  EXPECT_EQ(f.pos(), OrtadakiKonum(f));
  EXPECT_TRUE(f.KurandakiSırayaGöreSeçeneği->isChecked());
  EXPECT_EQ(f.SıralamaSeçimi, 1);
  ASSERT_EQ(f.SureListesi->count(), 114);
  EXPECT_EQ(f.SureListesi->currentItem()->text(), "Fatiha");
  EXPECT_EQ(f.İnişSırasıEtiketi->text(), "5");
  EXPECT_EQ(f.AyetSayısıEtiketi->text(), "7");
  EXPECT_EQ(Liste(*f.AyetListesi), QStringList({"1", "2", "3", "4", "5", "6", "7"}));
  İlkAyetGösterilir(f, 1);
  EXPECT_TRUE(mesajlar_.empty());
}

// Fresh display defaults: the font name is the window's resolved family, size index 2 gives 11
// points and background index 0 gives white.
TEST_F(AnaFormYaşamı, İlkBaşlangıçtaAyetKutularıPencereninYazıTipiOrtaBoyVeBeyaz) {
  AnaForm& f = Başlat();
  // The family the window's font really is, not an alias such as "Sans Serif".
  const QString aile = QFontInfo(f.font()).family();
  EXPECT_EQ(GörüntüAyarları.YazıTipiAdı, aile);
  EXPECT_EQ(GörüntüAyarları.YazıBoyutuSırası, 2);
  EXPECT_EQ(GörüntüAyarları.ZeminRengiSırası, 0);
  for (const ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
    EXPECT_EQ(kutu->font().family(), aile);
    EXPECT_EQ(kutu->font().pointSizeF(), 11);
    EXPECT_EQ(kutu->palette().color(QPalette::Base), QColor(Qt::white));
  }
}

// The position is stored in twips, so 37 and 52 pixels become 555 and 780; the sura and verse rows
// are stored as row indexes, 5 and 3.
TEST_F(AnaFormYaşamı, KapatıpYenidenBaşlatmakKonumuSıralamayıSureyiVeAyetiGeriGetirir) {
  {
    AnaForm& f = Başlat();
    f.move(37, 52);
    QTest::mouseClick(f.İnişSırasınaGöreSeçeneği, Qt::LeftButton);
    f.SureListesi->setCurrentRow(5);
    f.AyetListesi->setCurrentRow(3);
  }
  // These are read before Kapat, while the form still shows the chosen sura.
  const QString sure = form().SureListesi->currentItem()->text();
  const QString ayet = form().KurandakiSırasıEtiketi->text();
  Kapat();
  ASSERT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_EQ(AyarMetni(Ayar::Sol), "555");
  EXPECT_EQ(AyarMetni(Ayar::Ust), "780");
  EXPECT_EQ(AyarMetni(Ayar::SıralamaSeç), "2");
  EXPECT_EQ(AyarMetni(Ayar::SonSure), "5");
  EXPECT_EQ(AyarMetni(Ayar::SonAyet), "3");

  AnaForm& f = Başlat();
  EXPECT_EQ(f.pos(), QPoint(37, 52));
  EXPECT_TRUE(f.İnişSırasınaGöreSeçeneği->isChecked());
  EXPECT_EQ(f.SıralamaSeçimi, 2);
  EXPECT_EQ(f.SureListesi->currentRow(), 5);
  EXPECT_EQ(f.SureListesi->currentItem()->text(), sure);
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), ayet);
  EXPECT_EQ(f.AyetListesi->currentRow(), 3);
  const int no = f.KurandakiSırasıEtiketi->text().toInt();
  // Row 3 of the verse list is verse 4, so the restored second box holds package verse [no][4].
  EXPECT_EQ(f.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[no][4]);
}

// Stored 1500 and 2250 twips place the form at 100, 150. While it is minimised the position is not
// written back, so those twips stay even though the window moved, while the sura row and sort
// order are still written.
TEST_F(AnaFormYaşamı, SimgeDurumundaKapatmakEskiKonumuKorurÖbürDeğerleriYazar) {
  AyarıYaz(Ayar::Sol, QStringLiteral("1500"));
  AyarıYaz(Ayar::Ust, QStringLiteral("2250"));
  AnaForm& f = Başlat();
  EXPECT_EQ(f.pos(), QPoint(100, 150));
  f.SureListesi->setCurrentRow(2);
  f.move(300, 200);
  f.showMinimized();
  ASSERT_TRUE(f.isMinimized());
  Kapat();
  EXPECT_EQ(AyarMetni(Ayar::Sol), "1500");
  EXPECT_EQ(AyarMetni(Ayar::Ust), "2250");
  EXPECT_EQ(AyarMetni(Ayar::SonSure), "2");
  EXPECT_EQ(AyarMetni(Ayar::SıralamaSeç), "1");
}

// Escape in a child box asks for confirmation centred on the window frame; answering Hayır leaves
// the window, the selection and the box text as they were and writes no settings.
TEST_F(AnaFormYaşamı, EscapeVeHayırHiçbirŞeyiDeğiştirmez) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(9);
  f.AdaGöreSureBulKutusu->setFocus();
  yanıtlar_.push_back(MesajYanıtı::Hayır);
  QTest::keyClick(f.AdaGöreSureBulKutusu, Qt::Key_Escape);
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].metin, "Programdan çıkmak istediğinizden emin misiniz?");
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Soru);
  EXPECT_EQ(mesajlar_[0].düğmeler, MesajDüğmeleri::EvetHayır);
  EXPECT_EQ(mesajlar_[0].ortalamaPenceresi, f.frameGeometry());
  EXPECT_TRUE(bitişler_.empty());
  EXPECT_TRUE(f.isVisible());
  EXPECT_EQ(f.SureListesi->currentRow(), 9);
  EXPECT_TRUE(f.AdaGöreSureBulKutusu->text().isEmpty());
  EXPECT_FALSE(AyarMetni(Ayar::SonSure).has_value());
}

// Answering Evet closes the window, writes the current sura row and ends the process with code 0.
TEST_F(AnaFormYaşamı, EscapeVeEvetPencereyiKapatırDeğerleriYazarSüreciBitirir) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(4);
  yanıtlar_.push_back(MesajYanıtı::Evet);
  QTest::keyClick(f.SureListesi, Qt::Key_Escape);
  EXPECT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_FALSE(f.isVisible());
  EXPECT_EQ(AyarMetni(Ayar::SonSure), "4");
}

// The exit button closes without asking; a first start leaves the verse row at 0, which is written
// as "0".
TEST_F(AnaFormYaşamı, ÇıkışDüğmesiVeMenüsüSormadanKapatır) {
  AnaForm& f = Başlat();
  QTest::mouseClick(f.ÇıkışButonu, Qt::LeftButton);
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_EQ(AyarMetni(Ayar::SonAyet), "0");
}

// An unusable stored value: which setting it is and the text written for it.
struct BozukDeğer {
  Ayar ayar;
  const char* değer;
};

class BozukDeğerlerleBaşlangıç : public AnaFormDüzeneği,
                                 public ::testing::WithParamInterface<BozukDeğer> {};

// A value the window cannot take counts as absent: the start is normal, with no message.
TEST_P(BozukDeğerlerleBaşlangıç, VarsayılanlaNormalBaşlar) {
  AyarıYaz(GetParam().ayar, QString::fromUtf8(GetParam().değer));
  AnaForm& f = Başlat();
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_TRUE(bitişler_.empty());
  EXPECT_TRUE(f.KurandakiSırayaGöreSeçeneği->isChecked());
  EXPECT_EQ(f.SureListesi->count(), 114);
  EXPECT_EQ(f.SureListesi->currentRow(), 0);
  İlkAyetGösterilir(f, 1);
  // The display indexes fall back to 11 points and white, the same as on a first start.
  EXPECT_EQ(PuntoDeğeri(GörüntüAyarları.YazıBoyutuSırası), 11);
  EXPECT_EQ(RenkDeğeri(GörüntüAyarları.ZeminRengiSırası), 0xFFFFFFu);
}

// The values cover out-of-range, negative, non-numeric and huge numbers. SonSure 114 is one past
// the last row, since rows run 0 to 113, and SonAyet 7 is one past Fatiha's last verse row.
INSTANTIATE_TEST_SUITE_P(
    Değerler, BozukDeğerlerleBaşlangıç,
    ::testing::Values(BozukDeğer{Ayar::SıralamaSeç, "0"}, BozukDeğer{Ayar::SıralamaSeç, "3"},
                      BozukDeğer{Ayar::SıralamaSeç, "300"}, BozukDeğer{Ayar::SıralamaSeç, "iki"},
                      BozukDeğer{Ayar::SonSure, "114"}, BozukDeğer{Ayar::SonSure, "-1"},
                      BozukDeğer{Ayar::SonSure, "99999"}, BozukDeğer{Ayar::SonAyet, "7"},
                      BozukDeğer{Ayar::SonAyet, "-5"}, BozukDeğer{Ayar::YazıBoyutu, "5"},
                      BozukDeğer{Ayar::YazıBoyutu, "-1"}, BozukDeğer{Ayar::ZeminRengi, "6"},
                      BozukDeğer{Ayar::ZeminRengi, "1e9"}, BozukDeğer{Ayar::Sol, "1e300"},
                      BozukDeğer{Ayar::Ust, "-1e300"}));

TEST_F(AnaFormYaşamı, SaklananGörüntüDeğerleriEtkinleşmedeUygulanır) {
  // Size index 4 should give 14 points and background index 1 should give (255, 0, 255) in both
  // boxes.
  AyarıYaz(Ayar::YazıBoyutu, QStringLiteral("4"));
  AyarıYaz(Ayar::ZeminRengi, QStringLiteral("1"));
  AnaForm& f = Başlat();
  for (const ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
    EXPECT_EQ(kutu->font().pointSizeF(), 14);
    EXPECT_EQ(kutu->palette().color(QPalette::Base), QColor(255, 0, 255));
  }
}

// The dialog changes the values; the window's next activation shows them in both boxes.
TEST_F(AnaFormYaşamı, EtkinleşmeGriyiDüğmeYüzüRengiOlarakUygular) {
  // Background index 5 maps to the application palette's Button colour rather than a fixed value,
  // and size index 0 maps to 8 points; calling Etkinleştir is what applies them.
  AnaForm& f = Başlat();
  GörüntüAyarları.ZeminRengiSırası = 5;
  GörüntüAyarları.YazıBoyutuSırası = 0;
  f.Etkinleştir();
  for (const ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
    EXPECT_EQ(kutu->palette().color(QPalette::Base),
              QApplication::palette().color(QPalette::Button));
    EXPECT_EQ(kutu->font().pointSizeF(), 8);
  }
}

}  // namespace
