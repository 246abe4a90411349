/*
 * Checks KomutSatırıAra, run in the test's own process, with string streams for its output and
 * errors and a copied data folder from VeriKopyası. Each parameter case turns the independent
 * count's "sura|verse" lines into full lines of the extracted Tanzil text, so the command must
 * print those lines in reading order. The other tests fix the exit codes: 1 when nothing is found,
 * 2 for wrong arguments or an unusable database, and 0 for two runs in a row that leave no program
 * account among the database users.
 */
#include "komut_satiri_arama.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QHash>
#include <QTextStream>

#include "bagimsiz_sayim.h"
#include "baglanti.h"
#include "kimlik.h"
#include "motor.h"
#include "veri_kopyasi.h"

namespace {

// The exit code and the text written to each of the two streams.
struct Çıktı {
  int kod;
  QString out;
  QString err;
};

Çıktı Çalıştır(const QStringList& args, const QString& klasör) {
  QString out, err;
  QTextStream outAkışı(&out), errAkışı(&err);
  const int kod = KomutSatırıAra(args, outAkışı, errAkışı, klasör);
  return {kod, out, err};
}

// The Tanzil-format lines the data were built from, by "sura|verse".
QHash<QString, QString> TanzilSatırları(int çeviri) {
  // Reads ceviri-N.txt from MetinKlasörü and throws when it cannot be opened.
  QFile dosya(MetinKlasörü() + QStringLiteral("ceviri-%1.txt").arg(çeviri));
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted text");
  QHash<QString, QString> satırlar;
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts))
    satırlar.insert(satır.section(u'|', 0, 1), satır);
  return satırlar;
}

struct BulguDurumu {
  const char* ad;  // ASCII: test names allow no other letters
  QString ifade;
  int çeviri;  // 1 or 2
  // A non-zero sura adds --sure to the arguments and limits the expected lines to that sura.
  int sure;    // 0: all suras
};

void PrintTo(const BulguDurumu& d, std::ostream* os) { *os << d.ad; }

class KomutSatırıBulgu : public ::testing::TestWithParam<BulguDurumu> {};

