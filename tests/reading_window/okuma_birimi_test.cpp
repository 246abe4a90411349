// Reading by cüz and page: the unit's content across suras, its titles and rules, the sajda
// marks, the line that says where the reader is, moving from unit to unit and the go-to box,
// on the real data and the real window.

#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>

#include "acik_tenvin.h"
#include "baglanti.h"
#include "basili_sayfa.h"
#include "besmele.h"
#include "git_kutusu.h"
#include "kimlik.h"
#include "okuma_belgesi.h"
#include "okuma_birimi.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "veri_kopyasi.h"

namespace {

const QList<MetinTürü> İkisi{MetinTürü::Çeviri1, MetinTürü::Çeviri2};

// The real data's units, read once.
const MushafYerleri& Yerler() {
  static const MushafYerleri yerler = [] {
    VeriKopyası kopya;
    BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
    MushafYerleri y = MushafYerleriniOku();
    BağlantıyıKapat(EtkinKimlik());
    return y;
  }();
  return yerler;
}

struct BirimDurumu {
  Birim birim;
  int no;
  AyetYeri ilk;
  AyetYeri son;
  int sureSayısı;
  const char* başlık;
};

void PrintTo(const BirimDurumu& d, std::ostream* os) { *os << d.başlık; }

const BirimDurumu Birimler[] = {
    {Birim::Cüz, 1, {1, 1}, {2, 141}, 2, "Cüz 1 - Okuma"},
    {Birim::Cüz, 15, {17, 1}, {18, 74}, 2, "Cüz 15 - Okuma"},
    {Birim::Cüz, 30, {78, 1}, {114, 6}, 37, "Cüz 30 - Okuma"},
    {Birim::Sayfa, 1, {1, 1}, {1, 7}, 1, "Sayfa 1 - Okuma"},
    {Birim::Sayfa, 2, {2, 1}, {2, 5}, 1, "Sayfa 2 - Okuma"},
    {Birim::Sayfa, 293, {17, 105}, {18, 4}, 2, "Sayfa 293 - Okuma"},
    {Birim::Sayfa, 604, {112, 1}, {114, 6}, 3, "Sayfa 604 - Okuma"},
    {Birim::Sure, 2, {2, 1}, {2, 286}, 1, "Bakara Suresi - Okuma"},
};

class OkumaBirimiİçeriği : public testing::TestWithParam<BirimDurumu> {};

TEST_P(OkumaBirimiİçeriği, FirstAndLastVerseAcrossSurasWithTheirHeadings) {
  const BirimDurumu& d = GetParam();
  Yerler();  // read before the test's own connection: it opens and closes one of its own
  VeriKopyası kopya;
  BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
  const OkunanBirim birim = BirimiOku(d.birim, d.no, Yerler(), İkisi);
  BağlantıyıKapat(EtkinKimlik());
  ASSERT_EQ(birim.sureler.size(), d.sureSayısı);
  EXPECT_EQ(birim.sureler.first().bilgi.no, d.ilk.sure);
  EXPECT_EQ(birim.sureler.first().ayetler.first().no, d.ilk.ayet);
  EXPECT_EQ(birim.sureler.last().bilgi.no, d.son.sure);
  EXPECT_EQ(birim.sureler.last().ayetler.last().no, d.son.ayet);
  EXPECT_EQ(BirimPencereBaşlığı(birim), QString::fromUtf8(d.başlık));
  // A sura continued from the unit before keeps its facts but opens without its heading; one
  // beginning inside the unit has its Arabic name, its facts and, but Fatiha and Tevbe, the
  // Besmele.
  const OkumaBelgesi belge = OkumaBelgesiKur(birim, {"DejaVu Sans", 11, std::nullopt});
  const QString metin = belge.belge->toPlainText();
  for (const OkumaSuresi& sure : birim.sureler) {
    EXPECT_FALSE(sure.bilgi.arapçaAd.isEmpty());
    QString başlık = SureAdıBaşlığı(sure.bilgi.ad) + QStringLiteral("   \u2068") +
                     sure.bilgi.arapçaAd + QStringLiteral("\u2069\n") + SureBilgiSatırı(sure.bilgi);
    for (const GösterilenMetin& m : sure.besmele) başlık += u'\n' + m.metin;
    EXPECT_EQ(metin.contains(başlık + u'\n'), SureBaşlıyor(sure)) << sure.bilgi.ad.toStdString();
    EXPECT_EQ(sure.besmele.size(), BesmeleİleAçılır(sure.bilgi.no) ? İkisi.size() : 0);
    EXPECT_EQ(sure.bilgi.ayetSayısı, Yerler().AyetSayısı(sure.bilgi.no));
  }
  int ayetler = 0;
  for (const OkumaSuresi& sure : birim.sureler) ayetler += sure.ayetler.size();
  EXPECT_EQ(belge.ayetler.size(), ayetler);
  EXPECT_EQ(belge.ayetler.first().sure, d.ilk.sure);
  EXPECT_EQ(belge.ayetler.last().sure, d.son.sure);
}

INSTANTIATE_TEST_SUITE_P(Gerçek, OkumaBirimiİçeriği, testing::ValuesIn(Birimler));

TEST(OkunanBirim, WhereTheReaderIsAndThePrintedHeading) {
  EXPECT_EQ(KonumSatırı("Bakara", {2, 255}, Yerler()), "Bakara 2:255 · Cüz 3 · Sayfa 42");
  EXPECT_EQ(KonumSatırı("Nas", {114, 6}, Yerler()), "Nas 114:6 · Cüz 30 · Sayfa 604");
  EXPECT_EQ(KonumSatırı("Bakara", {2, 255}, MushafYerleri({7, 286}, {}, {}, {})), "Bakara 2:255");
  EXPECT_EQ(BirimBaskıBaşlığı(Birim::Cüz, 3), "3. Cüz");
  EXPECT_EQ(BirimBaskıBaşlığı(Birim::Sayfa, 42), "42. Sayfa");
  EXPECT_EQ(BirimPencereBaşlığı({}), "Okuma");
}

// A kept place takes the window to its unit with its verse to go to the top; a verse the unit
// does not hold gives way to the unit's first, and data without cüz and pages to the verse's
// sura.
TEST(OkunanBirim, KeptPlaceGoesToItsUnitAndVerse) {
  struct Durum {
    OkumaYeri yer;
    bool birimli;
    GitmeHedefi beklenen;
  };
  const Durum durumlar[] = {
      {{Birim::Cüz, 2, 2, 202}, true, {{2, 202}, Birim::Cüz, 2}},
      {{Birim::Sayfa, 604, 113, 1}, true, {{113, 1}, Birim::Sayfa, 604}},
      {{Birim::Sure, 18, 18, 22}, true, {{18, 22}, Birim::Sure, 18}},
      {{Birim::Cüz, 5, 1, 1}, true, {{4, 24}, Birim::Cüz, 5}},
      {{Birim::Sayfa, 293, 2, 5}, true, {{17, 105}, Birim::Sayfa, 293}},
      {{Birim::Cüz, 2, 2, 202}, false, {{2, 202}, Birim::Sure, 2}},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(testing::Message() << int(d.yer.birim) << ' ' << d.yer.no << ' ' << d.yer.sure
                                    << ':' << d.yer.ayet << (d.birimli ? "" : " without units"));
    const GitmeHedefi hedef = GeriGelinecekYer(d.yer, d.birimli ? Yerler() : MushafYerleri());
    EXPECT_EQ(hedef.ayet, d.beklenen.ayet);
    EXPECT_EQ(hedef.birim, d.beklenen.birim);
    EXPECT_EQ(hedef.birimNo, d.beklenen.birimNo);
  }
}

// Rules where a cüz or a page begins inside the text, never before its first verse.
TEST(OkunanBirim, RulesWhereACuzOrAPageBeginsInside) {
  Yerler();  // read before the test's own connection: it opens and closes one of its own
  VeriKopyası kopya;
  BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
  const OkunanBirim bakara = BirimiOku(Birim::Sure, 2, Yerler(), {MetinTürü::Çeviri1});
  const OkunanBirim cüz = BirimiOku(Birim::Cüz, 2, Yerler(), {MetinTürü::Çeviri1});
  BağlantıyıKapat(EtkinKimlik());
  const QList<İçSınır> sınırlar = İçSınırlar(bakara, Yerler());
  ASSERT_EQ(sınırlar.size(), 47) << "pages 3 to 49, cüz 2 and 3 beside pages 22 and 42";
  EXPECT_EQ(sınırlar.first(), (İçSınır{{2, 6}, "Sayfa 3"}));
  EXPECT_TRUE(sınırlar.contains(İçSınır{{2, 142}, "Cüz 2 · Sayfa 22"}));
  EXPECT_TRUE(sınırlar.contains(İçSınır{{2, 253}, "Cüz 3 · Sayfa 42"}));
  for (const İçSınır& s : İçSınırlar(cüz, Yerler()))
    EXPECT_FALSE(s.yazı.startsWith("Cüz")) << "a cüz holds no other cüz's beginning";

  BelgeBiçimi biçim{"DejaVu Sans", 11, std::nullopt};
  biçim.yerler = &Yerler();
  const QString metin = OkumaBelgesiKur(bakara, biçim).belge->toPlainText();
  EXPECT_TRUE(metin.contains("\nCüz 2 · Sayfa 22\n142. "));
  EXPECT_TRUE(metin.contains("\nSayfa 3\n6. "));
  EXPECT_FALSE(metin.contains("Sayfa 2\n")) << "the sura's first page is no rule";
}

// A translation's group stands once inside a cüz as in its sura; the Mushaf view of a page
// keeps each sura's heading and Besmele above its running verses.
TEST(OkunanBirim, GroupsAndTheMushafViewAcrossSuras) {
  Yerler();  // read before the test's own connection: it opens and closes one of its own
  VeriKopyası kopya;
  BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
  const OkunanBirim cüz = BirimiOku(Birim::Cüz, 19, Yerler(), {MetinTürü::Çeviri2});
  const OkunanBirim sayfa = BirimiOku(Birim::Sayfa, 604, Yerler(), {MetinTürü::Arapça});
  BağlantıyıKapat(EtkinKimlik());

  const OkumaBelgesi belge = OkumaBelgesiKur(cüz, {"DejaVu Sans", 11, std::nullopt});
  const QString metin = belge.belge->toPlainText();
  EXPECT_EQ(metin.count("\n124-135. "), 1);
  EXPECT_FALSE(metin.contains("\n124. "));
  const int ilk = AyetSırası(belge.ayetler, 26, 124);
  const int son = AyetSırası(belge.ayetler, 26, 135);
  ASSERT_GE(ilk, 0);
  ASSERT_GE(son, 0);
  EXPECT_EQ(belge.ayetler[ilk].başlangıç, belge.ayetler[son].başlangıç) << "marked as its group";

  BelgeBiçimi biçim{"DejaVu Sans", 11, std::nullopt};
  biçim.mushaf = true;
  const OkumaBelgesi mushaf = OkumaBelgesiKur(sayfa, biçim);
  const QString yazı = mushaf.belge->toPlainText();
  ASSERT_EQ(sayfa.sureler.size(), 3);
  for (const OkumaSuresi& sure : sayfa.sureler) {
    ASSERT_EQ(sure.besmele.size(), 1) << sure.bilgi.ad.toStdString();
    EXPECT_TRUE(yazı.contains(SureAdıBaşlığı(sure.bilgi.ad) + QStringLiteral("   \u2068") +
                              sure.bilgi.arapçaAd + QStringLiteral("\u2069\n") +
                              AçıkTenvinleÇiz(sure.besmele.first().metin) + u'\n'))
        << sure.bilgi.ad.toStdString();
  }
  ASSERT_EQ(mushaf.ayetler.size(), 15);
  EXPECT_EQ(mushaf.ayetler.first().sure, 112);
  EXPECT_EQ(mushaf.ayetler.last().sure, 114);
  // The verses of one sura run on in one paragraph.
  const QTextBlock blok = mushaf.belge->findBlock(mushaf.ayetler[0].başlangıç);
  EXPECT_EQ(mushaf.belge->findBlock(mushaf.ayetler[3].başlangıç), blok);
  EXPECT_NE(mushaf.belge->findBlock(mushaf.ayetler[4].başlangıç), blok);
}

// The sajda verses carry ۩ and "Secde ayeti" beside their number; 22:77 does not.
TEST(OkunanBirim, SajdaMarks) {
  Yerler();  // read before the test's own connection: it opens and closes one of its own
  VeriKopyası kopya;
  BağlantıyıAç(kopya.klasör(), KimlikOku(kopya.yol(KimlikDosyasıAdı)));
  BelgeBiçimi biçim{"DejaVu Sans", 11, std::nullopt};
  biçim.yerler = &Yerler();
  const QString araf = OkumaBelgesiKur(SureyiOku(7, {MetinTürü::Arapça, MetinTürü::Çeviri1}), biçim)
                           .belge->toPlainText();
  const QString hac = OkumaBelgesiKur(SureyiOku(22, İkisi), biçim).belge->toPlainText();
  const QString yalnızArapça =
      OkumaBelgesiKur(SureyiOku(96, {MetinTürü::Arapça}), biçim).belge->toPlainText();
  BağlantıyıKapat(EtkinKimlik());
  EXPECT_TRUE(araf.contains("\n206. ۩ Secde ayeti "));
  EXPECT_EQ(araf.count(SecdeİşaretiMetni), 1);
  EXPECT_TRUE(hac.contains("\n18. ۩ Secde ayeti "));
  EXPECT_FALSE(hac.contains("\n77. ۩"));
  EXPECT_EQ(hac.count(SecdeİşaretiMetni), 1);
  EXPECT_EQ(yalnızArapça.count("۩ Secde ayeti"), 1) << "a verse shown only in Arabic too";
}

using OkumaBirimiPenceresi = OkumaDüzeneği;

TEST_F(OkumaBirimiPenceresi, CuzAndPageUnitsMovingAndTheStatusLine) {
  OkumaPenceresi& p = Aç(QSize(900, 600));
  AnaPenceredeSeç("Bakara", 255);
  EXPECT_EQ(p.windowTitle(), "Bakara Suresi - Okuma");
  EXPECT_EQ(p.KonumÇubuğu->text(), "Bakara 2:255 · Cüz 3 · Sayfa 42");

  p.BirimMenüleri[1]->trigger();
  EXPECT_EQ(p.windowTitle(), "Cüz 3 - Okuma");
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  EXPECT_EQ(p.Belge().ayetler.first().no, 253);
  EXPECT_EQ(p.Belge().ayetler.last().sure, 3);
  EXPECT_EQ(p.Belge().ayetler.last().no, 92);
  EXPECT_EQ(p.KonumÇubuğu->text(), "Bakara 2:255 · Cüz 3 · Sayfa 42");

  // Scrolling changes the line to the verse at the top.
  p.Metin->verticalScrollBar()->setValue(p.Metin->verticalScrollBar()->maximum());
  EXPECT_TRUE(p.KonumÇubuğu->text().startsWith("Al-i İmran 3:"))
      << p.KonumÇubuğu->text().toStdString();
  EXPECT_TRUE(p.KonumÇubuğu->text().contains("· Cüz 3 · Sayfa 6"))
      << p.KonumÇubuğu->text().toStdString();

  // Page Down with the end in view goes to the next cüz, and the main window follows.
  QTest::keyClick(p.Metin, Qt::Key_PageDown);
  EXPECT_EQ(p.windowTitle(), "Cüz 4 - Okuma");
  EXPECT_EQ(p.Sure(), 3);
  EXPECT_EQ(p.Ayet(), 93);
  EXPECT_EQ(form().AyetListesi->currentRow(), 92);
  QTest::keyClick(p.Metin, Qt::Key_Left, Qt::AltModifier);
  EXPECT_EQ(p.windowTitle(), "Cüz 3 - Okuma");
  QTest::keyClick(p.Metin, Qt::Key_Right, Qt::AltModifier);
  EXPECT_EQ(p.windowTitle(), "Cüz 4 - Okuma");
  EXPECT_EQ(p.SonrakiSureMenüsü->text(), "&Sonraki Cüz");

  p.BirimMenüleri[2]->trigger();
  EXPECT_EQ(p.windowTitle(), "Sayfa 62 - Okuma");
  p.BirimMenüleri[0]->trigger();
  EXPECT_EQ(p.windowTitle(), "Al-i İmran Suresi - Okuma");
  EXPECT_EQ(p.SonrakiSureMenüsü->text(), "&Sonraki Sure");
}

TEST_F(OkumaBirimiPenceresi, ChosenUnitIsKeptForTheNextOpening) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Kehf", 1);
  p.BirimMenüleri[2]->trigger();
  p.close();
  OkumaPenceresi& yeni = Aç();
  AnaPenceredeSeç("Kehf", 1);
  EXPECT_EQ(yeni.GösterilenBirim(), Birim::Sayfa);
  EXPECT_TRUE(yeni.BirimMenüleri[2]->isChecked());
  EXPECT_EQ(yeni.windowTitle(), "Sayfa 293 - Okuma");
}

