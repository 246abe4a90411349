// The reading window's document built in pieces: the first screen without the rest of the
// unit, the rest on the idle loop, and at once wherever a verse not yet built is needed.  Built
// to its end, it is the document built whole.

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFileInfo>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>

#include "ayet_isaretleri.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "okuma_gruplari.h"
#include "okuyucu_denetcisi.h"
#include "okuyucu_sorulari.h"
#include "ortak_depo.h"

namespace {

using OkumaParçalıBelge = OkumaDüzeneği;

// The verse map as text, for comparing two builds.
QString Harita(const OkumaBelgesi& belge) {
  // Each verse gives one line, "sure:no start-end", followed by each of its text ranges as " [kind
  // start+length]". The Arabic highlights follow on lines of their own, so a verse or range that
  // moved by a single character changes the string.
  QString harita;
  for (const AyetAralığı& a : belge.ayetler) {
    harita += QStringLiteral("%1:%2 %3-%4").arg(a.sure).arg(a.no).arg(a.başlangıç).arg(a.bitiş);
    for (const MetinAralığı& m : a.metinler)
      harita += QStringLiteral(" [%1 %2+%3]").arg(int(m.tür)).arg(m.başlangıç).arg(m.uzunluk);
    harita += u'\n';
  }
  for (const Eşleşme& e : belge.arapçaVurgular)
    harita += QStringLiteral("vurgu %1+%2\n").arg(e.başlangıç).arg(e.uzunluk);
  return harita;
}

// The first line where two documents' HTML differ (none when they are the same).
std::string İlkFark(const QTextDocument& a, const QTextDocument& b) {
  // The loop runs to the longer of the two line counts, and QStringList::value gives an empty
  // string past the end, so extra trailing lines in either document count as a difference.
  const QStringList x = a.toHtml().split(u'\n'), y = b.toHtml().split(u'\n');
  for (qsizetype i = 0; i < std::max(x.size(), y.size()); ++i)
    if (x.value(i) != y.value(i))
      return QStringLiteral("line %1:\n%2\n%3").arg(i).arg(x.value(i), y.value(i)).toStdString();
  // An empty result means no line differs. The tests compare against "" so that a failure prints
  // the line number and both lines.
  return {};
}

// Each case is built once whole and then, with the same unit and format, in pieces of 1, 3 and 8
// verses. At its end every piecewise build must give the same HTML and the same verse map as the
// whole build.
TEST_F(OkumaParçalıBelge, ParçaParçaKurulanBelgeBütünKurulanınAynısı) {
  Aç();  // the data, logged on
  const MushafYerleri yerler = MushafYerleriniOku();
  const QList<MetinTürü> hepsi{MetinTürü::Arapça, MetinTürü::Çeviri1, MetinTürü::Çeviri2};
  // This is the cüz that holds 32:15, looked up in the Mushaf places; it must be positive, a found
  // unit, before it is built.
  const int secdeCüzü = yerler.BirimNo(Birim::Cüz, {32, 15});
  ASSERT_GT(secdeCüzü, 0);
  // Each case carries a name for failure messages, the unit to build and an optional search
  // highlight that goes into the format.
  const struct {
    const char* ad;
    OkunanBirim birim;
    std::optional<AramaVurgusu> vurgu;
  } durumlar[] = {
      {"Bakara, an Arabic hit",
       {Birim::Sure, 2, {SureyiGruplarıylaOku(2, hepsi)}},
       ÇeviriVurgusu(0, QString::fromUtf8("ٱللَّهِ"))},
      {"Şuara, its groups and a translation's hit",
       {Birim::Sure, 26, {SureyiGruplarıylaOku(26, hepsi)}},
       ÇeviriVurgusu(1, "Rabbin")},
      {"cüz 3, a sura heading and page rules inside", BirimiOku(Birim::Cüz, 3, yerler, hepsi),
       std::nullopt},
      {"the cüz with the sajda of Secde", BirimiOku(Birim::Cüz, secdeCüzü, yerler, hepsi),
       std::nullopt},
  };
  for (const auto& d : durumlar) {
    // Translation names, the places and the unit heading are all on. The whole build and the
    // piecewise builds share this one format, so only the way of building differs.
    BelgeBiçimi biçim{"DejaVu Sans", 12, d.vurgu};
    biçim.çeviriAdları = true;
    biçim.yerler = &yerler;
    biçim.birimBaşlığı = true;
    const OkumaBelgesi bütün = OkumaBelgesiKur(d.birim, biçim);
    // More than 20 verses makes sure that even pieces of 8 need several calls.
    ASSERT_GT(bütün.ayetler.size(), 20) << d.ad;
    for (const int parça : {1, 3, 8}) {
      // A fresh builder is used for each piece size; Başlat gives the document with its first part
      // but no verses in the map yet.
      OkumaBelgesiKurucusu kurucu(d.birim, biçim);
      OkumaBelgesi belge = kurucu.Başlat();
      EXPECT_TRUE(belge.ayetler.isEmpty()) << d.ad;
      int parçalar = 0;
      while (!kurucu.Bitti()) {
        const qsizetype önce = belge.ayetler.size();
        kurucu.Ekle(belge, parça);
        ++parçalar;
        // Each call adds at least `parça` verses, or all that remain if fewer. For Bakara's 286
        // verses in pieces of 8, the call after 280 must add at least 6.
        EXPECT_GE(belge.ayetler.size() - önce,
                  std::min<qsizetype>(parça, bütün.ayetler.size() - önce))
            << d.ad << " piece " << parçalar;
        // Every verse built has its place, a grouped one that of the verse carrying its group.
        for (const AyetAralığı& a : belge.ayetler) {
          // After every step each built verse must lie inside the document: a start not below 0
          // and an end not past characterCount.
          EXPECT_GE(a.başlangıç, 0) << d.ad << " " << a.sure << ":" << a.no;
          EXPECT_LE(a.bitiş, belge.belge->characterCount()) << d.ad << " " << a.no;
        }
      }
      // The step count must exceed total / (parça + 12), so a builder that added far more than
      // asked at once fails. For example, 286 verses in pieces of 1 need more than 286 / 13 = 22
      // calls.
      EXPECT_GT(parçalar, bütün.ayetler.size() / (parça + 12)) << d.ad << ", in pieces";
      EXPECT_EQ(İlkFark(*belge.belge, *bütün.belge), "") << d.ad << ", pieces of " << parça;
      EXPECT_EQ(Harita(belge), Harita(bütün)) << d.ad << ", pieces of " << parça;
    }
  }
}

// The window's biçim, as it builds its document.
BelgeBiçimi PencereninBiçimi(const OkumaPenceresi& p) {
  // Font family, size, Arabic ratio, colours and places are read from the window and no highlight
  // is set, so a whole build made from this format can be compared with the window's own.
  BelgeBiçimi biçim{p.Belge().belge->defaultFont().family(), p.Punto(), std::nullopt};
  biçim.arapçaOranı = p.ArapçaOranı();
  biçim.renkler = p.Renkler();
  biçim.çeviriAdları = true;
  biçim.yerler = &p.Yerler();
  return biçim;
}

// The first screen comes without the rest of the unit; the rest arrives on the idle loop, into the
// same document, without moving the view.
TEST_F(OkumaParçalıBelge, İlkEkrandanSonraGerisiBoştaKurulurBütünBelgeninAynısı) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 1);
  const QTextDocument* belge = p.Belge().belge.get();
  EXPECT_FALSE(p.BelgeTamam()) << "the first screen waits for no more than it shows";
  // Bakara has 286 verses; right after it is chosen the window holds fewer than 100 of them.
  EXPECT_LT(p.Belge().ayetler.size(), 100);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(&p));
  // The scroll value is taken once the window is shown, so that it can be checked again after the
  // idle building.
  const int değer = p.Metin->verticalScrollBar()->value();
  ASSERT_TRUE(BelgeninTamamınıBekle(p)) << "the rest is built while the window is idle";
  // The same QTextDocument pointer shows that pieces were appended rather than a new document
  // made.
  EXPECT_EQ(p.Belge().belge.get(), belge) << "built on, not again";
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), değer) << "the rest moves nothing";
  const OkumaBelgesi bütün = OkumaBelgesiKur(p.Birimİçeriği(), PencereninBiçimi(p));
  ASSERT_EQ(bütün.ayetler.size(), 286);
  // (The column's margins are the view's.)
  bütün.belge->rootFrame()->setFrameFormat(p.Belge().belge->rootFrame()->frameFormat());
  EXPECT_EQ(İlkFark(*p.Belge().belge, *bütün.belge), "");
  EXPECT_EQ(Harita(p.Belge()), Harita(bütün));
}

