// The scroll bars of both windows, drawn in bands by their own style, show the pixels the
// application's style shows when it draws them whole.

#include "kaydirma_cubugu_stili.h"

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTest>

#include "ana_form_duzenegi.h"
#include "bul_sonucu_formu.h"
#include "liste_cizimi.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

constexpr int Bakara = 1;  // its row in both windows' sura lists: the longest sura

// The bar alone, over a given background: without its window background drawn first.
QImage Üzerinde(QScrollBar& çubuk, QColor zemin) {
  QImage resim(çubuk.size(), QImage::Format_ARGB32_Premultiplied);
  resim.fill(zemin);
  çubuk.render(&resim, QPoint(), QRegion(), QWidget::DrawChildren);
  return resim;
}

// The bands are copied over what lies below; that shows nothing only if the bar covers every
// pixel of itself. And the bar as its own style draws it against the application's style.
::testing::AssertionResult StilGibiÇizilir(QAbstractScrollArea& alan) {
  QScrollBar& çubuk = *alan.verticalScrollBar();
  if (!dynamic_cast<KaydırmaÇubuğuStili*>(çubuk.style()))
    return ::testing::AssertionFailure() << "the bar draws with another style";
  if (!çubuk.isVisible() || çubuk.height() <= 2 * 64)
    return ::testing::AssertionFailure() << "no bar tall enough to be drawn in bands";
  const QImage bantlı = çubuk.grab().toImage();
  çubuk.setStyle(nullptr);
  const QImage bütün = çubuk.grab().toImage();
  const int örtmeyen = FarklıPikseller(Üzerinde(çubuk, Qt::red), Üzerinde(çubuk, Qt::green));
  KaydırmaÇubuğuStili::Kur(&alan);
  if (örtmeyen != 0)
    return ::testing::AssertionFailure() << örtmeyen << " pixels show what lies below the bar";
  const int fark = FarklıPikseller(bantlı, bütün);
  if (fark != 0) return ::testing::AssertionFailure() << fark << " pixels differ (-1: size)";
  return ::testing::AssertionSuccess();
}

// At each end and between, under the pointer, pressed, and disabled.
void HerDurumdaDene(QAbstractScrollArea& alan) {
  SCOPED_TRACE(alan.objectName().toStdString());
  QScrollBar* çubuk = alan.verticalScrollBar();
  ASSERT_GT(çubuk->maximum(), 0);
  for (const int yer : {çubuk->minimum(), çubuk->maximum() / 2, çubuk->maximum()}) {
    çubuk->setValue(yer);
    EXPECT_TRUE(StilGibiÇizilir(alan)) << "at " << yer;
  }
  çubuk->setValue(çubuk->maximum() / 2);
  const QPoint orta(çubuk->width() / 2, çubuk->height() / 2);
  QTest::mouseMove(çubuk, orta);
  EXPECT_TRUE(StilGibiÇizilir(alan)) << "pointer over the bar";
  const QPoint alt(çubuk->width() / 2, çubuk->height() - 5);
  QTest::mousePress(çubuk, Qt::LeftButton, {}, alt);
  EXPECT_TRUE(StilGibiÇizilir(alan)) << "down arrow pressed";
  QTest::mouseRelease(çubuk, Qt::LeftButton, {}, alt);
  alan.setEnabled(false);
  EXPECT_TRUE(StilGibiÇizilir(alan)) << "disabled";
  alan.setEnabled(true);
}

using AnaFormÇubukları = AnaFormDüzeneği;

TEST_F(AnaFormÇubukları, BantlarlaÇizilenÇubukStilinÇizdiğiGibi) {
  AnaForm& f = Başlat();
  f.SureListesi->setCurrentRow(Bakara);
  HerDurumdaDene(*f.SureListesi);
  HerDurumdaDene(*f.AyetListesi);
  // The longest verse overflows its box.
  f.AyetListesi->setCurrentRow(281);
  HerDurumdaDene(*f.AyetMetniKutusu[0]);
  QWidget başka;  // takes the activation
  başka.show();
  başka.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&başka));
  HerDurumdaDene(*f.AyetListesi);
}

using BulSonucuÇubukları = Oturum;

TEST_F(BulSonucuÇubukları, BantlarlaÇizilenÇubukStilinÇizdiğiGibi) {
  QLineEdit anahtar(QStringLiteral("a"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  d.SureListesi->setCurrentRow(Bakara);
  HerDurumdaDene(*d.SureListesi);
  HerDurumdaDene(*d.AyetListesi);
}

}  // namespace