TEST_P(KomutSatırıBulgu, BağımsızSayımınSatırlarınıOkumaSırasıylaYazar) {
  const BulguDurumu& d = GetParam();
  VeriKopyası kopya;
  QStringList args{QStringLiteral("--ara"), d.ifade, QStringLiteral("--ceviri"),
                   QString::number(d.çeviri)};
  if (d.sure) args << QStringLiteral("--sure") << QString::number(d.sure);
  const Çıktı çıktı = Çalıştır(args, kopya.klasör());

  const QHash<QString, QString> tanzil = TanzilSatırları(d.çeviri);
  QStringList beklenen;
  for (const QString& bulgu : BağımsızSayım(d.çeviri, d.ifade))
    if (!d.sure || bulgu.section(u'|', 0, 0).toInt() == d.sure)
      beklenen.append(tanzil.value(bulgu));
  // Without hits the expected and actual lists would both be empty and the test would pass
  // vacuously.
  ASSERT_FALSE(beklenen.isEmpty()) << "a phrase with hits";
  EXPECT_EQ(çıktı.kod, 0);
  EXPECT_EQ(çıktı.out.split(u'\n', Qt::SkipEmptyParts), beklenen);
  EXPECT_TRUE(çıktı.err.isEmpty()) << çıktı.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ifadeler, KomutSatırıBulgu,
    ::testing::Values(BulguDurumu{"TumSureler", QStringLiteral("İBRAHİM"), 2, 0},
                      BulguDurumu{"TekSure", QStringLiteral("ibrahim"), 2, 14},
                      BulguDurumu{"KesmeIsareti", QStringLiteral("Kevser´i"), 1, 0},
                      BulguDurumu{"NoktasizI", QStringLiteral("IŞIK"), 1, 0},
                      BulguDurumu{"Ortusen", QStringLiteral(".."), 1, 0},
                      BulguDurumu{"Sapkasiz", QStringLiteral("ilah"), 1, 0},
                      BulguDurumu{"Sapkali", QStringLiteral("RAHMÂN"), 1, 55},
                      BulguDurumu{"SapkaliKesmeli", QStringLiteral("Kur’ân´ı"), 1, 0},
                      BulguDurumu{"SapkaliIkinciCeviri", QStringLiteral("kâfir"), 2, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// "qqxq" has no hit in the count; the search must exit with 1 and write nothing to either stream,
// and so must a search for "Kevser´i" in sura 1 alone.
TEST(KomutSatırı, BulgusuzAramaBirleBiter) {
  VeriKopyası kopya;
  const QString ifade = QStringLiteral("qqxq");
  ASSERT_TRUE(BağımsızSayım(1, ifade).isEmpty());
  const Çıktı hepsi = Çalıştır({QStringLiteral("--ara"), ifade}, kopya.klasör());
  EXPECT_EQ(hepsi.kod, 1);
  EXPECT_TRUE(hepsi.out.isEmpty());
  EXPECT_TRUE(hepsi.err.isEmpty());
  // In a sura that lacks the phrase although others have it.
  const Çıktı sure = Çalıştır({QStringLiteral("--ara"), QStringLiteral("Kevser´i"),
                               QStringLiteral("--sure"), QStringLiteral("1")},
                              kopya.klasör());
  EXPECT_EQ(sure.kod, 1);
  EXPECT_TRUE(sure.out.isEmpty());
}

TEST(KomutSatırı, YanlışArgümanlarİkiyleVeTürkçeMesajlaBiter) {
  VeriKopyası kopya;
  // An empty list, a search with "a", translation 3, sura 115 and an unknown option: each must
  // exit with 2, print nothing on output and show the usage line on errors.
  const QStringList yanlışlar[] = {
      {},
      {QStringLiteral("--ara"), QStringLiteral("a")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--ceviri"),
       QStringLiteral("3")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--sure"),
       QStringLiteral("115")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--baska")},
  };
  for (const QStringList& args : yanlışlar) {
    const Çıktı çıktı = Çalıştır(args, kopya.klasör());
    EXPECT_EQ(çıktı.kod, 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(çıktı.out.isEmpty());
    EXPECT_TRUE(çıktı.err.contains(QStringLiteral("Kullanım: selvaran --ara")))
        << çıktı.err.toStdString();
  }
}

// The credentials file is written back with an extra letter on the database password; the error
// must say the database cannot be used and give the number of HataNo::GeçersizParola.
TEST(KomutSatırı, KullanılamayanVeritabanıİkiyleBiter) {
  VeriKopyası kopya;
  // A wrong database password in the credentials file.
  Kimlik kimlik = KimlikOku(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  kimlik.veritabanıParolası += QStringLiteral("x");
  QFile::remove(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  KimlikYaz(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)), kimlik);
  const Çıktı parolasız =
      Çalıştır({QStringLiteral("--ara"), QStringLiteral("nur")}, kopya.klasör());
  EXPECT_EQ(parolasız.kod, 2);
  EXPECT_TRUE(parolasız.out.isEmpty());
  EXPECT_TRUE(parolasız.err.contains(QStringLiteral("Veritabanı kullanılamıyor")))
      << parolasız.err.toStdString();
  EXPECT_TRUE(parolasız.err.contains(QString::number(HataNo::GeçersizParola)));

  // No data files at all.
  VeriKopyası boş;
  // A second copy without Zedoz.mde must fail with 2 and name that file.
  QFile::remove(boş.yol(QStringLiteral("Zedoz.mde")));
  const Çıktı dosyasız = Çalıştır({QStringLiteral("--ara"), QStringLiteral("nur")}, boş.klasör());
  EXPECT_EQ(dosyasız.kod, 2);
  EXPECT_TRUE(dosyasız.err.contains(QStringLiteral("Zedoz.mde"))) << dosyasız.err.toStdString();
}

// Two runs in a row must both succeed; afterwards KuranVeritabanı is null, and a workspace opened
// as administrator on the copied system database must show exactly 3 users, the program account
// not among them.
TEST(KomutSatırı, ProgramGibiOturumAçıpKapatır) {
  VeriKopyası kopya;
  const Kimlik kimlik = KimlikOku(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  for (int tur = 0; tur < 2; ++tur)  // a lock or an account left behind would fail the second
    EXPECT_EQ(Çalıştır({QStringLiteral("--ara"), QStringLiteral("nur")}, kopya.klasör()).kod, 0);
  EXPECT_EQ(KuranVeritabanı, nullptr);
  Motor().SetSystemDB(kopya.yol(QStringLiteral("Zedoz")));
  auto alan = Motor().CreateWorkspace(QString(), kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  EXPECT_FALSE(alan->Users().Adlar().contains(kimlik.programHesabı));
  EXPECT_EQ(alan->Users().Count(), 3);
  alan->Close();
}

}  // namespace
