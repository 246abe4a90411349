/*
 * Runs the terminal entry point KomutSatırıAra in-process on a fresh VeriKopyası of the data and
 * checks its exit code, standard output and error text. Phrase searches are held against an
 * independent count (BağımsızSayım) turned back into full lines of the extracted text files, and
 * verse references against the lines those files hold for the sura and range. Exit code 0 means
 * verses were printed, 1 that a search found nothing and 2 a wrong request or an unusable
 * database. Some tests then log into the copy's system database to check that no account is left
 * behind.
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

struct Çıktı {
  int kod;
  QString out;
  QString err;
};

Çıktı Çalıştır(const QStringList& args, const QString& klasör) {
  QString out, err;
  QTextStream outAkışı(&out), errAkışı(&err);
  // The folder argument makes the command read the copy's data, so every test works on its own
  // files.
  const int kod = KomutSatırıAra(args, outAkışı, errAkışı, klasör);
  return {kod, out, err};
}

// The extracted text of translation çeviri (1 or 2) or of the Arabic text (3).
QString MetinDosyası(int çeviri) {
  // Translation 2, for example, maps to ceviri-2.txt under MetinKlasörü(), and 3 to arapca.txt.
  return MetinKlasörü() +
         (çeviri == 3 ? QStringLiteral("arapca.txt") : QStringLiteral("ceviri-%1.txt").arg(çeviri));
}

// The Tanzil-format lines the data were built from, by "sura|verse".
QHash<QString, QString> TanzilSatırları(int çeviri) {
  QFile dosya(MetinDosyası(çeviri));
  // Throwing fails the test outright, rather than letting an empty table make every expected line
  // empty.
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted text");
  QHash<QString, QString> satırlar;
  // Each line is keyed by its first two fields, so "2|255|..." is stored under "2|255"; a repeated
  // key keeps the later line.
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts))
    satırlar.insert(satır.section(u'|', 0, 1), satır);
  return satırlar;
}

struct BulguDurumu {
  const char* ad;  // ASCII: test names allow no other letters
  QString ifade;
  int çeviri;  // 1 or 2; 3: a phrase in Arabic letters, which searches the Arabic text
  int sure;    // 0: all suras
};

// Lets gtest print a case by its ASCII name instead of the bytes of its QString fields.
void PrintTo(const BulguDurumu& d, std::ostream* os) { *os << d.ad; }

class KomutSatırıBulgu : public ::testing::TestWithParam<BulguDurumu> {};

TEST_P(KomutSatırıBulgu, BağımsızSayımınSatırlarınıOkumaSırasıylaYazar) {
  const BulguDurumu& d = GetParam();
  VeriKopyası kopya;
  // An Arabic phrase takes no translation.
  QStringList args{QStringLiteral("--ara"), d.ifade};
  // Adding --ceviri to an Arabic phrase would end with 2, as the last wrong-argument cases check.
  if (d.çeviri != 3) args << QStringLiteral("--ceviri") << QString::number(d.çeviri);
  // A zero sura adds no option, so the search covers every sura.
  if (d.sure) args << QStringLiteral("--sure") << QString::number(d.sure);
  const Çıktı çıktı = Çalıştır(args, kopya.klasör());

  const QHash<QString, QString> tanzil = TanzilSatırları(d.çeviri);
  QStringList beklenen;
  // The independent hits keep their order through the sura filter, and each becomes the full line
  // the command prints, so the comparison also checks the printing order.
  for (const QString& bulgu : BağımsızSayım(d.çeviri, d.ifade))
    if (!d.sure || bulgu.section(u'|', 0, 0).toInt() == d.sure)
      beklenen.append(tanzil.value(bulgu));
  // A case without hits would compare two empty lists and pass on nothing, so it stops here.
  ASSERT_FALSE(beklenen.isEmpty()) << "a phrase with hits";
  EXPECT_EQ(çıktı.kod, 0);
  EXPECT_EQ(çıktı.out.split(u'\n', Qt::SkipEmptyParts), beklenen);
  EXPECT_TRUE(çıktı.err.isEmpty()) << çıktı.err.toStdString();
}

// Each case's ASCII name becomes its test name through the lambda; the phrases vary letter case,
// apostrophe signs, circumflexed letters, sura limits and Arabic spellings with and without marks.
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
                      BulguDurumu{"SapkaliIkinciCeviri", QStringLiteral("kâfir"), 2, 0},
                      BulguDurumu{"Arapca", QStringLiteral("رب العالمين"), 3, 0},
                      BulguDurumu{"ArapcaTekSure", QStringLiteral("الرحمن الرحيم"), 3, 1},
                      BulguDurumu{"ArapcaHarekeli", QStringLiteral("ٱلصَّلَوٰةَ"), 3, 0},
                      BulguDurumu{"ArapcaGunumuzYazilisi", QStringLiteral("الصلاة"), 3, 2},
                      BulguDurumu{"ArapcaHemzeli", QStringLiteral("يؤمنون"), 3, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

// The Tanzil lines of sura sure from verse ilk to son (0: to its end), read from the extracted
// text files in their order.
QStringList SureSatırları(int çeviri, int sure, int ilk = 1, int son = 0) {
  QFile dosya(MetinDosyası(çeviri));
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted text");
  QStringList satırlar;
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    // A verse field that is not a number reads as 0, below any ilk of 1 or more, so such a line is
    // never kept.
    const int ayet = satır.section(u'|', 1, 1).toInt();
    // For sura 112 with ilk 2 and son 3 only 112|2 and 112|3 are kept; with son 0 every verse from
    // ilk to the sura's last line is.
    if (satır.section(u'|', 0, 0).toInt() == sure && ayet >= ilk && (son == 0 || ayet <= son))
      satırlar.append(satır);
  }
  return satırlar;
}

struct AyetDurumu {
  QString referans;
  int çeviri;  // 1 or 2; 3: the Arabic text
  int sure;
  int ilk;
  int son;  // 0: to the sura's end
};

TEST(KomutSatırıAyet, ReferansBiçimleriOSatırlarıSırasıylaYazar) {
  VeriKopyası kopya;
  // With ilk at a sura's last verse and son 0, as in "al-i imran:200" and "Bakara:286", the
  // expected output is that single verse.
  const AyetDurumu durumlar[] = {
      {"2:255", 1, 2, 255, 255},
      {"2:255-257", 2, 2, 255, 257},
      {"112", 1, 112, 1, 0},
      {"Bakara:255", 1, 2, 255, 255},
      {"bakara", 2, 2, 1, 0},
      {"İhlas", 1, 112, 1, 0},
      {"İHLAS:2-3", 1, 112, 2, 3},
      {"ihl", 2, 112, 1, 0},             // a beginning that fits one name
      {"al-i imran:200", 1, 3, 200, 0},  // the last verse
      {"nas", 1, 114, 1, 0},             // a whole name beats a longer one (Nasr)
      {"mümin:1", 1, 40, 1, 1},          // and Müminun
      {"hadid:1-2", 2, 57, 1, 2},
      {"Mutaffifin:36", 1, 83, 36, 36},
      {"114:1-6", 2, 114, 1, 6},
      // The Arabic text, for every form of reference.
      {"1:2", 3, 1, 2, 2},
      {"2:255-257", 3, 2, 255, 257},
      {"112", 3, 112, 1, 0},
      {"Fatiha", 3, 1, 1, 0},
      {"ihl:2-3", 3, 112, 2, 3},
      {"nas", 3, 114, 1, 0},
      {"Bakara:286", 3, 2, 286, 0},
  };
  for (const AyetDurumu& d : durumlar) {
    // Arabic cases select the text with --arapca and translation cases with --ceviri, each placed
    // after the reference.
    const QStringList seçim =
        d.çeviri == 3 ? QStringList{QStringLiteral("--arapca")}
                      : QStringList{QStringLiteral("--ceviri"), QString::number(d.çeviri)};
    const Çıktı çıktı =
        Çalıştır(QStringList{QStringLiteral("--ayet"), d.referans} + seçim, kopya.klasör());
    const QStringList beklenen = SureSatırları(d.çeviri, d.sure, d.ilk, d.son);
    // An empty expectation would make the comparison pass on a reference outside the text, so the
    // case stops.
    ASSERT_FALSE(beklenen.isEmpty());
    EXPECT_EQ(çıktı.kod, 0) << d.referans.toStdString();
    EXPECT_EQ(çıktı.out.split(u'\n', Qt::SkipEmptyParts), beklenen) << d.referans.toStdString();
    EXPECT_TRUE(çıktı.err.isEmpty()) << çıktı.err.toStdString();
  }
}

// --arapca may come before the reference as well.
TEST(KomutSatırıAyet, ArapçaSeçeneğiÖndeDeOlur) {
  VeriKopyası kopya;
  // trimmed drops surrounding white space such as a final line end, which the expected single line
  // lacks.
  EXPECT_EQ(Çalıştır({QStringLiteral("--arapca"), QStringLiteral("--ayet"), QStringLiteral("1:1")},
                     kopya.klasör())
                .out.trimmed(),
            SureSatırları(3, 1, 1, 1).join(QString()));
}

// A phrase that mixes Arabic and other letters is a wrong request; one of Arabic marks alone
// finds nothing.  Both say why, and neither prints a verse.
TEST(KomutSatırı, SorunluArapçaİfadelerNedeniniSöyler) {
  VeriKopyası kopya;
  struct Durum {
    QString ifade;
    int kod;
    QString mesaj;
  };
  // Mixed letters are a wrong request and end with 2; marks alone end with 1 as a search that
  // finds nothing does, but both still write a reason.
  const Durum durumlar[] = {
      {QStringLiteral("رب Rabbi"), 2, QStringLiteral("Arapça harflerle başka harfler")},
      {QStringLiteral("ğرب"), 2, QStringLiteral("Arapça harflerle başka harfler")},
      {QStringLiteral("َُـــ"), 1, QStringLiteral("en az iki harf")},
      {QStringLiteral("ـــ"), 1, QStringLiteral("en az iki harf")},
  };
  for (const Durum& d : durumlar) {
    const Çıktı çıktı = Çalıştır({QStringLiteral("--ara"), d.ifade}, kopya.klasör());
    EXPECT_EQ(çıktı.kod, d.kod) << d.ifade.toStdString();
    EXPECT_TRUE(çıktı.out.isEmpty()) << çıktı.out.toStdString();
    EXPECT_TRUE(çıktı.err.contains(d.mesaj)) << çıktı.err.toStdString();
  }
}

struct AyetHatası {
  QString referans;
  QStringList parçalar;  // what the message must name
  bool kullanım;         // a reference that cannot be read also gets the usage
};

TEST(KomutSatırıAyet, KuranDışındakiReferansİkiyleVeTürkçeMesajlaBiter) {
  VeriKopyası kopya;
  // Numbers out of range, verses past a sura's end, unknown names and beginnings that fit several
  // suras end without the usage text; only the reversed range and the unreadable verse add it.
  const AyetHatası hatalar[] = {
      {"115", {"Sure numarası 1 ile 114 arasında olmalı: 115"}, false},
      {"0:1", {"1 ile 114"}, false},
      {"2:287", {"Bakara suresinde 286 ayet var", "1 ile 286", "287"}, false},
      {"bakara:280-290", {"1 ile 286", "290"}, false},
      {"İhlas:5", {"İhlas suresinde 4 ayet var"}, false},
      {"xyz", {"\"xyz\" adında bir sure yok", "1 ile 114"}, false},
      {"sura:1", {"\"sura\" adında bir sure yok"}, false},  // Şura is no sura
      {"ta", {"Ta Ha (20)", "Talak (65)", "Tahrim (66)", "Tarık (86)"}, false},
      {"şu:1", {"Şuara (26)", "Şura (42)"}, false},
      {"2:257-255", {"2:257-255"}, true},
      {"2:ayet", {"Ayet gösterimi anlaşılamadı: \"2:ayet\""}, true},
  };
  for (const AyetHatası& h : hatalar) {
    const Çıktı çıktı = Çalıştır({QStringLiteral("--ayet"), h.referans}, kopya.klasör());
    EXPECT_EQ(çıktı.kod, 2) << h.referans.toStdString();
    EXPECT_TRUE(çıktı.out.isEmpty()) << çıktı.out.toStdString();
    for (const QString& parça : h.parçalar)
      EXPECT_TRUE(çıktı.err.contains(parça)) << çıktı.err.toStdString();
    EXPECT_EQ(çıktı.err.contains(QStringLiteral("Kullanım: selvaran")), h.kullanım)
        << çıktı.err.toStdString();
  }
  // Looking up leaves no account behind, as a search does not.
  const Kimlik kimlik = KimlikOku(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  // Opens the copy's system database as its administrator, so the account list can be read after
  // the lookups.
  Motor().SetSystemDB(kopya.yol(QStringLiteral("Zedoz")));
  auto alan = Motor().CreateWorkspace(QString(), kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  // Three matches the count ProgramGibiOturumAçıpKapatır expects after two searches; an account
  // left by a lookup would raise it.
  EXPECT_EQ(alan->Users().Count(), 3);
  alan->Close();
}

TEST(KomutSatırı, BulgusuzAramaBirleBiter) {
  VeriKopyası kopya;
  const QString ifade = QStringLiteral("qqxq");
  // The independent count confirms translation 1 holds no hit, so code 1 is the right answer and
  // not a search fault.
  ASSERT_TRUE(BağımsızSayım(1, ifade).isEmpty());
  const Çıktı hepsi = Çalıştır({QStringLiteral("--ara"), ifade}, kopya.klasör());
  EXPECT_EQ(hepsi.kod, 1);
  EXPECT_TRUE(hepsi.out.isEmpty());
  // Finding nothing is not an error, so error output stays empty as well.
  EXPECT_TRUE(hepsi.err.isEmpty());
  // In a sura that lacks the phrase although others have it.
  const Çıktı sure = Çalıştır({QStringLiteral("--ara"), QStringLiteral("Kevser´i"),
                               QStringLiteral("--sure"), QStringLiteral("1")},
                              kopya.klasör());
  // The same phrase has hits elsewhere (the KesmeIsareti case) yet none in sura 1, which also ends
  // with 1.
  EXPECT_EQ(sure.kod, 1);
  EXPECT_TRUE(sure.out.isEmpty());
}

TEST(KomutSatırı, YanlışArgümanlarİkiyleVeTürkçeMesajlaBiter) {
  VeriKopyası kopya;
  // A missing request, a one-letter phrase, translation 3, sura 115, an unknown option, and
  // repeated or clashing options each end with 2.
  const QStringList yanlışlar[] = {
      {},
      {QStringLiteral("--ara"), QStringLiteral("a")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--ceviri"),
       QStringLiteral("3")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--sure"),
       QStringLiteral("115")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--baska")},
      {QStringLiteral("--ara"), QStringLiteral("رب"), QStringLiteral("--arapca")},
      {QStringLiteral("--ayet"), QStringLiteral("1"), QStringLiteral("--arapca"),
       QStringLiteral("--ceviri"), QStringLiteral("2")},
      {QStringLiteral("--ayet"), QStringLiteral("1"), QStringLiteral("--arapca"),
       QStringLiteral("--arapca")},
      // Word forms belong to a Turkish search; an Arabic phrase searches the Arabic text.
      {QStringLiteral("--ayet"), QStringLiteral("1"), QStringLiteral("--bicimler")},
      {QStringLiteral("--ara"), QStringLiteral("nur"), QStringLiteral("--bicimler"),
       QStringLiteral("--bicimler")},
      {QStringLiteral("--ara"), QStringLiteral("رب"), QStringLiteral("--ceviri"),
       QStringLiteral("2")},
      {QStringLiteral("--ara"), QStringLiteral("رب"), QStringLiteral("--bicimler")},
  };
  for (const QStringList& args : yanlışlar) {
    const Çıktı çıktı = Çalıştır(args, kopya.klasör());
    EXPECT_EQ(çıktı.kod, 2) << args.join(u' ').toStdString();
    EXPECT_TRUE(çıktı.out.isEmpty());
    // Every wrong request, an --ayet one included, must show the usage text holding the --ara
    // form.
    EXPECT_TRUE(çıktı.err.contains(QStringLiteral("Kullanım: selvaran --ara")))
        << çıktı.err.toStdString();
  }
}

TEST(KomutSatırı, KullanılamayanVeritabanıİkiyleBiter) {
  VeriKopyası kopya;
  // A wrong database password in the credentials file.
  Kimlik kimlik = KimlikOku(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  // Only the database password is spoiled, so the failure comes from it and not from a missing
  // file.
  kimlik.veritabanıParolası += QStringLiteral("x");
  // The old file goes first, and KimlikYaz writes the changed credentials under the same name.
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
  // A second copy loses Zedoz.mde, and the message must name that file.
  QFile::remove(boş.yol(QStringLiteral("Zedoz.mde")));
  const Çıktı dosyasız = Çalıştır({QStringLiteral("--ara"), QStringLiteral("nur")}, boş.klasör());
  EXPECT_EQ(dosyasız.kod, 2);
  EXPECT_TRUE(dosyasız.err.contains(QStringLiteral("Zedoz.mde"))) << dosyasız.err.toStdString();
}

TEST(KomutSatırı, ProgramGibiOturumAçıpKapatır) {
  VeriKopyası kopya;
  const Kimlik kimlik = KimlikOku(kopya.yol(QString::fromUtf8(KimlikDosyasıAdı)));
  for (int tur = 0; tur < 2; ++tur)  // a lock or an account left behind would fail the second
    EXPECT_EQ(Çalıştır({QStringLiteral("--ara"), QStringLiteral("nur")}, kopya.klasör()).kod, 0);
  // The global KuranVeritabanı is null again after the searches, so the command left no database
  // open in it.
  EXPECT_EQ(KuranVeritabanı, nullptr);
  Motor().SetSystemDB(kopya.yol(QStringLiteral("Zedoz")));
  auto alan = Motor().CreateWorkspace(QString(), kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  // Neither search leaves the program account among the users, and the count stays at three.
  EXPECT_FALSE(alan->Users().Adlar().contains(kimlik.programHesabı));
  EXPECT_EQ(alan->Users().Count(), 3);
  alan->Close();
}

}  // namespace
