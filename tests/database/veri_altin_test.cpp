// The data files built from the pinned data packages, read back through the engine and compared
// with a committed expectation: the tables and their columns, every sura's facts, the verse
// counts, the total and a handful of known verses of each translation and of the Arabic text.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QTextStream>
#include <algorithm>
#include <map>
#include <memory>
#include <stdexcept>
#include <tuple>

#include "kimlik.h"
#include "motor.h"
#include "veri_kopyasi.h"

namespace {

// One S line of the expectation file: the sura's place in Quran order, its revelation order, its
// name and its verse count.
struct BeklenenSure {
  int kurandakiSırası;
  int inişSırası;
  QString ad;
  int ayetSayısı;
};

// Everything parsed from the expectation file. toplamAyet stays 0 when the file has no T line.
struct BeklenenVeri {
  std::vector<BeklenenSure> sureler;
  int toplamAyet = 0;
  // (sura, verse, translation) -> text
  std::map<std::tuple<int, int, int>, QString> ayetler;
  // (sura, verse) -> Arabic text, taken from the R lines.
  std::map<std::pair<int, int>, QString> arapça;
  QStringList tablolar;  // "name|column,column,..."
};

// Splits each line on '|', and the first field picks the record kind: S sura, T total, A
// translated verse, R Arabic verse, K table with columns. Texts are taken with section() from
// their field to the end of the line, so a text holding '|' stays whole. Lines with any other tag
// are ignored. A missing file throws, which fails the test.
BeklenenVeri BeklenenVeriyiOku() {
  QFile dosya(QStringLiteral(SELVARAN_KAYNAK_KLASORU "/tests/database/beklenen_veri.txt"));
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no expectation file");
  BeklenenVeri veri;
  QTextStream akış(&dosya);
  for (QString satır; akış.readLineInto(&satır);) {
    const QStringList a = satır.split(u'|');
    if (a[0] == u"S") veri.sureler.push_back({a[1].toInt(), a[2].toInt(), a[3], a[4].toInt()});
    if (a[0] == u"T") veri.toplamAyet = a[1].toInt();
    if (a[0] == u"A")
      veri.ayetler[{a[1].toInt(), a[2].toInt(), a[3].toInt()}] = satır.section(u'|', 4);
    if (a[0] == u"R") veri.arapça[{a[1].toInt(), a[2].toInt()}] = satır.section(u'|', 3);
    if (a[0] == u"K") veri.tablolar << satır.section(u'|', 1);
  }
  return veri;
}

// Every row of the source text "sura|aya|text" as read by a plain split.
QStringList KaynakSatırları(const QString& ad) {
  QFile dosya(MetinKlasörü() + ad);
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no source text");
  // Empty lines are dropped, so a trailing newline adds no row. Each remaining line is compared as
  // "sura|aya|text".
  return QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts);
}

// The Arabic text as the data package holds it, read by node without our extractor.
QStringList PaketinArapçaSatırları() {
  // Runs arapca_paket.mjs with node from the source folder and waits with no time limit. If node
  // fails to finish or exits with a nonzero code, this throws.
  QProcess node;
  node.setWorkingDirectory(QStringLiteral(SELVARAN_KAYNAK_KLASORU));
  node.start(QStringLiteral("node"),
             {QStringLiteral(SELVARAN_KAYNAK_KLASORU "/tests/database/arapca_paket.mjs")});
  if (!node.waitForFinished(-1) || node.exitCode() != 0)
    throw std::runtime_error("node could not read the package");
  return QString::fromUtf8(node.readAllStandardOutput()).split(u'\n', Qt::SkipEmptyParts);
}

class VeriAltinTesti : public testing::Test {
 protected:
  // Opens the workspace on the system database Zedoz with the administrator account, then opens
  // Zedoz.mde with the database password in the connect string. The workspace is released from its
  // unique_ptr and deleted in TearDownTestSuite. vt_ refers to a database held by that workspace,
  // so it is valid only while alan_ lives.
  static void SetUpTestSuite() {
    kopya_ = new VeriKopyası;
    const Kimlik kimlik = KimlikOku(kopya_->yol(KimlikDosyasıAdı));
    Motor().SetSystemDB(kopya_->yol("Zedoz"));
    alan_ = Motor().CreateWorkspace({}, kimlik.yöneticiAdı, kimlik.yöneticiParolası).release();
    vt_ = &alan_->OpenDatabase(kopya_->yol("Zedoz.mde"), true, true,
                               ";PWD=" + kimlik.veritabanıParolası);
  }
  // The workspace goes first, then the copy whose files it had open.
  static void TearDownTestSuite() {
    delete alan_;
    delete kopya_;
  }

