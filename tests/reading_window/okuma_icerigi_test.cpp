// The sura's content and its document, from the real data and from a damaged small file.

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QFile>
#include <QTextDocument>

#include "ana_form_duzenegi.h"
#include "baglanti.h"
#include "kimlik.h"
#include "kucuk_veri.h"
#include "okuma_belgesi.h"
#include "okuma_bulma.h"
#include "okuma_icerigi.h"

namespace {

using OkumaİçeriğiGerçek = AnaFormDüzeneği;
// The order matters: in the tests below metinler[0] is translation 1 and metinler[1] is
// translation 2.
const QList<MetinTürü> İkisi{MetinTürü::Çeviri1, MetinTürü::Çeviri2};

// SHA-256 of the file's bytes; if opening fails, the test fails but the hash of empty data is
// still returned.
QByteArray Özet(const QString& yol) {
  QFile dosya(yol);
  EXPECT_TRUE(dosya.open(QIODevice::ReadOnly));
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256);
}

// The connection is opened on a copy of the data folder and closed at the end with the active
// identity.
TEST_F(OkumaİçeriğiGerçek, HerSureninHerAyetiİkiÇeviriyleVePaketinMetniyleGelir) {
  BağlantıyıAç(kopya_->klasör(), KimlikOku(kopya_->yol(KimlikDosyasıAdı)));
  for (const int sure : {1, 2, 9, 112, 114}) {
    SCOPED_TRACE(sure);
    const OkumaSuresi içerik = SureyiOku(sure, İkisi);
    const auto& t1 = PaketMetinleri(1)[sure];
    const auto& t2 = PaketMetinleri(2)[sure];
    // A package text map holds one entry more than the verse count, and verse n's text sits under
    // key n.
    ASSERT_EQ(içerik.ayetler.size(), int(t1.size()) - 1);
    EXPECT_EQ(içerik.bilgi.ayetSayısı, içerik.ayetler.size());
    // The real data has every text, so no missing-text entries are expected.
    EXPECT_TRUE(içerik.eksikler.isEmpty());
    for (int i = 0; i < içerik.ayetler.size(); ++i) {
      const OkumaAyeti& ayet = içerik.ayetler[i];
      ASSERT_EQ(ayet.no, i + 1);
      ASSERT_EQ(ayet.metinler.size(), 2);
      EXPECT_EQ(ayet.metinler[0].metin, t1[i + 1]);
      EXPECT_EQ(ayet.metinler[1].metin, t2[i + 1]);
    }
  }
  // With only translation 2 shown, each verse has one text; index 254 is verse 255.
  const OkumaSuresi bakara = SureyiOku(2, {MetinTürü::Çeviri2});
  EXPECT_EQ(bakara.bilgi.ad, "Bakara");
  EXPECT_EQ(bakara.bilgi.iniş, 87);
  EXPECT_EQ(bakara.bilgi.ayetSayısı, 286);
  EXPECT_EQ(bakara.ayetler[254].metinler.size(), 1);
  EXPECT_EQ(bakara.ayetler[254].metinler[0].tür, MetinTürü::Çeviri2);
  EXPECT_EQ(AyetKaynağı(bakara.bilgi, 255), "Bakara 2:255");
  BağlantıyıKapat(EtkinKimlik());
}

