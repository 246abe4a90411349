// The program on a Wayland desktop (weston's headless backend) with only WAYLAND_DISPLAY: the
// real program started as a user starts it shows its main window natively; and the same
// start-up in this process, on the compositor, answers a search, opens the settings dialog and
// the reading window, and closes.  Weston has no input devices to drive, so this process
// types into its own windows; the compositor's screen is checked in its screenshots.

#include <gtest/gtest.h>

#include <QApplication>
#include <QDeadlineTimer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

#include "ana_form_duzenegi.h"
#include "ayar_deposu.h"
#include "kurulum.h"
#include "okuma_penceresi.h"
#include "ozel_ev.h"
#include "weston.h"

namespace {

constexpr int BeklemeMs = 30000;  // a deadline, never a measure of speed
const QSize PencereBoyutu(800, 600);

Weston* Masaüstü = nullptr;  // set by main for the process's life

QString ÇıktıYolu(const QString& ad) {
  QDir().mkpath(QStringLiteral(SELVARAN_E2E_CIKTI "/wayland"));
  return QStringLiteral(SELVARAN_E2E_CIKTI "/wayland/") + ad + QStringLiteral(".png");
}

// Takes screenshots until one shows a change from önce at least as large as boyut; the last one
// is written under ad.  The changed area, empty when none came.
QRect GörününceyeKadarBekle(const QImage& önce, QSize boyut, const QString& ad) {
  const QDeadlineTimer süre(BeklemeMs);
  QRect alan;
  do {
    QTest::qWait(50);  // lets this process's windows draw and commit
    const QImage şimdi = Masaüstü->Görüntü(ÇıktıYolu(ad));
    alan = şimdi.isNull() ? QRect() : DeğişenAlan(önce, şimdi);
  } while ((alan.width() < boyut.width() || alan.height() < boyut.height()) && !süre.hasExpired());
  return alan;
}

// Waits until the screen shows the empty desktop again, the windows of an earlier test gone.
bool BoşalıncayaKadarBekle(const QString& ad) {
  const QDeadlineTimer süre(BeklemeMs);
  while (!DeğişenAlan(Masaüstü->boşMasaüstü(), Masaüstü->Görüntü(ÇıktıYolu(ad))).isEmpty()) {
    if (süre.hasExpired()) return false;
    QTest::qWait(50);
  }
  return true;
}

// Every warning Qt gives while a test runs.
std::mutex UyarıKilidi;
std::vector<QString> Uyarılar;
QtMessageHandler EskiYakalayıcı = nullptr;
void UyarıYakala(QtMsgType tür, const QMessageLogContext& bağlam, const QString& ileti) {
  if (tür != QtDebugMsg && tür != QtInfoMsg) {
    const std::lock_guard kilit(UyarıKilidi);
    Uyarılar.push_back(QString::fromLatin1(bağlam.category) + QStringLiteral(": ") + ileti);
  }
  EskiYakalayıcı(tür, bağlam, ileti);
}

class WaylandOturumu : public AnaFormDüzeneği {
 protected:
  void SetUp() override {
    if (!Masaüstü) GTEST_SKIP() << "weston or Qt's Wayland plugin is not installed";
    AnaFormDüzeneği::SetUp();
    Uyarılar.clear();
    EskiYakalayıcı = qInstallMessageHandler(UyarıYakala);
  }
  void TearDown() override {
    if (!Masaüstü) return;
    qInstallMessageHandler(EskiYakalayıcı);
    AnaFormDüzeneği::TearDown();
  }
};

// A modal window opened by tetik: it is waited for on the compositor's screen and written as a
// screenshot, then closed by kapat.  Its title, empty when none opened.
QString ModalPencereyiGörüpKapat(const QImage& önce, const QString& ad,
                                 const std::function<void()>& tetik,
                                 const std::function<void(QWidget*)>& kapat) {
  QString başlık;
  QTimer::singleShot(0, [&] {
    QWidget* pencere = QApplication::activeModalWidget();
    if (!pencere) return;
    başlık = pencere->windowTitle();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(pencere, BeklemeMs)) << ad.toStdString();
    const QRect alan = GörününceyeKadarBekle(önce, pencere->size(), ad);
    EXPECT_GE(alan.width(), pencere->width()) << ad.toStdString() << " not on the screen";
    kapat(pencere);
  });
  tetik();
  return başlık;
}

}  // namespace

