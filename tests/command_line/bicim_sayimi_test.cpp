// The terminal's word-form search on the real data: every form of a dictionary form, in both
// translations, counted against a node script that runs the analyser itself over the package
// text (tests/database/bicim_sayimi.mjs).

#include <gtest/gtest.h>

#include <QMap>
#include <QProcess>
#include <QTextStream>

#include "komut_satiri_arama.h"
#include "veri_kopyasi.h"

namespace {

const QStringList Kökler{QStringLiteral("kalp"), QStringLiteral("azap"),  QStringLiteral("sabır"),
                         QStringLiteral("emir"), QStringLiteral("kavim"), QStringLiteral("oğul")};

// lemma -> "sura|verse" of its hits in translation çeviri (1 or 2).
QMap<QString, QStringList> BağımsızBiçimSayımı(int çeviri) {
  QProcess node;
  node.setWorkingDirectory(QStringLiteral(SELVARAN_KAYNAK_KLASORU));
  node.start(QStringLiteral("node"),
             QStringList{QStringLiteral(SELVARAN_KAYNAK_KLASORU "/tests/database/bicim_sayimi.mjs"),
                         QString::number(çeviri)} +
                 Kökler);
  if (!node.waitForFinished(-1) || node.exitStatus() != QProcess::NormalExit ||
      node.exitCode() != 0)
    throw std::runtime_error("independent count failed: " +
                             node.readAllStandardError().toStdString());
  QMap<QString, QStringList> sayım;
  for (const QString& satır :
       QString::fromUtf8(node.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts))
    sayım[satır.section(u'|', 0, 0)] << satır.section(u'|', 1, 2);
  return sayım;
}

struct Çıktı {
  int kod;
  QStringList ayetler;  // "sura|verse"
  QString err;
};

Çıktı Ara(const QStringList& args, const QString& klasör) {
  QString out, err;
  QTextStream o(&out), e(&err);
  const int kod = KomutSatırıAra(args, o, e, klasör);
  QStringList ayetler;
  for (const QString& satır : out.split(u'\n', Qt::SkipEmptyParts))
    ayetler << satır.section(u'|', 0, 1);
  return {kod, ayetler, err};
}

class BiçimSayımı : public ::testing::TestWithParam<int> {};

TEST_P(BiçimSayımı, HerKökünBütünBiçimleriBağımsızSayımaEşit) {
  const int çeviri = GetParam();
  VeriKopyası kopya;
  const QMap<QString, QStringList> beklenen = BağımsızBiçimSayımı(çeviri);
  for (const QString& kök : Kökler) {
    const Çıktı çıktı = Ara({QStringLiteral("--ara"), kök, QStringLiteral("--bicimler"),
                             QStringLiteral("--ceviri"), QString::number(çeviri)},
                            kopya.klasör());
    EXPECT_EQ(çıktı.ayetler, beklenen.value(kök)) << kök.toStdString();
    EXPECT_EQ(çıktı.kod, çıktı.ayetler.isEmpty() ? 1 : 0);
    EXPECT_TRUE(çıktı.err.isEmpty()) << çıktı.err.toStdString();
    // Word forms find at least what the phrase as written finds.
    const Çıktı yazıldığıGibi =
        Ara({QStringLiteral("--ara"), kök, QStringLiteral("--ceviri"), QString::number(çeviri)},
            kopya.klasör());
    for (const QString& ayet : yazıldığıGibi.ayetler)
      EXPECT_TRUE(çıktı.ayetler.contains(ayet)) << kök.toStdString() << ' ' << ayet.toStdString();
  }
}

INSTANTIATE_TEST_SUITE_P(Ceviriler, BiçimSayımı, ::testing::Values(1, 2));

// What a reader asks: the older spelling, a typed inflected form, a phrase in order, a sura.
TEST(BiçimliArama, OkuyucununAradığınıBulur) {
  VeriKopyası kopya;
  struct Durum {
    QStringList args;
    QStringList içinde, dışında;
  };
  const QString a = QStringLiteral("--ara"), b = QStringLiteral("--bicimler"),
                c = QStringLiteral("--ceviri"), s = QStringLiteral("--sure");
  const Durum durumlar[] = {
      // "kalblerini" and "azab" are Diyanet's older spellings.
      {{a, "kalp", b, c, "2"}, {"2|7", "2|10", "2|74"}, {"2|1"}},
      {{a, "azap", b, c, "2"}, {"2|7", "2|10"}, {"1|1"}},
      // An inflected form typed finds the other forms.
      {{a, "kalplerini", b, c, "2"}, {"2|7", "2|10"}, {}},
      {{a, "oğlu", b, c, "2", s, "12"}, {"12|5"}, {"2|7", "12|4"}},
      // Two words in order, each in any form.
      {{a, "büyük azap", b, c, "2"}, {"2|7"}, {"2|10"}},
      {{a, "azap büyük", b, c, "2"}, {}, {"2|7"}},
  };
  for (const Durum& d : durumlar) {
    const Çıktı çıktı = Ara(d.args, kopya.klasör());
    for (const QString& ayet : d.içinde)
      EXPECT_TRUE(çıktı.ayetler.contains(ayet))
          << d.args.join(u' ').toStdString() << ' ' << ayet.toStdString();
    for (const QString& ayet : d.dışında)
      EXPECT_FALSE(çıktı.ayetler.contains(ayet))
          << d.args.join(u' ').toStdString() << ' ' << ayet.toStdString();
  }
}

}  // namespace