TEST_F(OkumaİçeriğiGerçek, BelgeninHaritasıHerMetniBelgedekiYerindeGösterir) {
  BağlantıyıAç(kopya_->klasör(), KimlikOku(kopya_->yol(KimlikDosyasıAdı)));
  const OkumaSuresi bakara = SureyiOku(2, İkisi);
  // A font family and point size, with the optional setting left empty.
  const OkumaBelgesi belge = OkumaBelgesiKur(bakara, {"DejaVu Sans", 11, std::nullopt});
  const QString metin = belge.belge->toPlainText();
  // The heading holds the sura name, three spaces and the Arabic name between Unicode isolate
  // marks, then the sura's order on the next line.
  EXPECT_TRUE(metin.startsWith(u"Bakara Suresi   \u2068البقرة\u2069\nKur'andaki Sırası: 2"))
      << metin.left(60).toStdString();
  EXPECT_TRUE(metin.contains("İniş Sırası: 87"));
  EXPECT_TRUE(metin.contains("Ayet Sayısı: 286"));
  ASSERT_EQ(belge.ayetler.size(), 286);
  for (int i = 0; i < 286; ++i) {
    const AyetAralığı& yer = belge.ayetler[i];
    // Each verse range begins with its number and a dot before the first space.
    EXPECT_EQ(metin.mid(yer.başlangıç).section(' ', 0, 0), QString::number(i + 1) + ".");
    // Each text range cut from the plain text gives back the source text exactly.
    for (int k = 0; k < 2; ++k)
      EXPECT_EQ(metin.mid(yer.metinler[k].başlangıç, yer.metinler[k].uzunluk),
                bakara.ayetler[i].metinler[k].metin);
    // bitiş is exclusive, so bitiş - 1 is the verse's last position.
    EXPECT_EQ(KonumdakiAyet(belge.ayetler, yer.başlangıç), i);
    EXPECT_EQ(KonumdakiAyet(belge.ayetler, yer.bitiş - 1), i);
  }
  // Position 0 lies in the heading.
  EXPECT_EQ(KonumdakiAyet(belge.ayetler, 0), -1) << "the heading is no verse";
  // Verse number to index: 255 gives 254, and a number past the sura's end gives -1.
  EXPECT_EQ(AyetSırası(belge.ayetler, 255), 254);
  EXPECT_EQ(AyetSırası(belge.ayetler, 287), -1);
  BağlantıyıKapat(EtkinKimlik());
}

TEST(OkumaİçeriğiKüçük, EksikÇeviriMetniAtlanırSayılırVeVeriDosyasıDeğişmez) {
  // Verse 2 has no translation 2, verse 3 no translation 1; sura 2 lacks translation 2 whole.
  KüçükVeri veri({{1, 1, "bir", "one"}, {1, 2, "iki", ""}, {1, 3, "", "three"}, {2, 1, "tek", ""}});
  // The hash taken before reading is compared at the end to show that reading leaves the data file
  // unchanged.
  const QByteArray önce = Özet(veri.yol("Zedoz.mde"));
  BağlantıyıAç(veri.klasör(), veri.kimlik());
  const OkumaSuresi sure = SureyiOku(1, İkisi);
  ASSERT_EQ(sure.ayetler.size(), 3);
  // Verse 2 keeps only translation 1, and verse 3 only translation 2 at index 0.
  EXPECT_EQ(sure.ayetler[1].metinler.size(), 1);
  EXPECT_EQ(sure.ayetler[1].metinler[0].metin, "iki");
  EXPECT_EQ(sure.ayetler[2].metinler[0].tür, MetinTürü::Çeviri2);
  // Each kind with a missing verse text gets one entry, here in kind order, and each counts 1 of
  // the sura's 3 verses.
  ASSERT_EQ(sure.eksikler.size(), 2);
  EXPECT_EQ(EksikMetinUyarısı(sure.eksikler[0], 3),
            "Bu surenin 1 ayetinin Lemirat Çevirisi metni veri dosyasında yok.");
  EXPECT_EQ(EksikMetinUyarısı(sure.eksikler[1], 3),
            "Bu surenin 1 ayetinin Diyanet İşleri Başkanlığı Çevirisi metni veri dosyasında yok.");
  const OkumaSuresi ikinci = SureyiOku(2, İkisi);
  ASSERT_EQ(ikinci.eksikler.size(), 1);
  // When every verse lacks the text (1 of 1), the warning drops the verse count and speaks of the
  // whole sura.
  EXPECT_EQ(EksikMetinUyarısı(ikinci.eksikler[0], 1),
            "Bu surenin Diyanet İşleri Başkanlığı Çevirisi metni veri dosyasında yok.");
  const OkumaBelgesi belge = OkumaBelgesiKur(ikinci, {"DejaVu Sans", 11, std::nullopt});
  EXPECT_TRUE(belge.belge->toPlainText().contains("tek"));
  // The document shows the verse's remaining text and also the warning.
  EXPECT_TRUE(belge.belge->toPlainText().contains(EksikMetinUyarısı(ikinci.eksikler[0], 1)))
      << "the window says which text is missing";
  // A sura not in the file yields no verses.
  EXPECT_TRUE(SureyiOku(115, İkisi).ayetler.isEmpty()) << "a sura the file lacks";
  BağlantıyıKapat(EtkinKimlik());
  EXPECT_EQ(Özet(veri.yol("Zedoz.mde")), önce);
}