  // The values of the given fields, row by row, joined by '|'.
  static QStringList Oku(const QString& sorgu, const QStringList& alanlar) {
    QStringList satırlar;
    const std::unique_ptr<KayıtKümesi> küme = vt_->OpenRecordset(sorgu);
    for (küme->MoveFirst(); !küme->Eof(); küme->MoveNext()) {
      QStringList değerler;
      for (const QString& alan : alanlar) değerler << küme->Alan(alan);
      satırlar << değerler.join(u'|');
    }
    return satırlar;
  }

  // A fixture object is made for each test, so every test reads the expectation file afresh.
  const BeklenenVeri beklenen = BeklenenVeriyiOku();

 private:
  static inline VeriKopyası* kopya_ = nullptr;
  static inline ÇalışmaAlanı* alan_ = nullptr;
  static inline Veritabanı* vt_ = nullptr;
};

TEST_F(VeriAltinTesti, SuraTableMatchesTheExpectation) {
  ASSERT_EQ(beklenen.sureler.size(), 114u);
  QStringList beklenenSatırlar;
  for (const BeklenenSure& s : beklenen.sureler)
    beklenenSatırlar
        << QStringLiteral("%1|%2|%3").arg(s.kurandakiSırası).arg(s.inişSırası).arg(s.ad);
  // Each expected row is built as "order|revelation|name", the same shape Oku produces by joining
  // the three fields.
  EXPECT_EQ(Oku("SELECT * FROM [SureListesiTablosu] ORDER BY [KurandakiSirasi]",
                {"KurandakiSirasi", "InisSirasi", "SureAdi"}),
            beklenenSatırlar);
}

TEST_F(VeriAltinTesti, RevelationOrderListsEverySuraOnce) {
  // After sorting by revelation order, the check below requires the numbers to run 1, 2, …, 114
  // with no gap or repeat. That means every sura holds exactly one place.
  std::vector<BeklenenSure> sıralı = beklenen.sureler;
  std::sort(sıralı.begin(), sıralı.end(),
            [](const auto& a, const auto& b) { return a.inişSırası < b.inişSırası; });
  QStringList beklenenSatırlar;
  for (std::size_t i = 0; i < sıralı.size(); ++i) {
    EXPECT_EQ(sıralı[i].inişSırası, static_cast<int>(i) + 1);
    beklenenSatırlar << QStringLiteral("%1|%2").arg(sıralı[i].inişSırası).arg(sıralı[i].ad);
  }
  EXPECT_EQ(
      Oku("SELECT * FROM [SureListesiTablosu] ORDER BY [InisSirasi]", {"InisSirasi", "SureAdi"}),
      beklenenSatırlar);
}

TEST_F(VeriAltinTesti, EachSuraListsItsVersesInAscendingOrder) {
  for (const BeklenenSure& s : beklenen.sureler) {
    QStringList numaralar;
    // For a sura of 7 verses, for example, the table must return "1" to "7" in exactly that order.
    for (int n = 1; n <= s.ayetSayısı; ++n) numaralar << QString::number(n);
    EXPECT_EQ(Oku(QStringLiteral("SELECT * FROM [AyetMetinleriTablosu] WHERE [KurandakiSirasi]=") +
                      QString::number(s.kurandakiSırası),
                  {"AyetNo"}),
              numaralar)
        << s.kurandakiSırası;
  }
}

// Three checks: the sura counts must add up to the T line, the T line must be 6236, and the verse
// table must have that many rows.
TEST_F(VeriAltinTesti, TotalIsTheSumOfTheSuraCounts) {
  int toplam = 0;
  for (const BeklenenSure& s : beklenen.sureler) toplam += s.ayetSayısı;
  EXPECT_EQ(toplam, beklenen.toplamAyet);
  EXPECT_EQ(beklenen.toplamAyet, 6236);
  EXPECT_EQ(Oku("SELECT * FROM [AyetMetinleriTablosu]", {"AyetNo"}).size(), beklenen.toplamAyet);
}

