/*
 * Checks the search result window against the node script's independent count: the fixture's
 * helpers run the search and open the window for translation 1 (true) or 2 (false), and each test
 * checks the title, both lists, the value labels and the red parts of the verse text. SureAdları
 * turns the count's sura numbers into names through SonuçSureAdıSorgusu on KuranVeritabanı, so the
 * lists are compared name by name. The close tests run the modal exec loop and act on the window
 * from a zero-delay timer, which fires only once that loop is running.
 */
#include "bul_sonucu_formu.h"

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "bagimsiz_sayim.h"
#include "baglanti.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "sorgular.h"
#include "zengin_metin_kutusu.h"

namespace {

using BulSonucuFormuTesti = Oturum;

// The sura names the independent count's suras carry in our sura table.
QStringList SureAdları(const QStringList& sureler) {
  // One name per given number, in the given order; repeated numbers give repeated names.
  QStringList adlar;
  for (const QString& sure : sureler) {
    auto satır = KuranVeritabanı->OpenRecordset(SonuçSureAdıSorgusu(sure.toInt()));
    adlar.append(satır->Alan(QStringLiteral("SureAdi")));
  }
  return adlar;
}

TEST_F(BulSonucuFormuTesti, TekSuredeGeçenİfadeOSureyiSeçipVurgular) {
  // Typed, the apostrophe arrives as an acute accent; the capitals meet small letters.
  QLineEdit anahtar(QStringLiteral("KEVSER´İ"));
  // The data must hold the phrase in exactly one sura before the window checks rely on that.
  ASSERT_EQ(BağımsızSureler(1, anahtar.text()).size(), 1) << "the phrase must be in one sura";
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  // The list takes the focus when the window comes up, after the first entry was chosen.
  pencere->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));

  // The title quotes the phrase as typed, acute accent and capitals included, with the count of
  // suras.
  EXPECT_EQ(pencere->windowTitle(),
            QStringLiteral("\"KEVSER´İ\" ifadesinin geçtiği 1 sure bulundu!"));
  EXPECT_EQ(d.Etiket[6]->text(), pencere->windowTitle());
  EXPECT_EQ(ListeMetinleri(d.SureListesi), SureAdları(BağımsızSureler(1, anahtar.text())));
  EXPECT_EQ(d.SureListesi->currentRow(), 0);
  // Chosen means selected, not only current, in both lists.
  EXPECT_EQ(d.SureListesi->selectedItems(), QList<QListWidgetItem*>{d.SureListesi->item(0)});
  EXPECT_EQ(d.AyetListesi->selectedItems(), QList<QListWidgetItem*>{d.AyetListesi->item(0)});
  EXPECT_EQ(QApplication::focusWidget(), d.SureListesi);
  EXPECT_EQ(d.SureAdıEtiketi->text(), d.SureListesi->item(0)->text());
  // The order label joined with the first verse row must equal the count's first "sura|verse"
  // line, so the label holds the sura number.
  EXPECT_EQ(d.KurandakiSırasıEtiketi->text() + u'|' + d.AyetListesi->item(0)->text(),
            BağımsızSayım(1, anahtar.text()).first());
  EXPECT_EQ(d.AyetListesi->currentRow(), 0);
  // What is marked is the text's own spelling, small letters and a plain apostrophe, not the typed
  // form.
  EXPECT_EQ(KırmızıParçalar(*d.AyetMetniKutusu), QStringList{QStringLiteral("Kevser'i")});
  // The highlight leaves no selection in the verse text.
  EXPECT_EQ(d.AyetMetniKutusu->SelLength(), 0);
  EXPECT_EQ(d.Etiket[5]->text(), QStringLiteral("Ayet &Metni (Lemirat Çevirisi)"));
  for (QWidget* w : {static_cast<QWidget*>(d.KapatButonu), static_cast<QWidget*>(d.SureListesi),
                     static_cast<QWidget*>(d.AyetListesi)})
    EXPECT_TRUE(w->isEnabled());
  EXPECT_EQ(BulunanSureKümesi, nullptr) << "the window reads the found set and closes it";
}

// After the second sura is chosen, the verse list must hold exactly that sura's verse numbers from
// the count, in order, with the first one current and highlighted.
TEST_F(BulSonucuFormuTesti, BaşkaSureSeçilinceAyetleriVeSuresiDeğişir) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, false);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  const QStringList sureler = BağımsızSureler(2, anahtar.text());
  ASSERT_GE(sureler.size(), 2);
  EXPECT_EQ(d.Etiket[5]->text(),
            QStringLiteral("Ayet &Metni (Diyanet İşleri Başkanlığı Çevirisi)"));

  d.SureListesi->setCurrentRow(1);
  EXPECT_EQ(d.KurandakiSırasıEtiketi->text(), sureler[1]);
  QStringList beklenen;
  for (const QString& bulgu : BağımsızSayım(2, anahtar.text()))
    if (bulgu.section(u'|', 0, 0) == sureler[1]) beklenen.append(bulgu.section(u'|', 1, 1));
  EXPECT_EQ(ListeMetinleri(d.AyetListesi), beklenen);
  EXPECT_EQ(d.AyetListesi->currentRow(), 0);
  EXPECT_FALSE(KırmızıParçalar(*d.AyetMetniKutusu).isEmpty());
}