// Choosing verse 286 while the document is half built must build the rest at once, mark the last
// verse in view and leave the scroll bar at its end.
TEST_F(OkumaParçalıBelge, AçılırAçılmazSonAyeteVeSonaGidilir) {
  OkumaPenceresi& p = Aç(QSize(900, 600));
  AnaPenceredeSeç("Bakara", 1);
  ASSERT_FALSE(p.BelgeTamam());
  AnaPenceredeSeç("Bakara", 286);
  EXPECT_EQ(p.Ayet(), 286);
  EXPECT_TRUE(p.BelgeTamam());
  const QScrollBar& çubuk = *p.Metin->verticalScrollBar();
  const QRectF bant = p.Metin->İşaretAlanı();
  ASSERT_FALSE(bant.isEmpty());
  // The marked band of the current verse must lie within the viewport: its top at or below the
  // scroll value, its bottom no more than one pixel past the visible height.
  EXPECT_GE(bant.top(), çubuk.value()) << "the last verse marked, in view";
  EXPECT_LE(bant.bottom(), çubuk.value() + p.Metin->viewport()->height() + 1);
  EXPECT_EQ(çubuk.value(), çubuk.maximum()) << "it stands at the end";
  const AyetAralığı& son = p.Belge().ayetler.last();
  EXPECT_EQ(son.no, 286);
  // The last verse's text from package 2 must be in the document.
  EXPECT_TRUE(p.Belge().belge->toPlainText().contains(PaketMetinleri(2)[2][286]));
}

