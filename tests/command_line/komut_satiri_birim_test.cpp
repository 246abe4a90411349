// selvaran --cuz, --sayfa and --ayet --yer on the real data, read as the terminal prints them.

#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "baslatma_kipi.h"
#include "komut_satiri_arama.h"
#include "veri_kopyasi.h"

namespace {

// Result of one in-process terminal run: the exit code, standard output broken into its non-empty
// lines, and standard error kept whole for the failure message.
struct Çıktı {
  int kod;
  QStringList satırlar;
  QString err;
};

// Runs KomutSatırıAra against string-backed streams, so no process is started and klasör is passed
// through as the data folder. SkipEmptyParts drops the empty piece after the final newline, which
// lets the lines be compared one for one with Dilim's.
Çıktı Çalıştır(const QStringList& args, const QString& klasör) {
  QString out, err;
  QTextStream outAkışı(&out), errAkışı(&err);
  const int kod = KomutSatırıAra(args, outAkışı, errAkışı, klasör);
  return {kod, out.split(u'\n', Qt::SkipEmptyParts), err};
}

// The extracted lines from verse ilk to verse son ("sura|aya"), in the file's order.
QStringList Dilim(const QString& dosyaAdı, const QString& ilk, const QString& son) {
  // The expected lines come from the extracted text files, independently of the command under
  // test.
  QFile dosya(MetinKlasörü() + dosyaAdı);
  // The exception escapes into GoogleTest, which fails the test instead of comparing against
  // nothing.
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted text");
  const QStringList hepsi = QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
  // Both indices start at -1 for "not found". When several lines match, each keeps the last
  // matching line.
  qsizetype baş = -1, bitiş = -1;
  for (qsizetype i = 0; i < hepsi.size(); ++i) {
    // The trailing bar makes the prefix exact: "2|14|" does not match a line starting "2|141|".
    if (hepsi[i].startsWith(ilk + u'|')) baş = i;
    if (hepsi[i].startsWith(son + u'|')) bitiş = i;
  }
  // Rejects a verse that is missing, and a pair given in the wrong order.
  if (baş < 0 || bitiş < baş) throw std::runtime_error("no such verses");
  // The range includes both ends, so baş 5 and bitiş 7 give three lines.
  return hepsi.mid(baş, bitiş - baş + 1);
}

// One parameter row: the option, its number as typed, the text selector, and the first and last
// expected verses as "sura|aya".
struct BirimDurumu {
  const char* seçenek;
  const char* no;
  const char* metin;  // "--ceviri 1", "--ceviri 2", "--arapca" or "" (translation 1)
  const char* ilk;
  const char* son;
};

// Lets GoogleTest name a failing row by its arguments instead of dumping the struct's bytes.
void PrintTo(const BirimDurumu& d, std::ostream* os) {
  *os << d.seçenek << " " << d.no << " " << d.metin;
}

// Each unit may cross sura boundaries, for example cüz 1 runs from 1|1 to 2|141. The "٣٠" row
// expects exactly what "30" gives, so Arabic-Indic digits must be read as the unit number.
const BirimDurumu Birimler[] = {
    {"--cuz", "1", "--ceviri 2", "1|1", "2|141"},
    {"--cuz", "2", "", "2|142", "2|252"},
    {"--cuz", "15", "--arapca", "17|1", "18|74"},
    {"--cuz", "30", "--ceviri 1", "78|1", "114|6"},
    {"--cuz", "٣٠", "--ceviri 1", "78|1", "114|6"},
    {"--sayfa", "1", "--arapca", "1|1", "1|7"},
    {"--sayfa", "2", "--ceviri 2", "2|1", "2|5"},
    {"--sayfa", "293", "", "17|105", "18|4"},
    {"--sayfa", "604", "--arapca", "112|1", "114|6"},
};

class KomutSatırıBirim : public testing::TestWithParam<BirimDurumu> {};

TEST_P(KomutSatırıBirim, TheUnitsVersesAcrossSurasInReadingOrder) {
  const BirimDurumu& d = GetParam();
  // Each test has its own VeriKopyası, and its klasör() is passed as the data folder.
  VeriKopyası kopya;
  QStringList args{QString::fromUtf8(d.seçenek), QString::fromUtf8(d.no)};
  const QString metin = QString::fromUtf8(d.metin);
  // Splitting on the space turns "--ceviri 2" into an option and its value. An empty selector adds
  // no argument.
  if (!metin.isEmpty()) args += metin.split(u' ');
  // Both the empty selector and "--ceviri 1" are checked against ceviri-1.txt, which is how the
  // table asserts that translation 1 is the default.
  const QString dosya = metin == u"--arapca"     ? QStringLiteral("arapca.txt")
                        : metin == u"--ceviri 2" ? QStringLiteral("ceviri-2.txt")
                                                 : QStringLiteral("ceviri-1.txt");
  const Çıktı çıktı = Çalıştır(args, kopya.klasör());
  EXPECT_EQ(çıktı.kod, 0);
  EXPECT_EQ(çıktı.satırlar, Dilim(dosya, QString::fromUtf8(d.ilk), QString::fromUtf8(d.son)));
  EXPECT_TRUE(çıktı.err.isEmpty()) << çıktı.err.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Gerçek, KomutSatırıBirim, testing::ValuesIn(Birimler));

// With --yer each verse prints one line of sura, verse, cüz and page. A whole-sura reference such
// as the lowercase "ihlas" yields one line per verse.
TEST(KomutSatırıYer, SuraVerseCuzAndPage) {
  VeriKopyası kopya;
  struct Durum {
    const char* referans;
    QStringList satırlar;
  };
  const Durum durumlar[] = {
      {"2:255", {"2|255|3|42"}},
      {"Bakara:141-142", {"2|141|1|21", "2|142|2|22"}},
      {"Kehf:1", {"18|1|15|293"}},
      {"ihlas", {"112|1|30|604", "112|2|30|604", "112|3|30|604", "112|4|30|604"}},
      {"7:206", {"7|206|9|176"}},
  };
  for (const Durum& d : durumlar) {
    const Çıktı çıktı =
        Çalıştır({QStringLiteral("--ayet"), QString::fromUtf8(d.referans), QStringLiteral("--yer")},
                 kopya.klasör());
    EXPECT_EQ(çıktı.kod, 0) << d.referans;
    EXPECT_EQ(çıktı.satırlar, d.satırlar) << d.referans;
  }
}

// Every rejected request exits with 2 and writes nothing to standard output. The kullanım flag
// records whether the usage text follows the message: out-of-range numbers and unknown suras omit
// it, while wrongly combined or missing options include it. The non-numeric "bir" gets the same
// range message as 0 or 31.
TEST(KomutSatırıBirim, OutOfRangeNamesTheRangeAndWrongUseGetsTheUsage) {
  VeriKopyası kopya;
  struct Durum {
    QStringList args;
    QString mesaj;
    bool kullanım;
  };
  const Durum durumlar[] = {
      {{"--cuz", "31"}, "Cüz numarası 1 ile 30 arasında olmalı: 31", false},
      {{"--cuz", "0"}, "Cüz numarası 1 ile 30 arasında olmalı: 0", false},
      {{"--cuz", "bir"}, "Cüz numarası 1 ile 30 arasında olmalı: bir", false},
      {{"--sayfa", "605"}, "Sayfa numarası 1 ile 604 arasında olmalı: 605", false},
      {{"--sayfa", "-1"}, "Sayfa numarası 1 ile 604 arasında olmalı: -1", false},
      {{"--ayet", "2:287", "--yer"}, "Bakara suresinde 286 ayet var", false},
      {{"--ayet", "xyz", "--yer"}, "\"xyz\" adında bir sure yok", false},
      {{"--cuz", "1", "--sayfa", "2"}, "--cuz ile --sayfa birlikte verilemez.", true},
      {{"--ayet", "1", "--cuz", "2"}, "--ayet ile --cuz birlikte verilemez.", true},
      {{"--cuz", "1", "--sure", "2"}, "--sure yalnızca --ara ile verilir", true},
      {{"--cuz", "1", "--yer"}, "--yer yalnızca --ayet ile", true},
      {{"--ayet", "1", "--yer", "--arapca"}, "--yer yalnızca --ayet ile", true},
      {{"--ara", "rahmet", "--yer"}, "--yer yalnızca --ayet ile", true},
      {{"--cuz"}, "--cuz için bir değer gerekli.", true},
      {{"--yer"}, "Aranacak ifade ya da yazılacak ayet, cüz ya da sayfa verilmedi.", true},
  };
  for (const Durum& d : durumlar) {
    const Çıktı çıktı = Çalıştır(d.args, kopya.klasör());
    EXPECT_EQ(çıktı.kod, 2) << d.args.join(u' ').toStdString();
    EXPECT_TRUE(çıktı.satırlar.isEmpty()) << d.args.join(u' ').toStdString();
    EXPECT_TRUE(çıktı.err.contains(d.mesaj)) << çıktı.err.toStdString();
    EXPECT_EQ(çıktı.err.contains(QStringLiteral("Kullanım: selvaran")), d.kullanım)
        << çıktı.err.toStdString();
  }
}

// The new options answer on the terminal, without a window.
TEST(KomutSatırıBirim, OptionsStartTheTerminal) {
  // Only the launch decision is checked here: each new option must choose the terminal mode and
  // not the window.
  for (const QStringList& args : {QStringList{"--cuz", "3"}, QStringList{"--sayfa", "42"},
                                  QStringList{"--ayet", "2:255", "--yer"}})
    EXPECT_EQ(BaşlatmaKipiniBul(args).kip, BaşlatmaKipi::KomutSatırı)
        << args.join(u' ').toStdString();
}

}  // namespace
