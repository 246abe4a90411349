// The terminal's plain pieces: the arguments, the launch choice and the verse references.

#include <gtest/gtest.h>

#include <QTextStream>

#include "arama_istegi.h"
#include "ayet_referansi.h"
#include "baslatma_kipi.h"

namespace {

// Expected outcome of one argument list. ifade, çeviri and sure are checked only for valid rows.
// çeviri counts from zero, so "--ceviri 2" gives 1 and no option gives 0; sure is 0 when --sure is
// absent.
struct İstekDurumu {
  QStringList args;
  bool geçerli;
  QString ifade;
  int çeviri;
  int sure;
};

TEST(AramaİsteğiniOku, GeçerliVeGeçersizArgümanlar) {
  const QString a = QStringLiteral("--ara"), c = QStringLiteral("--ceviri"),
                s = QStringLiteral("--sure");
  // Options may come in any order, and a whitespace-only phrase is kept exactly as written. The
  // rows rejected are: a one-letter phrase, translation 3, sura numbers outside 1 to 114, a signed
  // "+2", an option without its value, an unknown option, a repeated --ara, and options with no
  // phrase at all.
  const İstekDurumu durumlar[] = {
      {{a, "rahmet"}, true, "rahmet", 0, 0},
      {{a, "rahmet", c, "2"}, true, "rahmet", 1, 0},
      {{c, "1", s, "114", a, "  "}, true, "  ", 0, 114},
      {{a, "nur", s, "24"}, true, "nur", 0, 24},
      {{}, false, {}, 0, 0},
      {{a}, false, {}, 0, 0},
      {{a, "r"}, false, {}, 0, 0},
      {{a, "rahmet", c, "3"}, false, {}, 0, 0},
      {{a, "rahmet", c, "bir"}, false, {}, 0, 0},
      {{a, "rahmet", s, "0"}, false, {}, 0, 0},
      {{a, "rahmet", s, "115"}, false, {}, 0, 0},
      {{a, "rahmet", s, "+2"}, false, {}, 0, 0},
      {{a, "rahmet", s}, false, {}, 0, 0},
      {{a, "rahmet", "--yazdir", "1"}, false, {}, 0, 0},
      {{a, "rahmet", a, "nur"}, false, {}, 0, 0},
      {{c, "1"}, false, {}, 0, 0},
  };
  // hata is declared fresh for each row. It must stay empty on success and hold a message on
  // failure.
  for (const İstekDurumu& d : durumlar) {
    QString hata;
    const auto istek = AramaİsteğiniOku(d.args, hata);
    EXPECT_EQ(istek.has_value(), d.geçerli) << d.args.join(u' ').toStdString();
    if (istek) {
      EXPECT_EQ(istek->ifade, d.ifade);
      EXPECT_EQ(istek->çeviri, d.çeviri);
      EXPECT_EQ(istek->sure, d.sure);
      EXPECT_TRUE(hata.isEmpty());
    } else {
      EXPECT_FALSE(hata.isEmpty()) << "a message says what is wrong";
    }
  }
}

// A verse request carries its reference in ayet, with the sura kept as typed ("Bakara") for the
// data to resolve. The --ceviri that comes before it still applies.
TEST(AramaİsteğiniOku, AyetİsteğiAramayaKarışmaz) {
  QString hata;
  const auto istek = AramaİsteğiniOku({QStringLiteral("--ceviri"), QStringLiteral("2"),
                                       QStringLiteral("--ayet"), QStringLiteral("Bakara:255-257")},
                                      hata);
  ASSERT_TRUE(istek.has_value()) << hata.toStdString();
  ASSERT_TRUE(istek->ayet.has_value());
  EXPECT_EQ(istek->ayet->sure, QStringLiteral("Bakara"));
  EXPECT_EQ(istek->ayet->ilk, 255);
  EXPECT_EQ(istek->ayet->son, 257);
  EXPECT_EQ(istek->çeviri, 1);
  // A plain search parses with ayet left empty.
  EXPECT_FALSE(AramaİsteğiniOku({QStringLiteral("--ara"), QStringLiteral("nur")}, hata)->ayet);

  // --ayet cannot be combined with --ara or --sure, and it needs a value with a verse part after
  // any colon.
  const QStringList yanlışlar[] = {
      {QStringLiteral("--ayet"), QStringLiteral("2:255"), QStringLiteral("--ara"),
       QStringLiteral("nur")},
      {QStringLiteral("--ayet"), QStringLiteral("2:255"), QStringLiteral("--sure"),
       QStringLiteral("2")},
      {QStringLiteral("--ayet"), QStringLiteral("2:")},
      {QStringLiteral("--ayet")},
  };
  for (const QStringList& args : yanlışlar) {
    // Cleared so each row must produce its own message.
    hata.clear();
    EXPECT_FALSE(AramaİsteğiniOku(args, hata).has_value()) << args.join(u' ').toStdString();
    EXPECT_FALSE(hata.isEmpty());
  }
}

// ilk and son are 0 when the reference names a whole sura.
struct ReferansDurumu {
  QString metin;
  bool geçerli;
  QString sure;
  int ilk;
  int son;
};

TEST(AyetReferansınıOku, YazılışBiçimleri) {
  // Whitespace around the name, the colon and the dash is trimmed. Only the part after the colon
  // is split on a dash. Arabic-Indic and Persian digits become Latin in both the sura and the
  // verses. References rejected include a reversed range, a second colon or dash, a signed number,
  // and a verse number too large to read.
  const ReferansDurumu durumlar[] = {
      {"2:255", true, "2", 255, 255},
      {"2:255-257", true, "2", 255, 257},
      {"2:7-7", true, "2", 7, 7},
      {"112", true, "112", 0, 0},
      {"Bakara:255", true, "Bakara", 255, 255},
      {" bakara ", true, "bakara", 0, 0},
      {"İhlas", true, "İhlas", 0, 0},
      {"Al-i İmran:5", true, "Al-i İmran", 5, 5},  // the name's hyphen is no range
      {"Ta Ha : 3 - 5", true, "Ta Ha", 3, 5},
      {"115", true, "115", 0, 0},  // the data decide whether sura 115 exists
      {"", false, {}, 0, 0},
      {"  ", false, {}, 0, 0},
      {":5", false, {}, 0, 0},
      {"2:", false, {}, 0, 0},
      {"2:x", false, {}, 0, 0},
      {"2:0", true, "2", 0, 0},  // the sura's verses decide, and name its range
      {"٢:٢٥٥", true, "2", 255, 255},
      {"۲:۲۵۵-۲۵۷", true, "2", 255, 257},
      {"2:+5", false, {}, 0, 0},
      {"2:5-", false, {}, 0, 0},
      {"2:-5", false, {}, 0, 0},
      {"2:1-2-3", false, {}, 0, 0},
      {"2:5-3", false, {}, 0, 0},
      {"2:1:2", false, {}, 0, 0},
      {"2:99999999999", false, {}, 0, 0},
  };
  for (const ReferansDurumu& d : durumlar) {
    QString hata;
    const auto referans = AyetReferansınıOku(d.metin, hata);
    EXPECT_EQ(referans.has_value(), d.geçerli) << d.metin.toStdString();
    if (referans) {
      EXPECT_EQ(referans->sure, d.sure);
      EXPECT_EQ(referans->ilk, d.ilk);
      EXPECT_EQ(referans->son, d.son);
      // bütünSure is true exactly when no colon was written, as in "112" and " bakara ".
      EXPECT_EQ(referans->bütünSure, !d.metin.contains(u':')) << d.metin.toStdString();
    } else {
      EXPECT_TRUE(hata.contains(d.metin)) << "the message shows what was written";
      // An empty text is in every message: these say what could not be read, and how to write it.
      if (d.metin.trimmed().isEmpty()) {
        // Every message contains the empty string, so blank input is checked instead for the exact
        // opening with the input in quotes and for a sample reference.
        EXPECT_TRUE(hata.startsWith("Ayet gösterimi anlaşılamadı: \"" + d.metin + "\"."))
            << hata.toStdString();
        EXPECT_TRUE(hata.contains("2:255-257")) << hata.toStdString();
      }
    }
  }
}

// sorun is empty unless the launch mode is YanlışArgüman.
struct KipDurumu {
  QStringList args;
  BaşlatmaKipi kip;
  QString sorun;  // part of the message, for a wrong argument
};

TEST(BaşlatmaKipiniBul, PencereKomutSatırıYardımSürümYaDaYanlışArgüman) {
  using enum BaşlatmaKipi;
  // Qt options keep the window, either with a separate value or written as "-style=Fusion", but
  // "-platform=offscreen" is unknown. Any terminal option chooses the terminal, even next to Qt
  // options. Help wins over version whichever comes first, and version wins over a request. A
  // value-less option such as -reverse leaves the word after it unknown, and a value-taking option
  // at the end asks for its value.
  const KipDurumu durumlar[] = {
      {{}, Pencere, {}},
      // Qt's own options, with one dash or two, with their values.
      {{"-platform", "offscreen"}, Pencere, {}},
      {{"--platform", "xcb", "-style", "Fusion", "-reverse"}, Pencere, {}},
      {{"-style=Fusion", "-stylesheet=a.qss", "-qwindowtitle", "Selvaran"}, Pencere, {}},
      {{"-display", ":1", "-geometry", "800x600", "-name", "s", "-session", "x"}, Pencere, {}},
      {{"--ayet", "2:255"}, KomutSatırı, {}},
      {{"--ara", "nur", "--ceviri", "2"}, KomutSatırı, {}},
      {{"--ceviri", "2"}, KomutSatırı, {}},  // the terminal says what is missing
      {{"-platform", "offscreen", "--ayet", "1"}, KomutSatırı, {}},
      {{"--yardim"}, Yardım, {}},
      {{"--help"}, Yardım, {}},
      {{"--ayet", "2:255", "--help"}, Yardım, {}},
      {{"--surum"}, Sürüm, {}},
      {{"--version"}, Sürüm, {}},
      {{"--ara", "nur", "--surum"}, Sürüm, {}},
      {{"--version", "--yardim"}, Yardım, {}},
      {{"--version", "fazla"}, Sürüm, {}},
      {{"-version"}, YanlışArgüman, "Bilinmeyen argüman: -version"},
      {{"--ayt", "2:255"}, YanlışArgüman, "Bilinmeyen argüman: --ayt"},
      {{"dosya.txt"}, YanlışArgüman, "Bilinmeyen argüman: dosya.txt"},
      {{"-"}, YanlışArgüman, "Bilinmeyen argüman: -"},
      {{"-platform=offscreen"}, YanlışArgüman, "Bilinmeyen argüman: -platform=offscreen"},
      {{"-reverse", "offscreen"}, YanlışArgüman, "Bilinmeyen argüman: offscreen"},
      {{"-style"}, YanlışArgüman, "-style için bir değer gerekli."},
  };
  for (const KipDurumu& d : durumlar) {
    const Başlatma b = BaşlatmaKipiniBul(d.args);
    EXPECT_EQ(b.kip, d.kip) << d.args.join(u' ').toStdString();
    EXPECT_EQ(b.sorun, d.sorun) << d.args.join(u' ').toStdString();
  }
}

// In help mode the usage goes to standard output with exit 0. In the wrong-argument mode, sorun, a
// newline and the same usage go to standard error with exit 2.
TEST(KullanımıYaz, YardımÇıktıyaYanlışArgümanHataya) {
  QString out, err;
  QTextStream outAkışı(&out), errAkışı(&err);
  EXPECT_EQ(KullanımıYaz({BaşlatmaKipi::Yardım, {}}, outAkışı, errAkışı), 0);
  EXPECT_TRUE(out.startsWith(QStringLiteral("Kullanım: selvaran --ara İFADE")));
  for (const char* parça :
       {"--ayet AYET", "2:255-257", "Bakara:255", "--yardim", "--help", "--surum", "--version"})
    EXPECT_TRUE(out.contains(QString::fromUtf8(parça))) << parça;
  EXPECT_TRUE(err.isEmpty());

  // Kept so the error case can be compared against exactly the same usage text.
  const QString kullanım = out;
  // Cleared so the next check proves that the error mode writes nothing to standard output.
  out.clear();
  EXPECT_EQ(KullanımıYaz({BaşlatmaKipi::YanlışArgüman, QStringLiteral("Bilinmeyen argüman: -x")},
                         outAkışı, errAkışı),
            2);
  EXPECT_TRUE(out.isEmpty());
  EXPECT_EQ(err, QStringLiteral("Bilinmeyen argüman: -x\n") + kullanım);
}

}  // namespace