TEST_F(OkumaParçalıBelge, YarımBelgedeSayfaAşağıBirimiGeçmezTümünüSeçSonunuAlır) {
  OkumaPenceresi& p = Aç(QSize(900, 600));
  AnaPenceredeSeç("Bakara", 1);
  ASSERT_FALSE(p.BelgeTamam());
  // The end of what is built so far is not the sura's end.
  QScrollBar& çubuk = *p.Metin->verticalScrollBar();
  // At the scroll maximum of a partial document, PageDown must build the rest of the sura instead
  // of moving on to the next unit. The title and sura stay Bakara, the document becomes complete,
  // and the bar ends up below its new maximum.
  çubuk.setValue(çubuk.maximum());
  p.Metin->setFocus();
  QTest::keyClick(p.Metin, Qt::Key_PageDown);
  EXPECT_EQ(p.windowTitle(), "Bakara Suresi - Okuma");
  EXPECT_EQ(p.Sure(), 2);
  EXPECT_TRUE(p.BelgeTamam());
  EXPECT_LT(çubuk.value(), çubuk.maximum()) << "a page further down the sura";

  AnaPenceredeSeç("Al-i İmran", 1);
  ASSERT_FALSE(p.BelgeTamam());
  // Select all on a partial Al-i İmran document must take in the unbuilt verses. The copy then
  // runs from the first verse's package 1 text to the end of verse 200's package 2 text.
  p.TümünüSeçMenüsü->trigger();
  p.Metin->copy();
  const QString kopya = QApplication::clipboard()->text();
  EXPECT_TRUE(kopya.contains(PaketMetinleri(1)[3][1])) << "from the first verse";
  EXPECT_TRUE(kopya.endsWith(PaketMetinleri(2)[3][200])) << "to the last";
}

// With the reader's store in a folder of its own, and the note dialog answered.
class OkumaParçalıBelgeNotlu : public OkumaDüzeneği {
 protected:
  // The shared store is pointed at a file in this test's own temporary folder. The text question
  // always answers "Not", so a note can be added without a dialog; the previous answerer is kept.
  void SetUp() override {
    OkumaDüzeneği::SetUp();
    const QString yol = ev_.filePath(QStringLiteral("okuyucu.sqlite"));
    OrtakDepoYolunuDeğiştir(yol);
    eskiMetin_ = MetinYanıtınıDeğiştir(
        [](QWidget*, const MetinSorusu&) { return std::optional<QString>(QStringLiteral("Not")); });
  }
  // The base fixture is torn down first, then the previous answerer and the default store path are
  // put back.
  void TearDown() override {
    OkumaDüzeneği::TearDown();
    MetinYanıtınıDeğiştir(eskiMetin_);
    OrtakDepoYolunuDeğiştir({});
  }

  QTemporaryDir ev_;
  MetinYanıtı eskiMetin_;
};

// The room under the verse's last paragraph that an opened note is drawn in.
double NotunYeri(const OkumaPenceresi& p, int ayet) {
  // The result is -1 while the verse is not in the document yet. Otherwise it is the bottom margin
  // of the block holding bitiş - 1, the verse's last character; that margin is 0 when no note is
  // open.
  const int sıra = AyetSırası(p.Belge().ayetler, ayet);
  if (sıra < 0) return -1;
  return p.Belge().belge->findBlock(p.Belge().ayetler[sıra].bitiş - 1).blockFormat().bottomMargin();
}

TEST_F(OkumaParçalıBelgeNotlu, SonradanKurulanAyetinAçıkNotuYeriniBulur) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Bakara", 250);
  // Ctrl+Shift+N stores the note "Not" for verse 250, and NotuAçKapat then opens it under the
  // verse.
  QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  p.Okuyucu->NotuAçKapat();
  ASSERT_TRUE(p.Okuyucu->İşaretler->AçıkNotlar().contains({2, 250}));
  const double yer = NotunYeri(p, 250);
  EXPECT_GT(yer, p.Metin->fontMetrics().height());
  // Built again at the top (a zoom step): verse 250 comes later, on the idle loop.
  AnaPenceredeSeç("Bakara", 1);
  p.Yakınlaştır(1);
  ASSERT_FALSE(p.BelgeTamam());
  // A negative room means verse 250 has not been built since the zoom rebuilt the document from
  // the top.
  EXPECT_LT(NotunYeri(p, 250), 0) << "not built yet";
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  // Once built, the open note's room is taken again at the larger font, so it exceeds the first
  // value; the verse before has none.
  EXPECT_GT(NotunYeri(p, 250), yer) << "its room, at the larger size";
  EXPECT_EQ(NotunYeri(p, 249), 0);
}

}  // namespace