TEST_F(OkumaBirimiPenceresi, GoToBoxMovesBothWindowsOrNamesWhatItDidNotUnderstand) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Fatiha", 1);
  struct Durum {
    const char* yazılan;
    int sure;  // 0: refused, nothing moves
    int ayet;
    const char* başlık;
  };
  const Durum durumlar[] = {
      {"2:255", 2, 255, "Bakara Suresi - Okuma"},
      {"bakara:286", 2, 286, "Bakara Suresi - Okuma"},
      {"Yasin 12", 36, 12, "Yasin Suresi - Okuma"},
      {"cüz 15", 17, 1, "Cüz 15 - Okuma"},
      {"s 293", 17, 105, "Sayfa 293 - Okuma"},
      {"٢:٢٥٥", 2, 255, "Sayfa 42 - Okuma"},
      {"c 30", 78, 1, "Cüz 30 - Okuma"},
      {"sayfa 605", 0, 0, "Sayfa numarası 1 ile 604 arasında olmalı: 605"},
      {"kelime", 0, 0, "\"kelime\" adında bir sure yok."},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.yazılan);
    const int önceSure = p.Sure(), önceAyet = p.Ayet();
    const QString önceBaşlık = p.windowTitle();
    QTest::keyClick(p.Metin, Qt::Key_G, Qt::ControlModifier);
    ASSERT_NE(p.AçıkGitKutusu, nullptr);
    GitKutusu* kutu = p.AçıkGitKutusu;
    kutu->Kutu->insert(QString::fromUtf8(d.yazılan));
    QTest::keyClick(kutu->Kutu, Qt::Key_Return);
    if (d.sure == 0) {
      EXPECT_EQ(p.AçıkGitKutusu, kutu) << "the box stays open";
      EXPECT_TRUE(kutu->Mesaj->isVisibleTo(kutu));
      EXPECT_TRUE(kutu->Mesaj->text().startsWith(QString::fromUtf8(d.başlık)))
          << kutu->Mesaj->text().toStdString();
      EXPECT_EQ(p.Sure(), önceSure);
      EXPECT_EQ(p.Ayet(), önceAyet);
      EXPECT_EQ(p.windowTitle(), önceBaşlık);
      kutu->reject();
      QTRY_COMPARE(p.AçıkGitKutusu, nullptr);
      continue;
    }
    EXPECT_EQ(p.AçıkGitKutusu, nullptr);
    EXPECT_EQ(p.Sure(), d.sure);
    EXPECT_EQ(p.Ayet(), d.ayet);
    EXPECT_EQ(p.windowTitle(), QString::fromUtf8(d.başlık));
    EXPECT_EQ(form().AyetListesi->currentRow(), d.ayet - 1);
    const int sıra = AyetSırası(p.Belge().ayetler, d.sure, d.ayet);
    ASSERT_GE(sıra, 0);
  }
}

