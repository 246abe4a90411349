// The terminal's answers to input it cannot serve, as a table: each says why, with the exit
// code a script can rely on; and a command whose output cannot be written says so.

#include <gtest/gtest.h>

#include <QProcess>
#include <QTextStream>

#include "komut_satiri_arama.h"
#include "veri_kopyasi.h"

namespace {

struct Çıktı {
  int kod;
  QString out, err;
};

Çıktı Çalıştır(const QStringList& args, const QString& klasör) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int kod = KomutSatırıAra(args, o, e, klasör);
  return {kod, out, err};
}

TEST(KomutSatırıHataları, HerBiriNedeniniVeKodunuVerir) {
  struct Durum {
    QStringList args;
    int kod;
    QStringList parçalar;  // what err must hold
  };
  const QString a = QStringLiteral("--ara"), y = QStringLiteral("--ayet");
  const Durum durumlar[] = {
      // An Arabic phrase of fewer than two letters: what is not a letter does not count.
      {{a, "ا"}, 2, {"en az 2 harf"}},  // one character is a wrong request, as in Turkish
      {{a, "آء"}, 1, {"en az iki harf"}},
      {{a, "\u200Fب\u200D\u200C"}, 1, {"en az iki harf"}},
      {{a, "ـَبُ"}, 1, {"en az iki harf"}},
      // An Arabic phrase takes neither a translation nor word forms.
      {{a, "رب", "--ceviri", "2"}, 2, {"Arapça metinde aranır", "--ceviri verilmez"}},
      {{a, "رب", "--bicimler"}, 2, {"--bicimler verilmez"}},
      // Verse numbers outside the sura name the sura's range, 0 as well.
      {{y, "2:0"}, 2, {"Bakara suresinde 286 ayet var", "1 ile 286", ": 0"}},
      {{y, "2:0-3"}, 2, {"1 ile 286", ": 0"}},
      {{y, "2:287"}, 2, {"1 ile 286", ": 287"}},
      {{y, "0:0"}, 2, {"Sure numarası 1 ile 114 arasında olmalı: 0"}},
      {{y, "115:1"}, 2, {"1 ile 114", "115"}},
      {{y, "٢:٢٨٧"}, 2, {"1 ile 286", "287"}},
  };
  VeriKopyası kopya;
  for (const Durum& d : durumlar) {
    const Çıktı ç = Çalıştır(d.args, kopya.klasör());
    EXPECT_EQ(ç.kod, d.kod) << d.args.join(u' ').toStdString();
    EXPECT_TRUE(ç.out.isEmpty()) << ç.out.toStdString();
    for (const QString& parça : d.parçalar)
      EXPECT_TRUE(ç.err.contains(parça))
          << d.args.join(u' ').toStdString() << ": " << ç.err.toStdString();
  }
}

// Arabic-Indic and Persian digits read as the references and numbers they write.
TEST(KomutSatırıHataları, ArapRakamlarıOkunur) {
  VeriKopyası kopya;
  const std::pair<QStringList, QStringList> durumlar[] = {
      {{"--ayet", "٢:٢٥٥"}, {"--ayet", "2:255"}},
      {{"--ayet", "۱۱۲"}, {"--ayet", "112"}},
      {{"--ayet", "٢:٢٥٥-٢٥٧", "--arapca"}, {"--ayet", "2:255-257", "--arapca"}},
      {{"--ara", "nur", "--sure", "٢٤"}, {"--ara", "nur", "--sure", "24"}},
  };
  for (const auto& [arap, latin] : durumlar) {
    const Çıktı beklenen = Çalıştır(latin, kopya.klasör());
    ASSERT_EQ(beklenen.kod, 0);
    const Çıktı ç = Çalıştır(arap, kopya.klasör());
    EXPECT_EQ(ç.kod, 0) << arap.join(u' ').toStdString() << ç.err.toStdString();
    EXPECT_EQ(ç.out, beklenen.out) << arap.join(u' ').toStdString();
  }
}

// The program itself, its output sent to a device that refuses every byte.
TEST(KomutSatırıHataları, YazılamayanÇıktıİkiyleBiter) {
  const QStringList komutlar[] = {
      {"--ayet", "2"},          {"--ara", "kalp"}, {"--ara", "kalp", "--bicimler"},
      {"--ara", "رب العالمين"}, {"--yardim"},      {"--surum"},
  };
  for (const QStringList& args : komutlar) {
    QProcess p;
    p.setStandardOutputFile(QStringLiteral("/dev/full"));
    p.start(QStringLiteral(SELVARAN_PROGRAMI), args);
    ASSERT_TRUE(p.waitForFinished(60000)) << args.join(u' ').toStdString();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(
        QString::fromUtf8(p.readAllStandardError()).contains(QStringLiteral("Çıktı yazılamadı")))
        << args.join(u' ').toStdString();
  }
}

}  // namespace