TEST_F(WaylandOturumu, AnaPencereAramayıYanıtlarAyarlarıAçarKapanır) {
  ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
  ASSERT_FALSE(qEnvironmentVariableIsSet("DISPLAY"));
  // The place an X session left the window at, off the screen's top left corner.
  AyarıYaz(Ayar::Sol, 1234.0);
  AyarıYaz(Ayar::Ust, -98765.0);
  ASSERT_TRUE(BoşalıncayaKadarBekle(QStringLiteral("01-masaustu")));

  AnaForm& f = Başlat(false);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&f, BeklemeMs));
  const QRect alan =
      GörününceyeKadarBekle(Masaüstü->boşMasaüstü(), PencereBoyutu, QStringLiteral("02-ana"));
  EXPECT_GE(alan.width(), PencereBoyutu.width()) << "the main window is not on the screen";
  EXPECT_GE(alan.height(), PencereBoyutu.height());

  // The keep-on-screen timer runs, and leaves the placing to the compositor.
  const QPoint yer = f.pos();
  QSignalSpy tikler(f.Sınırla, &QTimer::timeout);
  while (tikler.count() < 2 && tikler.wait(BeklemeMs)) {
  }
  EXPECT_EQ(tikler.count(), 2);
  EXPECT_EQ(f.pos(), yer);

  const QString ifade = QStringLiteral("alemlerin rabbi");
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  Yaz(f.AnahtarSözcüğeGöreBulKutusu, ifade);
  const QImage ana = Masaüstü->Görüntü(ÇıktıYolu(QStringLiteral("03-ifade")));
  const QString sonuç = ModalPencereyiGörüpKapat(
      ana, QStringLiteral("04-sonuc-penceresi"),
      [&] { QTest::mouseClick(f.TümSurelerdeBulButonu, Qt::LeftButton); },
      [](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  EXPECT_EQ(sonuç, QStringLiteral("\"%1\" ifadesinin geçtiği %2 sure bulundu!")
                       .arg(ifade)
                       .arg(PakettekiSureler(1, ifade).size()));

  const QString ayarlar = ModalPencereyiGörüpKapat(
      Masaüstü->Görüntü(ÇıktıYolu(QStringLiteral("05-arama-sonrasi"))),
      QStringLiteral("06-ayarlar"), [&] { f.AyarlarMenüsü->trigger(); },
      [](QWidget* p) { QTest::keyClick(p, Qt::Key_Escape); });
  EXPECT_TRUE(ayarlar.contains(QStringLiteral("Ayarlar"))) << ayarlar.toStdString();
  EXPECT_EQ(QApplication::activeModalWidget(), nullptr);

  // The reading window, a top-level of its own that the compositor places, with its Arabic text.
  const QImage okumadanÖnce = Masaüstü->Görüntü(ÇıktıYolu(QStringLiteral("07-okumadan-once")));
  // Shortcuts need an active window, which a desktop without a seat never gives: the menu's items.
  f.OkumaPenceresiMenüsü->trigger();
  QPointer<OkumaPenceresi> okuma = f.OkumaPenceresiNesnesi();
  ASSERT_TRUE(okuma);
  ASSERT_TRUE(QTest::qWaitForWindowExposed(okuma, BeklemeMs));
  EXPECT_EQ(okuma->windowTitle(), QStringLiteral("Fatiha Suresi - Okuma"));
  const QRect okumaAlanı =
      GörününceyeKadarBekle(okumadanÖnce, okuma->size() * 9 / 10, QStringLiteral("08-okuma"));
  EXPECT_GE(okumaAlanı.width(), okuma->width() * 9 / 10)
      << "the reading window is not on the screen";
  okuma->KapatMenüsü->trigger();
  EXPECT_TRUE(QTest::qWaitFor([&] { return !okuma || !okuma->isVisible(); }, BeklemeMs));

  Kapat();
  EXPECT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_TRUE(mesajlar_.empty());
  // What the X session stored is kept for it: Wayland never told the program a place.
  EXPECT_EQ(SayıOku(Ayar::Sol, 0), 1234.0);
  EXPECT_EQ(SayıOku(Ayar::Ust, 0), -98765.0);
  const std::lock_guard kilit(UyarıKilidi);
  EXPECT_TRUE(Uyarılar.empty()) << Uyarılar.front().toStdString();
}

// The program itself, started as a user starts it on a Wayland desktop.
TEST(WaylandProgramı, YalnızcaWaylandİleAnaPenceresiniGösterir) {
  if (!Masaüstü) GTEST_SKIP() << "weston or Qt's Wayland plugin is not installed";
  Kurulum kurulum;
  ASSERT_TRUE(BoşalıncayaKadarBekle(QStringLiteral("10-masaustu")));
  auto program = kurulum.Başlat(Masaüstü->ortam(), QProcess::SeparateChannels);
  const QRect alan = GörününceyeKadarBekle(Masaüstü->boşMasaüstü(), PencereBoyutu,
                                           QStringLiteral("11-program-ana"));
  EXPECT_GE(alan.width(), PencereBoyutu.width()) << "no main window on the screen";
  EXPECT_GE(alan.height(), PencereBoyutu.height());
  EXPECT_EQ(program->state(), QProcess::Running);
  program->terminate();
  EXPECT_TRUE(BitmesiniBekle(*program));
  // Nothing to say on a desktop it runs on natively.
  EXPECT_EQ(QString::fromUtf8(program->readAllStandardError()), QString());
}

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  // Settings, caches and the runtime folder of this process go to a throwaway place, as in every
  // test program; weston too runs in it, with a runtime folder of its own.
  const ÖzelEv ev;
  // Listing the tests needs no desktop.
  std::unique_ptr<Weston> weston;
  if (!::testing::GTEST_FLAG(list_tests) && Weston::VarMı()) {
    weston = std::make_unique<Weston>();
    Masaüstü = weston.get();
    Masaüstü->boşMasaüstü().save(ÇıktıYolu(QStringLiteral("00-bos-masaustu")));
  }
  if (weston) {
    const QProcessEnvironment ortam = weston->ortam();
    for (const char* ad : {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "QT_QPA_PLATFORM"})
      qputenv(ad, ortam.value(QString::fromLatin1(ad)).toUtf8());
    qunsetenv("DISPLAY");
    // Weston's headless desktop has no seat, and Qt 6.4's Wayland text input then crashes on
    // the first key typed into a box; a desktop always has one.
    qputenv("QT_IM_MODULE", "none");
  } else {
    qputenv("QT_QPA_PLATFORM", "offscreen");
  }
  int sonuç = 0;
  {
    QApplication uygulama(argc, argv);
    sonuç = RUN_ALL_TESTS();
  }
  return sonuç;
}
