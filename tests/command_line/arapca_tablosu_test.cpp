// Arabic phrases as a reader types them, in modern spelling, searched from the terminal over
// the whole Quran: each finds the verses an independent reading of the rule finds
// (tests/database/arapca_kurali.mjs, a regular expression over the package's text), holds the
// verses a reader expects and leaves out those that do not hold the phrase.

#include <gtest/gtest.h>

#include <QTextStream>

#include "bagimsiz_sayim.h"
#include "komut_satiri_arama.h"
#include "veri_kopyasi.h"

namespace {

struct Satır {
  const char* ad;  // ASCII: test names allow no other letters
  QString ifade;
  QStringList içinde;   // "sura|verse" that must be found
  QStringList dışında;  // and that must not
  int sayı;             // how many verses, where the count is known; -1 otherwise
};

void PrintTo(const Satır& s, std::ostream* os) { *os << s.ad; }

class ArapçaTablo : public ::testing::TestWithParam<Satır> {
 protected:
  static void SetUpTestSuite() { kopya_ = new VeriKopyası; }
  static void TearDownTestSuite() {
    delete kopya_;
    kopya_ = nullptr;
  }
  static VeriKopyası* kopya_;
};
VeriKopyası* ArapçaTablo::kopya_ = nullptr;

// "sura|verse" of every verse the terminal prints.
QStringList Bulunanlar(const QString& ifade, const QString& klasör, int& kod) {
  QString out, err;
  QTextStream o(&out), e(&err);
  kod = KomutSatırıAra({QStringLiteral("--ara"), ifade}, o, e, klasör);
  QStringList ayetler;
  for (const QString& satır : out.split(u'\n', Qt::SkipEmptyParts))
    ayetler << satır.section(u'|', 0, 1);
  return ayetler;
}

TEST_P(ArapçaTablo, OkuyucununBeklediğiAyetleriBulur) {
  const Satır& s = GetParam();
  int kod = -1;
  const QStringList bulunan = Bulunanlar(s.ifade, kopya_->klasör(), kod);
  EXPECT_EQ(bulunan, BağımsızSayım(3, s.ifade));
  EXPECT_EQ(kod, bulunan.isEmpty() ? 1 : 0);
  for (const QString& ayet : s.içinde) EXPECT_TRUE(bulunan.contains(ayet)) << ayet.toStdString();
  for (const QString& ayet : s.dışında) EXPECT_FALSE(bulunan.contains(ayet)) << ayet.toStdString();
  if (s.sayı >= 0) {
    EXPECT_EQ(bulunan.size(), s.sayı);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ifadeler, ArapçaTablo,
    ::testing::Values(
        // The vocative joined to the next word; not the verses that call "ye people".
        Satır{"YaEyyuhellezineAmenu",
              QStringLiteral("يا أيها الذين آمنوا"),
              {"2|104", "2|153", "2|183", "49|1", "66|8"},
              {"2|21", "4|1"},
              89},
        Satır{"YaMusa", QStringLiteral("يا موسى"), {"2|55", "7|115", "20|11"}, {}, -1},
        Satır{"HaEntum", QStringLiteral("ها أنتم"), {"3|66", "3|119", "4|109"}, {}, -1},
        // The small high yeh of Bakara's spelling.
        Satır{"Ibrahim", QStringLiteral("إبراهيم"), {"2|124", "2|260", "14|35", "87|19"}, {}, -1},
        Satır{"BeniIsrail", QStringLiteral("بني إسرائيل"), {"2|40", "2|47", "17|4"}, {}, -1},
        Satır{"Seyen", QStringLiteral("شيئا"), {"2|48", "2|123"}, {}, -1},
        Satır{"Rauf", QStringLiteral("رؤوف"), {"2|143", "9|117", "59|10"}, {}, -1},
        Satır{"Leyl", QStringLiteral("الليل"), {"2|164", "17|12", "92|1"}, {"1|1"}, -1},
        Satır{"Nebiyyin", QStringLiteral("النبيين"), {"2|61", "33|40"}, {}, -1},
        Satır{"Yeuduhu", QStringLiteral("يؤوده"), {"2|255"}, {}, -1},
        // The alef counts: a god with an alef written out, and not every verse with a lam.
        Satır{"Ilahen", QStringLiteral("الاها"), {"2|133"}, {"1|1"}, 16},
        Satır{"IlahenModern", QStringLiteral("إلها"), {"2|133", "7|138"}, {}, -1},
        Satır{"Ayet", QStringLiteral("آية"), {"2|106", "2|248"}, {"1|1", "112|1"}, -1},
        Satır{"Illa", QStringLiteral("الا"), {"2|9"}, {"1|1", "112|1", "114|1"}, -1},
        Satır{"Alemin", QStringLiteral("العالمين"), {"1|2", "2|47"}, {}, -1},
        Satır{"Salat", QStringLiteral("الصلاة"), {"2|3", "2|43"}, {}, -1},
        Satır{"Haza", QStringLiteral("هذا"), {"2|25", "2|126"}, {}, -1},
        // The thin space the package writes inside a word of 2:72.
        Satır{"InceBosluk", QStringLiteral("فادارأتم"), {"2|72"}, {}, 1},
        // Marks typed, the Quran's own spelling pasted.
        Satır{"Harekeli", QStringLiteral("ٱلرَّحۡمَٰنِ ٱلرَّحِيمِ"), {"1|1", "1|3"}, {}, -1},
        // Direction marks, ZWJ and ZWNJ count for nothing; the Persian kaf is the Arabic one;
        // a digit or a comma is a word break.
        Satır{"YonIsaretleri", QStringLiteral("\u200Fالرح\u200Dمن\u200C"), {"1|1", "55|1"}, {}, -1},
        Satır{"FarscaKef", QStringLiteral("الکتاب"), {"2|2"}, {}, -1},
        Satır{"Rakam", QStringLiteral("رب٣العالمين"), {"1|2"}, {}, -1},
        Satır{"Virgul", QStringLiteral("رب،العالمين"), {"1|2"}, {}, -1},
        // Words the Quran does not hold.
        Satır{"Bilgisayar", QStringLiteral("حاسوب"), {}, {}, 0},
        Satır{"Kompyuter", QStringLiteral("كمبيوتر"), {}, {}, 0}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