// The range is a pair of inclusive indexes, and an end past the last verse is clipped (2 to 9
// gives only verse 3); verses are separated by a blank line, with no trailing newline.
TEST(KaynaklıMetin, HerAyetKaynağınınAltındaHerMetinKendiSatırında) {
  OkumaSuresi sure;
  sure.bilgi = {2, "Bakara", 87, 3};
  sure.ayetler = {{1, {{MetinTürü::Çeviri1, "a1"}, {MetinTürü::Çeviri2, "b1"}}},
                  {2, {{MetinTürü::Çeviri2, "b2"}}},
                  {3, {{MetinTürü::Çeviri1, "a3"}, {MetinTürü::Çeviri2, "b3"}}}};
  EXPECT_EQ(KaynaklıMetin(sure, 1, 1), "Bakara 2:2\nb2");
  EXPECT_EQ(KaynaklıMetin(sure, 0, 2),
            "Bakara 2:1\na1\nb1\n\nBakara 2:2\nb2\n\nBakara 2:3\na3\nb3");
  EXPECT_EQ(KaynaklıMetin(sure, 2, 9), "Bakara 2:3\na3\nb3");
}

// The maps are keyed by verse, so verses come out sorted whatever order the literal lists them in.
TEST(OkumaSuresiKur, AyetlerSıralıTürlerinSırasıylaEksiklerSayılı) {
  const QMap<MetinTürü, QMap<int, QString>> metinler{
      {MetinTürü::Çeviri1, {{3, "c"}, {1, "a"}}},
      {MetinTürü::Çeviri2, {{2, "y"}, {1, "x"}, {3, "z"}}}};
  // The shown kinds' order is the kinds' order, whatever order the caller gives.
  const OkumaSuresi sure =
      OkumaSuresiKur({1, "S", 1, 3}, {MetinTürü::Çeviri1, MetinTürü::Çeviri2}, metinler);
  // The info fields are sura number, name, order of revelation and verse count.
  ASSERT_EQ(sure.ayetler.size(), 3);
  EXPECT_EQ(sure.ayetler[0].metinler[0].metin, "a");
  EXPECT_EQ(sure.ayetler[0].metinler[1].metin, "x");
  // Verse 2 has no translation 1, so it keeps one text and the translation 1 entry counts one
  // verse.
  EXPECT_EQ(sure.ayetler[1].metinler.size(), 1);
  ASSERT_EQ(sure.eksikler.size(), 1);
  EXPECT_EQ(sure.eksikler[0].tür, MetinTürü::Çeviri1);
  EXPECT_EQ(sure.eksikler[0].ayetSayısı, 1);
  // With translation 1 not shown, its missing verse is not counted.
  const OkumaSuresi yalnız = OkumaSuresiKur({1, "S", 1, 3}, {MetinTürü::Çeviri2}, metinler);
  EXPECT_TRUE(yalnız.eksikler.isEmpty());
  EXPECT_EQ(yalnız.ayetler[1].metinler[0].metin, "y");
}

}  // namespace
