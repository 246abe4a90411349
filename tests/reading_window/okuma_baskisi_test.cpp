// The sura printed and saved as PDF, read as a person reads the paper with poppler's tools.

#include <gtest/gtest.h>

#include <QMap>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>

#include "basili_sayfa.h"
#include "cups_pdf_kuyrugu.h"
#include "okuma_baskisi.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "pdf_arapcasi.h"
#include "sure_baskisi.h"

namespace {

// The private queue is set up before the CUPS client is first asked for the default printer.
class SureBaskısı : public OkumaDüzeneği {
 protected:
  void SetUp() override {
    kuyrukYok_ = CupsPdfKuyruğunuHazırla();
    OkumaDüzeneği::SetUp();
  }
  QString kuyrukYok_;
};

constexpr double Kenar = 20 / 25.4 * 72;  // 20 mm in points
constexpr double Pay = 0.75;              // a glyph's box may reach a little past its line

bool ArapçaMı(const QString& metin) {
  return std::any_of(metin.begin(), metin.end(), [](QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x0600 && u <= 0x06FF) || (u >= 0x08A0 && u <= 0x08FF) ||
           (u >= 0xFB50 && u <= 0xFDFF) || (u >= 0xFE70 && u <= 0xFEFF) ||
           c.category() == QChar::Mark_NonSpacing;
  });
}

// Every check a printed sura must pass; returns the page count.
int SayfalarıDenetle(const QString& pdf, const OkumaSuresi& sure, QSizeF kağıt) {
  const BasılıBelge belge = BasılıBelgeyiOku(pdf);
  EXPECT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
  EXPECT_FALSE(belge.sayfalar.isEmpty());
  for (const QSizeF& sayfa : belge.sayfalar) {
    EXPECT_NEAR(sayfa.width(), kağıt.width(), 1);
    EXPECT_NEAR(sayfa.height(), kağıt.height(), 1);
  }
  // Inside the margins, each page closed by its number, centred at its foot.
  QList<BasılıSözcük> enAlttaki(belge.sayfalar.size(), BasılıSözcük{{}, -1, {}});
  // No ink in the margins, read off the rendered pages: the Arabic text's raised marks are
  // boxed by pdftotext as if their letters stood that much higher, so its words are checked
  // here rather than by their boxes.
  QString hata;
  EXPECT_EQ(KenardaMürekkepOlanSayfalar(pdf, Kenar, hata), QList<int>{}) << hata.toStdString();
  const auto arapça = ArapçaMı;
  QList<BasılıSözcük> arapçaSözcükler;
  for (const BasılıSözcük& s : belge.sözcükler) {
    if (arapça(s.metin)) {
      arapçaSözcükler << s;
      continue;
    }
    EXPECT_GE(s.kutu.left(), Kenar - Pay) << s.metin.toStdString();
    EXPECT_LE(s.kutu.right(), kağıt.width() - Kenar + Pay) << s.metin.toStdString();
    EXPECT_GE(s.kutu.top(), Kenar - Pay) << s.metin.toStdString();
    EXPECT_LE(s.kutu.bottom(), kağıt.height() - Kenar + Pay) << s.metin.toStdString();
    if (enAlttaki[s.sayfa].sayfa < 0 || s.kutu.top() > enAlttaki[s.sayfa].kutu.top())
      enAlttaki[s.sayfa] = s;
  }
  for (int i = 0; i < enAlttaki.size(); ++i) {
    EXPECT_EQ(enAlttaki[i].metin, QString::number(i + 1)) << "page " << i + 1;
    EXPECT_NEAR(enAlttaki[i].kutu.center().x(), kağıt.width() / 2, 6);
  }
  // The heading on the first page only, then every verse with its number in order.
  if (belge.sözcükler.size() < 2) {
    ADD_FAILURE() << "no words";
    return 0;
  }
  EXPECT_EQ(belge.sözcükler[0].metin + " " + belge.sözcükler[1].metin,
            SureAdıBaşlığı(sure.bilgi.ad));
  EXPECT_EQ(belge.sözcükler[0].sayfa, 0);
  int beklenen = 1;
  QList<BasılıSözcük> soldanSağa;  // the Arabic lines apart: their marks stand out of line
  for (const BasılıSözcük& s : belge.sözcükler)
    if (!arapça(s.metin)) soldanSağa << s;
  for (const auto& satır : Satırlar(soldanSağa))
    if (beklenen <= sure.ayetler.size() && satır.front().metin == QString::number(beklenen) + ".")
      ++beklenen;
  EXPECT_EQ(beklenen - 1, sure.ayetler.size()) << "verse numbers at line starts, in order";
  // The verses read on across the page breaks, the page numbers aside.
  QStringList sözcükler;
  for (const BasılıSözcük& s : belge.sözcükler)
    if (s.kutu != enAlttaki[s.sayfa].kutu && !arapça(s.metin)) sözcükler << s.metin;
  const QString okunan = Bitişik(sözcükler);
  // (pdftotext reads the Arabic text's letters and marks apart: its lines are checked by place.)
  bool arapçaVar = false;
  for (const OkumaAyeti& ayet : sure.ayetler)
    for (const GösterilenMetin& m : ayet.metinler) {
      arapçaVar = arapçaVar || m.tür == MetinTürü::Arapça;
      if (!TürTanımı(m.tür).sağdanSola) {
        EXPECT_TRUE(okunan.contains(Bitişik(m.metin))) << ayet.no;
      }
    }
  // The Arabic text set from the right margin, within an em of it.  (Its words' boxes are too
  // rough to follow line by line: a letter under a raised mark is boxed at the mark's height,
  // and a word's first letter may be boxed apart.)
  EXPECT_EQ(arapçaVar, !arapçaSözcükler.isEmpty());
  QMap<int, double> sayfaSağı;
  for (const BasılıSözcük& s : arapçaSözcükler)
    sayfaSağı[s.sayfa] = std::max(sayfaSağı.value(s.sayfa), s.kutu.right());
  for (auto sayfa = sayfaSağı.cbegin(); sayfa != sayfaSağı.cend(); ++sayfa)
    EXPECT_NEAR(sayfa.value(), kağıt.width() - Kenar, ArapçaPuntosu(EnBüyükBaskıPuntosu))
        << "page " << sayfa.key() + 1;
  // The body at a reading size, the Arabic text at its own; only the heading and the page
  // numbers differ.
  for (const BasılıParça& p : belge.parçalar) {
    if (p.punto >= EnKüçükBaskıPuntosu - 0.1 && p.punto <= EnBüyükBaskıPuntosu + 0.1) continue;
    if (p.yazıTipi.startsWith(QStringLiteral("Amiri")) &&
        p.punto >= ArapçaPuntosu(EnKüçükBaskıPuntosu) - 0.1 &&
        p.punto <= ArapçaPuntosu(EnBüyükBaskıPuntosu) + 0.1)
      continue;
    const bool başlık = SureAdıBaşlığı(sure.bilgi.ad).contains(p.metin.trimmed());
    const bool numara = QRegularExpression("^\\d+$").match(p.metin.trimmed()).hasMatch();
    EXPECT_TRUE(başlık || numara) << p.metin.toStdString() << " " << p.punto;
  }
  bool amiriQuran = false;
  for (const BasılıYazıTipi& y : belge.yazıTipleri) {
    EXPECT_TRUE(y.gömülü) << y.ad.toStdString();
    amiriQuran = amiriQuran || y.ad.contains(QStringLiteral("AmiriQuran"));
  }
  EXPECT_EQ(amiriQuran, arapçaVar) << "the Arabic text in its own font, carried in the file";
  return static_cast<int>(belge.sayfalar.size());
}

