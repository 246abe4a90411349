/*
 * Tests the keyword search across all suras, whose results appear in a modal result window. That
 * window blocks the button click until it closes. So SonuçPenceresiniKapatarakAra queues a
 * zero-delay timer that runs inside the window's event loop, records what is shown and rejects the
 * window. Each test then checks the state the main form was left in. The cases cover found and
 * unfound keywords, a phrase in one sura, reuse of the window, leaving a within-sura search,
 * display settings on return and a keyword that is too short.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>

#include "ana_form_duzenegi.h"
#include "bul_sonucu_formu.h"
#include "goruntu_ayarlari.h"
#include "zengin_metin_kutusu.h"

namespace {

using TümSurelerdeArama = AnaFormDüzeneği;

// What the timer saw. açıldı stays false and sureSayısı stays -1 when no result window was found.
// pencere is kept only to compare identities between searches.
struct AçılanPencere {
  bool açıldı = false;
  int sureSayısı = -1;
  Qt::CursorShape imleç = Qt::ArrowCursor;
  const BulSonucuFormu* pencere = nullptr;
  QString başlık;
};

// Once the result window is up, notes what the main window shows behind it and closes it.
AçılanPencere SonuçPenceresiniKapatarakAra(AnaForm& f) {
  AçılanPencere gözlem;
  // The click opens the window modally and does not return until it closes. So this timer fires
  // inside that window's loop and fills gözlem before the function returns it.
  QTimer::singleShot(0, &f, [&] {
    auto* pencere = dynamic_cast<BulSonucuFormu*>(QApplication::activeModalWidget());
    if (!pencere) return;
    gözlem.açıldı = true;
    gözlem.sureSayısı = pencere->denetimler().SureListesi->count();
    // The main form's cursor while results are shown; the tests expect the wait cursor here.
    gözlem.imleç = f.cursor().shape();
    gözlem.pencere = pencere;
    gözlem.başlık = pencere->windowTitle();
    // Rejecting ends the modal loop, so the click below returns.
    pencere->reject();
  });
  QTest::mouseClick(f.TümSurelerdeBulButonu, Qt::LeftButton);
  return gözlem;
}

TEST_F(TümSurelerdeArama, BulunanSurelerSonuçPenceresindeKapanıncaAlanBoşta) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "musa");
  const AçılanPencere gözlem = SonuçPenceresiniKapatarakAra(f);
  ASSERT_TRUE(gözlem.açıldı);
  // The result list holds exactly the suras of package 1 that contain the keyword.
  EXPECT_EQ(gözlem.sureSayısı, static_cast<int>(PakettekiSureler(1, "musa").size()));
  EXPECT_EQ(gözlem.imleç, Qt::WaitCursor);
  EXPECT_TRUE(f.AnahtarSözcüğeGöreBulKutusu->text().isEmpty());
  EXPECT_EQ(f.Etiket[10]->text(), "Bulunacak Söz&cük");
  EXPECT_FALSE(f.BulButonu->isEnabled());
  EXPECT_FALSE(f.TümSurelerdeBulButonu->isEnabled());
  EXPECT_FALSE(f.TemizleButonu->isEnabled());
  EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(TümSurelerdeArama, TekSuredeGeçenİfadeTekSureGösterir) {
  AnaForm& f = Başlat();
  f.ÇeviriSeçeneği2->setChecked(true);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  Yaz(f.AnahtarSözcüğeGöreBulKutusu, QStringLiteral("zülkarneyn"));
  // Precondition: in the second package only sura 18 holds the phrase.
  ASSERT_EQ(PakettekiSureler(2, "zülkarneyn"), std::vector<int>{18});
  EXPECT_EQ(SonuçPenceresiniKapatarakAra(f).sureSayısı, 1);
}

// The window made by the first search serves the next, loaded with the next search's suras.
TEST_F(TümSurelerdeArama, SonrakiAramaAynıPencereyiYenidenYükler) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setText(QStringLiteral("musa"));
  const AçılanPencere ilk = SonuçPenceresiniKapatarakAra(f);
  ASSERT_TRUE(ilk.açıldı);
  f.ÇeviriSeçeneği2->setChecked(true);
  f.AnahtarSözcüğeGöreBulKutusu->setText(QStringLiteral("zülkarneyn"));
  const AçılanPencere ikinci = SonuçPenceresiniKapatarakAra(f);
  ASSERT_TRUE(ikinci.açıldı);
  EXPECT_EQ(ikinci.pencere, ilk.pencere);
  EXPECT_EQ(ikinci.sureSayısı, 1);
  EXPECT_EQ(ikinci.başlık, QStringLiteral("\"zülkarneyn\" ifadesinin geçtiği 1 sure bulundu!"));
  EXPECT_TRUE(f.AnahtarSözcüğeGöreBulKutusu->text().isEmpty());
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(TümSurelerdeArama, BulunamayanİfadeListeleriDeğiştirmez) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(6);
  f.AyetListesi->setCurrentRow(3);
  const QString metin = f.AyetMetniKutusu[0]->Text();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "qzx");
  ASSERT_TRUE(PakettekiSureler(1, "qzx").empty());
  // No sura holds qzx, so no window opens, and the form keeps its rows, text, keyword, focus and
  // enabled buttons.
  EXPECT_FALSE(SonuçPenceresiniKapatarakAra(f).açıldı);
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_EQ(f.Etiket[10]->text(), "Sure bulunamadı!");
  EXPECT_EQ(f.SureListesi->currentRow(), 6);
  EXPECT_EQ(f.AyetListesi->currentRow(), 3);
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), metin);
  EXPECT_EQ(f.AnahtarSözcüğeGöreBulKutusu->text(), "qzx");
  EXPECT_EQ(QApplication::focusWidget(), f.AnahtarSözcüğeGöreBulKutusu);
  EXPECT_TRUE(f.BulButonu->isEnabled());
  EXPECT_TRUE(f.TümSurelerdeBulButonu->isEnabled());
  EXPECT_TRUE(f.TemizleButonu->isEnabled());
  EXPECT_EQ(f.cursor().shape(), Qt::ArrowCursor);
}

TEST_F(TümSurelerdeArama, SonuçPenceresiKapanıncaSureAramasınınTümAyetleriDöner) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(1);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  // Return in the keyword box searches only the current sura, Bakara, and lists just its matching
  // verses.
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "musa\r");
  ASSERT_TRUE(f.AramaSonucuModu);
  ASSERT_LT(f.AyetListesi->count(), 286);
  ASSERT_TRUE(SonuçPenceresiniKapatarakAra(f).açıldı);
  // The all-suras search ends that mode, and the verse list is back to Bakara's 286.
  EXPECT_FALSE(f.AramaSonucuModu);
  EXPECT_EQ(f.AyetListesi->count(), 286);
}

// Closing the result window is a return to the main window: the display values apply anew.
TEST_F(TümSurelerdeArama, SonuçPenceresindenDönüşEtkinleşmedir) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "musa");
  // The display settings change without the form being told. The test expects size order 3 to give
  // 12 points and background order 4 pure yellow once the window closes.
  GörüntüAyarları.YazıBoyutuSırası = 3;
  GörüntüAyarları.ZeminRengiSırası = 4;
  ASSERT_TRUE(SonuçPenceresiniKapatarakAra(f).açıldı);
  for (const ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
    EXPECT_EQ(kutu->font().pointSizeF(), 12);
    EXPECT_EQ(kutu->palette().color(QPalette::Base), QColor(255, 255, 0));
  }
}

TEST_F(TümSurelerdeArama, KısaİfadeUyarırVeAramaz) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setText("m");
  // Called directly rather than through the button; a single letter gives one information message
  // and leaves the label as it was.
  f.TümSurelerdeBul();
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].metin, "Lütfen, en az 2 harf giriniz!");
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Bilgi);
  EXPECT_EQ(f.Etiket[10]->text(), "Bulunacak Söz&cük");
}

}  // namespace
