// The windows at the screen scale this process runs at: CTest runs it at 1, 1.25, 1.5 and 2
// (QT_SCALE_FACTOR), the scales of today's laptops and desktops.  Every control that draws a
// border shows all four of its lines in a screenshot taken at that scale.

#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "ana_form_duzenegi.h"
#include "ayarlar_formu.h"
#include "kenar_cizgileri.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

using ÖlçekliEkran = AnaFormDüzeneği;

QString ÖlçekAdı() { return qEnvironmentVariable("QT_SCALE_FACTOR"); }

// The window as its reader sees it, kept under the build tree for a look.
QImage Görüntü(QWidget& pencere, const QString& ad) {
  QTest::qWait(50);  // lets the last queued repaints land
  const QImage görüntü = pencere.grab().toImage();
  const QString klasör = QStringLiteral(SELVARAN_OLCEK_CIKTI);
  QDir().mkpath(klasör);
  görüntü.save(QStringLiteral("%1/%2-%3.png").arg(klasör, ad, ÖlçekAdı()));
  return görüntü;
}

// Every bordered control of the window, with those the test must meet among them.
void DörtKenarıGörünür(QWidget& pencere, const QString& ad, const QList<QWidget*>& gerekenler) {
  ASSERT_FALSE(ÖlçekAdı().isEmpty()) << "runs only at a scale given in QT_SCALE_FACTOR";
  const QImage görüntü = Görüntü(pencere, ad);
  ASSERT_DOUBLE_EQ(görüntü.devicePixelRatio(), ÖlçekAdı().toDouble());
  ASSERT_EQ(görüntü.size(), pencere.size() * görüntü.devicePixelRatio());
  const QList<QWidget*> denetimler = KenarlıDenetimler(&pencere);
  for (QWidget* d : gerekenler) EXPECT_TRUE(denetimler.contains(d)) << d->metaObject()->className();
  for (QWidget* d : denetimler) {
    const QPoint yer = d->mapTo(&pencere, QPoint(0, 0));
    EXPECT_EQ(Yazı(GörünenKenarlar(görüntü, *d)).toStdString(), Yazı(DörtKenar).toStdString())
        << ad.toStdString() << ": " << d->metaObject()->className() << " "
        << d->objectName().toStdString() << " at " << yer.x() << "," << yer.y() << " " << d->width()
        << "x" << d->height();
  }
}

TEST_F(ÖlçekliEkran, AnaPencereninKutularıDörtKenarlı) {
  AnaForm& f = Başlat();
  DörtKenarıGörünür(
      f, QStringLiteral("ana-pencere"),
      QList<QWidget*>{f.SureListesi, f.AyetListesi, f.AyetMetniKutusu[0], f.AyetMetniKutusu[1],
                      f.AdaGöreSureBulKutusu, f.NoyaGöreSureBulKutusu, f.AyetBulKutusu,
                      f.AnahtarSözcüğeGöreBulKutusu, f.ÇıkışButonu, f.Çerçeve[3]});
}

TEST_F(ÖlçekliEkran, AyarlarPenceresininKutularıDörtKenarlı) {
  AnaForm& f = Başlat();
  AyarlarFormu ayarlar(&f);
  ayarlar.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&ayarlar));
  DörtKenarıGörünür(
      ayarlar, QStringLiteral("ayarlar"),
      QList<QWidget*>{ayarlar.ÖrnekMetinKutusu, ayarlar.YazıTipiListesi, ayarlar.TamamButonu});
}

TEST_F(ÖlçekliEkran, SonuçPenceresininKutularıDörtKenarlı) {
  Başlat();
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
  const BulSonucuDenetimleri& d = pencere->denetimler();
  DörtKenarıGörünür(
      *pencere, QStringLiteral("sonuc"),
      QList<QWidget*>{d.SureListesi, d.AyetListesi, d.AyetMetniKutusu, d.KapatButonu, d.Çerçeve});
}

TEST_F(ÖlçekliEkran, OkumaPenceresiBütünVeKutularıDörtKenarlı) {
  AnaForm& f = Başlat();
  f.OkumaPenceresiniAç();
  OkumaPenceresi* p = f.OkumaPenceresiNesnesi();
  ASSERT_NE(p, nullptr);
  p->resize(700, 500);
  p->BulÇubuğunuAç();
  p->Metin->setFocus();  // a focused box draws its border in the highlight colour
  ASSERT_TRUE(QTest::qWaitForWindowExposed(p));
  DörtKenarıGörünür(*p, QStringLiteral("okuma"), QList<QWidget*>{p->Metin, p->BulKutusu});
  // Every control whole inside the window, the text above the find bar.
  for (QWidget* d : p->findChildren<QWidget*>()) {
    if (!d->isVisible() || d->isWindow()) continue;
    const QRect yer(d->mapTo(p, QPoint(0, 0)), d->size());
    EXPECT_TRUE(p->rect().contains(yer)) << d->metaObject()->className();
  }
  EXPECT_LE(p->Metin->mapTo(p, QPoint(0, p->Metin->height())).y(),
            p->BulÇubuğu->mapTo(p, QPoint(0, 0)).y());
  EXPECT_GT(p->Metin->height(), 200);
}

}  // namespace
