/*
 * Checks the display-settings dialog opened from either of the main form's two settings menu
 * items. Closed with Tamam, it must change every verse box at once; closed with İptal, it must
 * change nothing. MenüdenAç queues a zero-delay timer and then triggers the menu item. The timer's
 * lambda finds the active modal AyarlarFormu, records its title, picks the entries by keyboard and
 * presses the chosen button.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ana_form_duzenegi.h"
#include "ayar_deposu.h"
#include "ayarlar_formu.h"
#include "ayarlar_surucusu.h"
#include "goruntu_ayarlari.h"
#include "zengin_metin_kutusu.h"

namespace {

using AnaFormdanAyarlar = AnaFormDüzeneği;

// What the timer saw: açıldı stays false if no AyarlarFormu was the active modal widget when the
// timer fired.
struct Açılış {
  bool açıldı = false;
  QString başlık;
};

// Opens the dialog through a menu item; once it is up, picks a size and a colour and closes it
// with the given button.
Açılış MenüdenAç(AnaForm& f, QAction* menü, QPushButton* AyarlarFormu::*düğme) {
  Açılış gözlem;
  // Queued before trigger so it is pending when the menu opens the dialog; the lambda fills gözlem
  // through the reference.
  QTimer::singleShot(0, &f, [&] {
    auto* pencere = dynamic_cast<AyarlarFormu*>(QApplication::activeModalWidget());
    if (!pencere) return;
    gözlem.açıldı = true;
    gözlem.başlık = pencere->windowTitle();
    KlavyeyleSeç(pencere->YazıTipiBoyutuListesi, QStringLiteral("En Büyük"));
    KlavyeyleSeç(pencere->ZeminRengiListesi, QStringLiteral("Sarı"));
    QTest::mouseClick(pencere->*düğme, Qt::LeftButton);
  });
  menü->trigger();
  return gözlem;
}

TEST_F(AnaFormdanAyarlar, İkiMenüDeAçarTamamİleİkiKutuHemenDeğişir) {
  AnaForm& f = Başlat();
  for (QAction* menü : {f.AyarlarMenüsü, f.AyarlarMenüsü1}) {
    SCOPED_TRACE(menü->text().toStdString());
    AyarlarıSil();
    // Starts from size 2 and colour 0, so picking En Büyük (4) and Sarı (4) is a change that turns
    // Tamam on.
    GörüntüAyarları.YazıBoyutuSırası = 2;
    GörüntüAyarları.ZeminRengiSırası = 0;
    f.Etkinleştir();
    const Açılış gözlem = MenüdenAç(f, menü, &AyarlarFormu::TamamButonu);
    ASSERT_TRUE(gözlem.açıldı);
    EXPECT_EQ(gözlem.başlık, "Yazı Tipi Ayarları...");
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    for (ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
      // En Büyük is size index 4, 14 pt, and Sarı is colour index 4, QColor(255, 255, 0); both
      // indices are stored as "4".
      EXPECT_EQ(kutu->font().pointSizeF(), 14);
      EXPECT_EQ(kutu->palette().color(QPalette::Base), QColor(255, 255, 0));
    }
    EXPECT_EQ(AyarMetni(Ayar::YazıBoyutu), "4");
    EXPECT_EQ(AyarMetni(Ayar::ZeminRengi), "4");
  }
  EXPECT_TRUE(mesajlar_.empty());
}

// İptal must leave the boxes at 11 pt with a white base and write no size to the store.
TEST_F(AnaFormdanAyarlar, İptalKutularıOlduğuGibiBırakır) {
  AnaForm& f = Başlat();
  const Açılış gözlem = MenüdenAç(f, f.AyarlarMenüsü, &AyarlarFormu::İptalButonu);
  ASSERT_TRUE(gözlem.açıldı);
  for (ZenginMetinKutusu* kutu : f.AyetMetniKutusu) {
    EXPECT_EQ(kutu->font().pointSizeF(), 11);
    EXPECT_EQ(kutu->palette().color(QPalette::Base), QColor(255, 255, 255));
  }
  EXPECT_FALSE(AyarMetni(Ayar::YazıBoyutu).has_value());
  EXPECT_TRUE(mesajlar_.empty());
}

}  // namespace