// A day's mukabele on paper: the whole cüz under its own heading, the sura headings inside it,
// the sajdas marked, each page numbered at its foot.
TEST_F(OkumaBirimiPenceresi, PrintedCuzReadWithPoppler) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç("Nebe", 1);
  p.BirimMenüleri[1]->trigger();
  ASSERT_EQ(p.windowTitle(), "Cüz 30 - Okuma");
  QTemporaryDir klasör;
  QString sorulan;
  const auto eski = OkumaPenceresi::DosyaSorusunuDeğiştir([&](QWidget*, const QString& önerilen) {
    sorulan = önerilen;
    return klasör.filePath("cuz30.pdf");
  });
  p.PdfMenüsü->trigger();
  OkumaPenceresi::DosyaSorusunuDeğiştir(eski);
  EXPECT_TRUE(sorulan.endsWith("/30. Cüz.pdf")) << sorulan.toStdString();
  const BasılıBelge belge = BasılıBelgeyiOku(klasör.filePath("cuz30.pdf"));
  ASSERT_TRUE(belge.hata.isEmpty()) << belge.hata.toStdString();
  ASSERT_GT(belge.sayfalar.size(), 10);
  ASSERT_GE(belge.sözcükler.size(), 2);
  EXPECT_EQ(belge.sözcükler[0].metin + " " + belge.sözcükler[1].metin, "30. Cüz");
  EXPECT_EQ(belge.sözcükler[0].sayfa, 0);
  // The heading stands centred at the top of the first page.
  const double orta = belge.sayfalar[0].width() / 2;
  EXPECT_NEAR((belge.sözcükler[0].kutu.left() + belge.sözcükler[1].kutu.right()) / 2, orta, 2);
  QStringList metin;
  for (const BasılıSözcük& s : belge.sözcükler) metin << s.metin;
  const QString hepsi = metin.join(u' ');
  for (const char* sure :
       {"Nebe Suresi", "Naziat Suresi", "İnşikak Suresi", "Alak Suresi", "Nas Suresi"})
    EXPECT_TRUE(hepsi.contains(QString::fromUtf8(sure))) << sure;
  EXPECT_EQ(hepsi.count("Secde ayeti"), 2) << "84:21 and 96:19";
  // The lowest word of each page is its number.
  for (int sayfa = 0; sayfa < belge.sayfalar.size(); ++sayfa) {
    const BasılıSözcük* en = nullptr;
    for (const BasılıSözcük& s : belge.sözcükler)
      if (s.sayfa == sayfa && (!en || s.kutu.bottom() > en->kutu.bottom())) en = &s;
    ASSERT_NE(en, nullptr);
    EXPECT_EQ(en->metin, QString::number(sayfa + 1));
  }
  EXPECT_TRUE(mesajlar_.empty());
}

}  // namespace