TEST_F(VeriAltinTesti, KnownVersesHaveTheirTexts) {
  ASSERT_FALSE(beklenen.ayetler.empty());
  // The translation number picks the column. The key (2, 255, 1), for example, is checked against
  // AyetMetni-1 of verse 2:255.
  for (const auto& [anahtar, metin] : beklenen.ayetler) {
    const auto& [sure, ayet, çeviri] = anahtar;
    EXPECT_EQ(Oku(QStringLiteral("SELECT * FROM [AyetMetinleriTablosu] WHERE[KurandakiSirasi]=%1 "
                                 "AND [AyetNo]=%2")
                      .arg(sure)
                      .arg(ayet),
                  {QStringLiteral("AyetMetni-%1").arg(çeviri)}),
              QStringList{metin})
        << sure << ":" << ayet << " / " << çeviri;
  }
}

TEST_F(VeriAltinTesti, EveryVerseIsTheSourceTextUnchanged) {
  // For translations 1 and 2, the rows read back as "sura|verse|text" must equal the lines of
  // ceviri-1.txt and ceviri-2.txt exactly, in the same order.
  for (int çeviri : {1, 2}) {
    const QStringList satırlar = Oku(
        QStringLiteral("SELECT * FROM [AyetMetinleriTablosu] ORDER BY [KurandakiSirasi], [AyetNo]"),
        {"KurandakiSirasi", "AyetNo", QStringLiteral("AyetMetni-%1").arg(çeviri)});
    EXPECT_EQ(satırlar, KaynakSatırları(QStringLiteral("ceviri-%1.txt").arg(çeviri))) << çeviri;
  }
}

// No table or column the windows read changes: the Arabic text sits in a table of its own.
TEST_F(VeriAltinTesti, TablesAndColumnsMatchTheExpectation) {
  QStringList tablolar;
  for (const QString& ad :
       Oku("SELECT name FROM sqlite_master WHERE type='table' ORDER BY name", {"name"})) {
    const QStringList sütunlar = Oku("SELECT name FROM pragma_table_info('" + ad + "')", {"name"});
    tablolar << ad + u'|' + sütunlar.join(u',');
  }
  EXPECT_EQ(tablolar, beklenen.tablolar);
}

TEST_F(VeriAltinTesti, ArabicTextIsThePackagesCharacterForCharacter) {
  const QStringList satırlar =
      Oku("SELECT * FROM ArapcaMetinTablosu ORDER BY KurandakiSirasi, AyetNo",
          {"KurandakiSirasi", "AyetNo", "ArapcaMetin"});
  EXPECT_EQ(satırlar.size(), beklenen.toplamAyet);
  EXPECT_EQ(satırlar, PaketinArapçaSatırları());
  ASSERT_FALSE(beklenen.arapça.empty());
  // Each known Arabic verse must appear as a whole row "sura|verse|text" among the rows read from
  // the table.
  for (const auto& [anahtar, metin] : beklenen.arapça)
    EXPECT_TRUE(
        satırlar.contains(QStringLiteral("%1|%2|").arg(anahtar.first).arg(anahtar.second) + metin))
        << anahtar.first << ":" << anahtar.second;
}

// The Arabic rows are keyed like the verse rows: the same sura and verse numbers, one for one.
TEST_F(VeriAltinTesti, EveryVerseHasOneArabicText) {
  // Arabic rows that are empty or only whitespace are filtered out. Equality therefore requires
  // every verse row to have non-blank Arabic, and every non-blank Arabic row to have a matching
  // verse row.
  EXPECT_EQ(Oku("SELECT * FROM [AyetMetinleriTablosu] ORDER BY [KurandakiSirasi], [AyetNo]",
                {"KurandakiSirasi", "AyetNo"}),
            Oku("SELECT * FROM ArapcaMetinTablosu WHERE length(trim(ArapcaMetin)) > 0 "
                "ORDER BY KurandakiSirasi, AyetNo",
                {"KurandakiSirasi", "AyetNo"}));
}

}  // namespace
