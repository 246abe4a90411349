// The real program started from a terminal: the arguments decide between the window, the
// terminal's answers and the usage before any window or display is needed.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include "kurulum.h"

namespace {

struct Sonuç {
  bool bitti;
  QProcess::ExitStatus durum;
  int kod;
  QString out;
  QString err;
};

// Runs the installed copy with args and no display; a run that opens a window instead of
// answering does not end by itself and is stopped.
Sonuç Çalıştır(const Kurulum& kurulum, const QStringList& args) {
  QProcess süreç;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.remove(QStringLiteral("DISPLAY"));
  ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
  ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
  ortam.insert(QStringLiteral("XDG_CONFIG_HOME"), kurulum.ayarKökü());
  ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), kurulum.yol(QStringLiteral("calisma")));
  ortam.insert(QStringLiteral("TMPDIR"), kurulum.yol(QStringLiteral("gecici")));
  süreç.setProcessEnvironment(ortam);
  süreç.start(kurulum.yol(QStringLiteral("selvaran")), args);
  const bool bitti = süreç.waitForStarted() && BitmesiniBekle(süreç);
  if (!bitti) {
    süreç.kill();
    süreç.waitForFinished();
  }
  return {bitti, süreç.exitStatus(), süreç.exitCode(),
          QString::fromUtf8(süreç.readAllStandardOutput()),
          QString::fromUtf8(süreç.readAllStandardError())};
}

QStringList TanzilSatırları(int çeviri, int sure, int ilk, int son) {
  QFile dosya(MetinKlasörü() + QStringLiteral("ceviri-%1.txt").arg(çeviri));
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted text");
  QStringList satırlar;
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    const int ayet = satır.section(u'|', 1, 1).toInt();
    if (satır.section(u'|', 0, 0).toInt() == sure && ayet >= ilk && ayet <= son)
      satırlar.append(satır);
  }
  return satırlar;
}

struct Durum {
  const char* ad;  // ASCII: test names allow no other letters
  QStringList args;
  int kod;
  QStringList çıktıda;  // parts of standard output
  QStringList hatada;   // parts of standard error
  bool çıktıBoş;
  bool hataBoş;
};

void PrintTo(const Durum& d, std::ostream* os) { *os << d.ad; }

class Uçbirim : public ::testing::TestWithParam<Durum> {};

TEST_P(Uçbirim, ArgümanlarPencereAçmadanYanıtlanır) {
  const Durum& d = GetParam();
  Kurulum kurulum;
  const Sonuç s = Çalıştır(kurulum, d.args);
  ASSERT_TRUE(s.bitti) << "still running: a window opened instead of an answer";
  EXPECT_EQ(s.durum, QProcess::NormalExit);
  EXPECT_EQ(s.kod, d.kod) << s.err.toStdString();
  for (const QString& parça : d.çıktıda) EXPECT_TRUE(s.out.contains(parça)) << s.out.toStdString();
  for (const QString& parça : d.hatada) EXPECT_TRUE(s.err.contains(parça)) << s.err.toStdString();
  if (d.çıktıBoş) {
    EXPECT_TRUE(s.out.isEmpty()) << s.out.toStdString();
  }
  if (d.hataBoş) {
    EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
  }
}

const QString Kullanım = QStringLiteral("Kullanım: selvaran --ara İFADE");

INSTANTIATE_TEST_SUITE_P(
    Argumanlar, Uçbirim,
    ::testing::Values(
        Durum{"Yardim", {"--yardim"}, 0, {Kullanım, "--ayet AYET", "--surum"}, {}, false, true},
        Durum{"Help", {"--help"}, 0, {Kullanım, "--ayet AYET"}, {}, false, true},
        Durum{"BilinmeyenSecenek",
              {"--ayt", "2:255"},
              2,
              {},
              {"Bilinmeyen argüman: --ayt", Kullanım},
              true,
              false},
        Durum{"DosyaAdi", {"notlar.txt"}, 2, {}, {"Bilinmeyen argüman: notlar.txt"}, true, false},
        Durum{
            "AyetDisi", {"--ayet", "2:287"}, 2, {}, {"Bakara suresinde 286 ayet var"}, true, false},
        Durum{"BelirsizAd", {"--ayet", "ta"}, 2, {}, {"Ta Ha (20)", "Tarık (86)"}, true, false}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The version the build was given, alone on its line, under both names.
TEST(UçbirimSürüm, SürümüYazar) {
  Kurulum kurulum;
  for (const char* seçenek : {"--surum", "--version"}) {
    const Sonuç s = Çalıştır(kurulum, {QString::fromLatin1(seçenek)});
    ASSERT_TRUE(s.bitti) << seçenek;
    EXPECT_EQ(s.kod, 0) << seçenek;
    EXPECT_EQ(s.out, QStringLiteral("Selvaran " SELVARAN_SURUM "\n")) << seçenek;
    EXPECT_TRUE(s.err.isEmpty()) << s.err.toStdString();
  }
}

// The verses, with a Turkish name passed through the real argument vector.
TEST(UçbirimAyet, AdVeAralıkTanzilSatırlarıOlarakYazılır) {
  Kurulum kurulum;
  const Sonuç aralık = Çalıştır(kurulum, {"--ayet", "2:255-257", "--ceviri", "2"});
  ASSERT_TRUE(aralık.bitti);
  EXPECT_EQ(aralık.kod, 0) << aralık.err.toStdString();
  EXPECT_EQ(aralık.out.split(u'\n', Qt::SkipEmptyParts), TanzilSatırları(2, 2, 255, 257));

  const Sonuç ad = Çalıştır(kurulum, {"--ayet", "İhlas"});
  ASSERT_TRUE(ad.bitti);
  EXPECT_EQ(ad.kod, 0) << ad.err.toStdString();
  EXPECT_EQ(ad.out.split(u'\n', Qt::SkipEmptyParts), TanzilSatırları(1, 112, 1, 4));
  EXPECT_TRUE(ad.err.isEmpty()) << ad.err.toStdString();
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar()) << "the program's account is gone again";
}

// Qt's own options are no wrong arguments: they reach Qt, which here is asked for a platform
// it does not have and says so itself.
TEST(UçbirimQt, QtSeçenekleriQtyaUlaşır) {
  Kurulum kurulum;
  const Sonuç s = Çalıştır(kurulum, {"-style", "Fusion", "-platform", "yok-boyle-bir-platform"});
  ASSERT_TRUE(s.bitti);
  EXPECT_FALSE(s.err.contains(QStringLiteral("Kullanım"))) << s.err.toStdString();
  EXPECT_TRUE(s.err.contains(QStringLiteral("yok-boyle-bir-platform"))) << s.err.toStdString();
}

}  // namespace