// The timer fires inside exec with the window shown, clicks the close button, and exec then
// returns with the window hidden and the key box emptied.
TEST_F(BulSonucuFormuTesti, KapatButonuAnahtarKutusunuBoşaltır) {
  QLineEdit anahtar(QStringLiteral("rahmet"));
  SureleriBul(anahtar, true);
  BulSonucuFormu pencere(nullptr, &anahtar);
  pencere.Yükle(true);
  QTimer::singleShot(0, &pencere, [&] {
    EXPECT_TRUE(pencere.isVisible());
    QTest::mouseClick(pencere.denetimler().KapatButonu, Qt::LeftButton);
  });
  pencere.exec();
  EXPECT_FALSE(pencere.isVisible());
  EXPECT_TRUE(anahtar.text().isEmpty());
}

TEST_F(BulSonucuFormuTesti, ÇerçevedenVeEscapeİleKapanışAnahtarKutusunuBoşaltır) {
  // Two ways to close besides the button: close(), as the window frame does it, and the Escape
  // key.
  const std::function<void(BulSonucuFormu&)> kapatışlar[] = {
      [](BulSonucuFormu& p) { p.close(); },
      [](BulSonucuFormu& p) { QTest::keyClick(&p, Qt::Key_Escape); },
  };
  // Each round builds its own key box and window, so the box emptied by the first round cannot
  // satisfy the second.
  for (const auto& kapat : kapatışlar) {
    QLineEdit anahtar(QStringLiteral("rahmet"));
    SureleriBul(anahtar, true);
    BulSonucuFormu pencere(nullptr, &anahtar);
    pencere.Yükle(true);
    QTimer::singleShot(0, &pencere, [&] { kapat(pencere); });
    pencere.exec();
    EXPECT_FALSE(pencere.isVisible());
    EXPECT_TRUE(anahtar.text().isEmpty());
  }
}

// While the close button is disabled a close request is refused and the window stays visible; once
// it is enabled, the same request closes it.
TEST_F(BulSonucuFormuTesti, KapatButonuKapalıykenKapanmaReddedilir) {
  QLineEdit anahtar(QStringLiteral("rahmet"));
  auto pencere = PencereyiAç(anahtar, true);
  pencere->denetimler().KapatButonu->setEnabled(false);  // as while loading
  pencere->close();
  EXPECT_TRUE(pencere->isVisible());
  pencere->denetimler().KapatButonu->setEnabled(true);
  pencere->close();
  EXPECT_FALSE(pencere->isVisible());
}

// The same window is closed and loaded with another phrase and translation; the lists, the title
// and the text must come only from the second search, with no "İbrahim" left in the verse text.
TEST_F(BulSonucuFormuTesti, İkinciAramaBirincidenHiçbirŞeyGöstermez) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, false);
  pencere->close();
  anahtar.setText(QStringLiteral("KEVSER´İ"));
  PencereyiAç(*pencere, anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  EXPECT_EQ(ListeMetinleri(d.SureListesi), SureAdları(BağımsızSureler(1, anahtar.text())));
  EXPECT_EQ(ListeMetinleri(d.AyetListesi), QStringList{QStringLiteral("1")});
  EXPECT_TRUE(pencere->windowTitle().startsWith(QStringLiteral("\"KEVSER´İ\"")));
  EXPECT_FALSE(d.AyetMetniKutusu->Text().contains(QStringLiteral("İbrahim")));
  EXPECT_EQ(KırmızıParçalar(*d.AyetMetniKutusu), QStringList{QStringLiteral("Kevser'i")});
}

// With the database closed, choosing another sura fails; exactly one message must reach the
// fixture, starting with the fatal-error text, together with one exit request with code 1.
TEST_F(BulSonucuFormuTesti, SeçimdekiHataÖlümcülRaporaGider) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, false);
  ASSERT_GE(pencere->denetimler().SureListesi->count(), 2);
  KuranVeritabanı->Close();
  pencere->denetimler().SureListesi->setCurrentRow(1);
  ASSERT_EQ(mesajlar_.size(), 1);
  EXPECT_TRUE(
      mesajlar_[0].startsWith(QStringLiteral("Aşağıdaki hata nedeniyle program devam edemiyor!")));
  EXPECT_EQ(bitişler_, QList<int>{1});
  mesajlar_.clear();  // seen; the fixture checks that nothing else was reported
  bitişler_.clear();
}

}  // namespace