TEST_F(SureBaskısı, PdfOlarakKaydetBütünSureyiKenarlarVeSayfaNumaralarıylaYazar) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  QTemporaryDir klasör;
  QString sorulan;
  const auto eski = OkumaPenceresi::DosyaSorusunuDeğiştir([&](QWidget*, const QString& önerilen) {
    sorulan = önerilen;
    return klasör.filePath("bakara");
  });
  p.PdfMenüsü->trigger();
  OkumaPenceresi::DosyaSorusunuDeğiştir(eski);
  EXPECT_TRUE(sorulan.endsWith("/Bakara Suresi.pdf"));
  const QString pdf = klasör.filePath("bakara.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  const int sayfa = SayfalarıDenetle(
      pdf, p.İçerik(),
      QPrinterInfo::defaultPrinter().isNull()
          ? QSizeF(595.28, 841.89)
          : QPrinterInfo::defaultPrinter().defaultPageSize().size(QPageSize::Point));
  EXPECT_GT(sayfa, 20);
  EXPECT_TRUE(mesajlar_.empty());
}

// The saved file's Arabic is text: a reader copying or searching it gets every verse's letters,
// word by word and in order, beside the translations.
TEST_F(SureBaskısı, PdfOlarakKaydetArapçayıMetinOlarakYazar) {
  OkumaPenceresi& p = Aç();
  QTemporaryDir klasör;
  for (const char* sure : {"Fatiha", "Bakara"}) {
    AnaPenceredeSeç(sure, 1);
    const QString pdf = klasör.filePath(QString(sure) + ".pdf");
    const auto eski =
        OkumaPenceresi::DosyaSorusunuDeğiştir([&](QWidget*, const QString&) { return pdf; });
    p.PdfMenüsü->trigger();
    OkumaPenceresi::DosyaSorusunuDeğiştir(eski);
    ASSERT_TRUE(QFile::exists(pdf)) << sure;
    EXPECT_EQ(ArapçalıAyetSayısı(p.İçerik()), p.İçerik().ayetler.size()) << sure;
    EXPECT_EQ(ArapçasıOkunmayanAyetler(pdf, p.İçerik()), QList<int>{}) << sure;
  }
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(SureBaskısı, OkumaBoyutuKağıttaOnİleOnDörtPuntoArasındaKalır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("İhlas", 1);
  QTemporaryDir klasör;
  struct Durum {
    double okuma, basılı;
  };
  for (const Durum d : {Durum{8, 10}, Durum{11, 11}, Durum{14, 14}}) {
    const QString yol = klasör.filePath(QString("ihlas-%1.pdf").arg(d.okuma));
    ASSERT_TRUE(SureyiPdfeYaz(p.İçerik(), d.okuma, yol));
    const BasılıBelge belge = BasılıBelgeyiOku(yol);
    // Every run but the heading and the page number is body text at the printed size.  (A PDF
    // writer may carry a face in two subsets, one for its Latin letters: the heading can come
    // in runs, each a part of it.)
    int gövde = 0;
    for (const BasılıParça& parça : belge.parçalar) {
      const QString yazı = parça.metin.trimmed();
      if (QStringLiteral("İhlas Suresi").contains(yazı) || yazı == "1") continue;
      // pdftohtml gives whole points: the Arabic size, a half step, is read rounded.
      const bool arapça = parça.yazıTipi.startsWith(QStringLiteral("Amiri"));
      EXPECT_NEAR(parça.punto, arapça ? ArapçaPuntosu(d.basılı) : d.basılı, arapça ? 0.6 : 0.3)
          << yazı.toStdString();
      ++gövde;
    }
    EXPECT_GE(gövde, 8) << d.okuma;
  }
}

TEST_F(SureBaskısı, CtrlPVarsayılanYazıcıdaAynıSayfalarıBasar) {
  if (!kuyrukYok_.isEmpty()) GTEST_SKIP() << kuyrukYok_.toStdString();
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Yasin", 1);
  QString yazıcıAdı;
  const auto eski = OkumaPenceresi::YazdırmaSorusunuDeğiştir([&](QPrinter& yazıcı, QWidget*) {
    yazıcıAdı = yazıcı.printerName();
    return true;
  });
  const QDateTime önce = QDateTime::currentDateTime();
  QTest::keyClick(p.Metin, Qt::Key_P, Qt::ControlModifier);
  OkumaPenceresi::YazdırmaSorusunuDeğiştir(eski);
  EXPECT_EQ(yazıcıAdı, QPrinterInfo::defaultPrinterName()) << "the default printer is chosen";
  QString pdf;
  const QString okunan = PdfiBekle(
      önce, [](const QString& metin) { return metin.trimmed().startsWith("Yasin Suresi"); }, &pdf);
  ASSERT_TRUE(okunan.isEmpty()) << okunan.toStdString();
  QTemporaryDir klasör;
  ASSERT_TRUE(
      BirimiPdfeYaz(p.Birimİçeriği(), &p.Yerler(), p.Punto(), klasör.filePath("yasin.pdf")));
  const QSizeF kağıt = KuyruğunKağıdı;
  EXPECT_EQ(SayfalarıDenetle(pdf, p.İçerik(), kağıt),
            BasılıBelgeyiOku(klasör.filePath("yasin.pdf")).sayfalar.size())
      << "the file holds the printer's pages";
  EXPECT_TRUE(mesajlar_.empty());
}

// A verse opens with its Arabic text when that is shown, else with its number, and closes with
// a translation: a page that opens otherwise, or closes on the Arabic text, has a verse split.
TEST_F(SureBaskısı, AyetSayfaSonundaBölünmez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Al-i İmran", 1);
  QTemporaryDir klasör;
  for (const bool arapçaİle : {true, false}) {
    p.TürüGöster(MetinTürü::Arapça, arapçaİle);
    const QString yol = klasör.filePath(arapçaİle ? "arapcali.pdf" : "cevirili.pdf");
    ASSERT_TRUE(SureyiPdfeYaz(p.İçerik(), p.Punto(), yol));
    const BasılıBelge belge = BasılıBelgeyiOku(yol);
    ASSERT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
    ASSERT_GT(belge.sayfalar.size(), 10);
    for (int sayfa = 1; sayfa < belge.sayfalar.size(); ++sayfa) {
      // The page number stands below the body.
      const double gövdeAltı = belge.sayfalar[sayfa].height() - Kenar - 15;
      QList<BasılıSözcük> gövde;
      for (const BasılıSözcük& s : belge.sözcükler)
        if (s.sayfa == sayfa && s.kutu.top() < gövdeAltı) gövde << s;
      ASSERT_FALSE(gövde.isEmpty()) << "page " << sayfa + 1;
      const auto üstte = std::min_element(
          gövde.begin(), gövde.end(),
          [](const auto& a, const auto& b) { return a.kutu.top() < b.kutu.top(); });
      const auto altta = std::max_element(
          gövde.begin(), gövde.end(),
          [](const auto& a, const auto& b) { return a.kutu.bottom() < b.kutu.bottom(); });
      const bool numarayla = QRegularExpression("^\\d+\\.$").match(üstte->metin).hasMatch();
      EXPECT_TRUE(arapçaİle ? ArapçaMı(üstte->metin) : numarayla)
          << "page " << sayfa + 1 << " opens with " << üstte->metin.toStdString();
      EXPECT_FALSE(ArapçaMı(altta->metin))
          << "page " << sayfa + 1 << " closes with " << altta->metin.toStdString();
    }
  }
}

}  // namespace
