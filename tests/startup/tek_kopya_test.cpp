#include <gtest/gtest.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocalServer>
#include <QMainWindow>
#include <QProcess>

#include "tek_kopya.h"

namespace {
// Guards against a hang only; nothing here measures time.
constexpr int Bekleme = 30000;

QString YeniBaşlık() {
  static int sıra = 0;
  return QString("Pirimtel - Selvaran deneme %1-%2")
      .arg(QCoreApplication::applicationPid())
      .arg(++sıra);
}

// Starts the helper and waits for the given line on its output.
bool SatırıBekle(QProcess& süreç, const QByteArray& satır) {
  while (true) {
    while (süreç.canReadLine()) {
      if (süreç.readLine().trimmed() == satır) return true;
    }
    if (süreç.state() == QProcess::NotRunning || !süreç.waitForReadyRead(Bekleme)) return false;
  }
}

void Başlat(QProcess& süreç, const QString& başlık) {
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert("QT_QPA_PLATFORM", "offscreen");
  süreç.setProcessEnvironment(ortam);
  süreç.start(SELVARAN_TEK_KOPYA_YARDIMCISI, {başlık});
}

void Bitir(QProcess& süreç) {
  süreç.kill();
  süreç.waitForFinished(Bekleme);
}

QString SoketYolu(const QString& başlık) {
  QLocalServer sunucu;
  if (!sunucu.listen(TekKopyaAdı(başlık))) return {};
  const QString yol = sunucu.fullServerName();
  sunucu.close();
  return yol;
}
}  // namespace

TEST(TekKopya, İkinciBaşlangıçBirincininPenceresiniÖneGetirirSessizceBiter) {
  const QString başlık = YeniBaşlık();
  QProcess birinci;
  Başlat(birinci, başlık);
  ASSERT_TRUE(SatırıBekle(birinci, "hazir"));

  QProcess ikinci;
  Başlat(ikinci, başlık);
  ASSERT_TRUE(ikinci.waitForFinished(Bekleme));
  EXPECT_EQ(ikinci.exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(ikinci.exitCode(), 0);
  EXPECT_TRUE(ikinci.readAllStandardOutput().isEmpty());

  EXPECT_TRUE(SatırıBekle(birinci, "normal"));
  Bitir(birinci);
}

TEST(TekKopya, ÖldürülenKopyanınBıraktığıSoketKaldırılırYeniBaşlangıçSürer) {
  const QString başlık = YeniBaşlık();
  const QString soket = SoketYolu(başlık);
  ASSERT_FALSE(soket.isEmpty());
  QProcess birinci;
  Başlat(birinci, başlık);
  ASSERT_TRUE(SatırıBekle(birinci, "hazir"));
  Bitir(birinci);
  ASSERT_TRUE(QFileInfo::exists(soket));

  QProcess ikinci;
  Başlat(ikinci, başlık);
  EXPECT_TRUE(SatırıBekle(ikinci, "hazir"));
  EXPECT_EQ(ikinci.state(), QProcess::Running);
  Bitir(ikinci);
  QLocalServer::removeServer(TekKopyaAdı(başlık));
}

TEST(TekKopya, ÇalışanKopyaYoksaDevredilmez) { EXPECT_FALSE(ÖncekiKopyayaDevret(YeniBaşlık())); }

// Two users logged in at once each keep a copy of their own; one user's starts meet.
TEST(TekKopya, AdKullanıcıyaVeBaşlığaÖzgüdür) {
  const QString başlık = YeniBaşlık();
  const struct {
    QString başlık;
    unsigned kullanıcı;
  } adlar[] = {{başlık, 1000}, {başlık, 1001}, {başlık, 10000}, {başlık, 0}, {başlık + "1", 1000}};
  for (const auto& a : adlar) {
    EXPECT_EQ(TekKopyaAdı(a.başlık, a.kullanıcı), TekKopyaAdı(QString(a.başlık), a.kullanıcı));
    for (const auto& b : adlar) {
      if (&a == &b) continue;
      EXPECT_NE(TekKopyaAdı(a.başlık, a.kullanıcı), TekKopyaAdı(b.başlık, b.kullanıcı))
          << a.kullanıcı << " " << b.kullanıcı;
    }
  }
  EXPECT_EQ(TekKopyaAdı(başlık), TekKopyaAdı(başlık, getuid()));
  EXPECT_NE(TekKopyaAdı(başlık), TekKopyaAdı(başlık, getuid() + 1));
}

TEST(TekKopya, BaşlığıTutanPencereNormalHalineGelir) {
  const QString başlık = YeniBaşlık();
  EXPECT_FALSE(PencereyiÖneGetir(başlık));
  QMainWindow pencere;
  pencere.setWindowTitle(başlık);
  pencere.showMinimized();
  ASSERT_TRUE(pencere.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(PencereyiÖneGetir(başlık));
  EXPECT_FALSE(pencere.windowState() & Qt::WindowMinimized);
  EXPECT_TRUE(pencere.isVisible());
}
