/*
 * Tests the centring arithmetic first, then how requests are handled. MesajKutusuGöster is run
 * with a Kayıtçı that records each request and returns the reply it was given. MesajKutusunuOrtala
 * asks for only the next box to be centred. The reference is the active window's frame, or the
 * primary screen when no window is active, and a later request replaces an earlier one. Last,
 * MesajKutusuOluştur is checked to build a real QMessageBox with the title, text, icon, Turkish
 * button labels and default button, and to place it when shown.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QWidget>

#include "gercek_mesaj_kutusu.h"
#include "kayitci.h"
#include "mesaj_kutusu.h"

// In the first case, x = 0 + 800/2 - 200/2 = 300 and y = 0 + 600/2 - 100/2 = 250. When the centre
// falls on a half, it goes to the even neighbour, as the commented cases trace.
TEST(OrtalanmışKonum, KutuBaşvurununOrtasınaYarımlarÇifteYuvarlanır) {
  const struct {
    QRect başvuru;
    QSize kutu;
    QPoint beklenen;
  } durumlar[] = {
      {QRect(0, 0, 800, 600), QSize(200, 100), QPoint(300, 250)},
      {QRect(100, 50, 400, 300), QSize(100, 60), QPoint(250, 170)},
      // 0 + 5/2 - 2/2 = 1.5 goes to 2; 0 + 5/2 - 4/2 = 0.5 goes to 0.
      {QRect(0, 0, 5, 5), QSize(2, 4), QPoint(2, 0)},
      // 10 + 3/2 - 0 = 11.5 goes to 12; 10 + 1/2 = 10.5 goes to 10.
      {QRect(10, 10, 3, 1), QSize(0, 0), QPoint(12, 10)},
      // -3 + 0 - 1/2 = -3.5 goes to -4; -3 + 0 - 3/2 = -4.5 goes to -4.
      {QRect(-3, -3, 0, 0), QSize(1, 3), QPoint(-4, -4)},
      // A box larger than the reference overhangs it equally on both sides.
      {QRect(100, 100, 200, 100), QSize(400, 300), QPoint(0, 0)},
      {QRect(0, 0, 1920, 1080), QSize(2001, 1201), QPoint(-40, -60)},
  };
  // The failure message prints the reference and the box, so the failing case can be found among
  // the seven.
  for (const auto& durum : durumlar) {
    EXPECT_EQ(OrtalanmışKonum(durum.başvuru, durum.kutu), durum.beklenen)
        << durum.başvuru.x() << "," << durum.başvuru.y() << " " << durum.başvuru.width() << "x"
        << durum.başvuru.height() << " / " << durum.kutu.width() << "x" << durum.kutu.height();
  }
}

TEST(MesajKutusu, İstekYokkenKutuOrtalanmazBaşlıkVeDüğmelerGeçer) {
  // The reply given to the Kayıtçı is what MesajKutusuGöster returns here, with no box shown.
  Kayıtçı kayıtçı(MesajYanıtı::Evet);
  EXPECT_EQ(
      MesajKutusuGöster(MesajSimgesi::Soru, "Çıkmak istiyor musunuz?", MesajDüğmeleri::EvetHayır),
      MesajYanıtı::Evet);
  ASSERT_EQ(kayıtçı.mesajlar.size(), 1u);
  EXPECT_EQ(kayıtçı.mesajlar[0].simge, MesajSimgesi::Soru);
  EXPECT_EQ(kayıtçı.mesajlar[0].düğmeler, MesajDüğmeleri::EvetHayır);
  EXPECT_EQ(kayıtçı.mesajlar[0].metin, QString("Çıkmak istiyor musunuz?"));
  // Without a call to MesajKutusunuOrtala, no reference rectangle is recorded.
  EXPECT_FALSE(kayıtçı.mesajlar[0].ortalamaPenceresi.has_value());
}

TEST(MesajKutusu, EtkinPencereYokkenEkranınOrtasınaYalnızcaSonrakiKutuOrtalanır) {
  // No window may be active, or the reference would be that window instead of the screen.
  ASSERT_EQ(QApplication::activeWindow(), nullptr);
  Kayıtçı kayıtçı;
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Bilgi, "bir");
  MesajKutusuGöster(MesajSimgesi::Bilgi, "iki");
  ASSERT_EQ(kayıtçı.mesajlar.size(), 2u);
  EXPECT_EQ(kayıtçı.mesajlar[0].ortalamaPenceresi, QGuiApplication::primaryScreen()->geometry());
  // The request is used up by the first box, so the second one goes uncentred.
  EXPECT_FALSE(kayıtçı.mesajlar[1].ortalamaPenceresi.has_value());
}

TEST(MesajKutusu, EtkinPencereninÇerçevesiBaşvuruOlurİkinciİstekBirincininYerineGeçer) {
  QWidget birinci;
  birinci.setGeometry(40, 60, 300, 200);
  QWidget ikinci;
  ikinci.setGeometry(500, 300, 420, 240);
  birinci.show();
  ikinci.show();
  Kayıtçı kayıtçı;

  QApplication::setActiveWindow(&birinci);
  ASSERT_EQ(QApplication::activeWindow(), &birinci);
  MesajKutusunuOrtala();
  QApplication::setActiveWindow(&ikinci);
  ASSERT_EQ(QApplication::activeWindow(), &ikinci);
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Kritik, "hata");
  MesajKutusuGöster(MesajSimgesi::Kritik, "hata");

  ASSERT_EQ(kayıtçı.mesajlar.size(), 2u);
  // The frame geometry counts the window's decorations. The second request, made while ikinci was
  // active, replaced the first.
  EXPECT_EQ(kayıtçı.mesajlar[0].ortalamaPenceresi, ikinci.frameGeometry());
  EXPECT_FALSE(kayıtçı.mesajlar[1].ortalamaPenceresi.has_value());
  // Clears the active window so that later tests, such as the screen case, start with none.
  QApplication::setActiveWindow(nullptr);
}

TEST(GerçekMesajKutusu, BaşlıkSimgeVeDüğmelerİletiyeGöreKurulur) {
  const struct {
    MesajSimgesi simge;
    MesajDüğmeleri düğmeler;
    QMessageBox::Icon qtSimgesi;
    QMessageBox::StandardButtons qtDüğmeleri;
    QMessageBox::StandardButton varsayılan;
  } durumlar[] = {
      {MesajSimgesi::Kritik, MesajDüğmeleri::Tamam, QMessageBox::Critical, QMessageBox::Ok,
       QMessageBox::NoButton},
      {MesajSimgesi::Bilgi, MesajDüğmeleri::Tamam, QMessageBox::Information, QMessageBox::Ok,
       QMessageBox::NoButton},
      {MesajSimgesi::Soru, MesajDüğmeleri::EvetHayır, QMessageBox::Question,
       QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes},
  };
  for (const auto& durum : durumlar) {
    // std::nullopt gives no reference, so this box is built without centring.
    const auto kutu = MesajKutusuOluştur({durum.simge, "Çıkış?", durum.düğmeler, std::nullopt});
    EXPECT_EQ(kutu->windowTitle(), QString("Selvaran"));
    EXPECT_EQ(kutu->text(), QString("Çıkış?"));
    EXPECT_EQ(kutu->icon(), durum.qtSimgesi);
    EXPECT_EQ(kutu->standardButtons(), durum.qtDüğmeleri);
    // Only the question case has a default button; NoButton marks the cases with none to check.
    if (durum.varsayılan != QMessageBox::NoButton) {
      EXPECT_EQ(static_cast<QAbstractButton*>(kutu->defaultButton()),
                kutu->button(durum.varsayılan));
    }
    const std::pair<QMessageBox::StandardButton, const char*> türkçe[] = {
        {QMessageBox::Yes, "&Evet"}, {QMessageBox::No, "&Hayır"}, {QMessageBox::Ok, "Tamam"}};
    for (const auto& [düğme, yazı] : türkçe) {
      // QMessageBox::button returns null for a button the box lacks, so each box is checked only
      // for its own buttons.
      if (kutu->button(düğme)) {
        EXPECT_EQ(kutu->button(düğme)->text(), QString(yazı));
      }
    }
  }
}

TEST(GerçekMesajKutusu, BoyutuBelliOluncaBaşvurununOrtasınaYerleşir) {
  const QRect başvuru(137, 91, 640, 480);
  const auto kutu =
      MesajKutusuOluştur({MesajSimgesi::Kritik, "Aşağıdaki hata nedeniyle program devam edemiyor!",
                          MesajDüğmeleri::Tamam, başvuru});
  // Shown without blocking: the placement happens as it appears.
  kutu->setWindowModality(Qt::NonModal);
  // Shown without blocking, so the test goes on with the frame size known and the placement done.
  kutu->show();
  EXPECT_EQ(kutu->frameGeometry().topLeft(),
            OrtalanmışKonum(başvuru, kutu->frameGeometry().size()));
  // Guards against the box sitting at the reference's corner, which the centring formula would not
  // give for this size.
  EXPECT_NE(kutu->frameGeometry().topLeft(), başvuru.topLeft());
  kutu->close();
}
