// Finding a phrase in the shown texts with the program's comparison, and what the bar says.

#include <gtest/gtest.h>

#include <QTextDocument>

#include "ana_form_duzenegi.h"
#include "baglanti.h"
#include "kimlik.h"
#include "metin_karsilastirma.h"
#include "okuma_bulma.h"

namespace {

using GösterilenMetinlerdeBulma = AnaFormDüzeneği;

// Occurrences counted from the package texts with the tests' own fold.
int PakettekiSayı(int çeviri, int sure, const QString& ifade) {
  // Counts overlapping occurrences too, since each search resumes one character past the last hit:
  // "aa" in "aaa" counts 2.
  int sayı = 0;
  const QString aranan = TestKatla(ifade);
  for (const QString& metin : PaketMetinleri(çeviri)[sure]) {
    const QString katlı = TestKatla(metin);
    for (int yer = katlı.indexOf(aranan); yer >= 0; yer = katlı.indexOf(aranan, yer + 1)) ++sayı;
  }
  return sayı;
}

TEST_F(GösterilenMetinlerdeBulma, YalnızGösterilenMetinlerdeHarfVeKesmeFarkıGözetmeden) {
  // The connection uses the fixture's copy and the identity stored in it, and is closed at the end
  // with the active identity.
  BağlantıyıAç(kopya_->klasör(), KimlikOku(kopya_->yol(KimlikDosyasıAdı)));
  struct Durum {
    int sure;
    QString ifade;
  };
  // Capitals, the dotted and dotless I, the circumflex and the apostrophe forms.
  for (const Durum& d : {Durum{1, "RAHMAN"}, Durum{2, "kafir"}, Durum{2, "Allah"},
                         Durum{36, "kur´an"}, Durum{112, "ALLAH"}, Durum{2, "ISRAİLOĞULLARI"}}) {
    SCOPED_TRACE(d.ifade.toStdString());
    // Each phrase is searched with both translations shown, then with only the second, so hits
    // must come only from the kinds on show.
    for (const QList<MetinTürü>& türler :
         {QList<MetinTürü>{MetinTürü::Çeviri1, MetinTürü::Çeviri2}, QList{MetinTürü::Çeviri2}}) {
      const OkumaSuresi sure = SureyiOku(d.sure, türler);
      const OkumaBelgesi belge = OkumaBelgesiKur(sure, {"DejaVu Sans", 11, std::nullopt});
      const QList<Eşleşme> bulunan = GösterilenMetinlerdeBul(sure, belge.ayetler, d.ifade);
      // The second package's count is always expected; the first package's count is added only
      // when two kinds are shown.
      int beklenen = PakettekiSayı(2, d.sure, d.ifade);
      if (türler.size() == 2) beklenen += PakettekiSayı(1, d.sure, d.ifade);
      EXPECT_EQ(bulunan.size(), beklenen);
      const QString metin = belge.belge->toPlainText();
      // Hit positions index the document's plain text, so each slice must match the phrase under
      // the program's comparison.
      for (const Eşleşme& e : bulunan)
        EXPECT_TRUE(EşitMi(metin.mid(e.başlangıç, e.uzunluk), d.ifade));
      EXPECT_TRUE(std::is_sorted(bulunan.begin(), bulunan.end(),
                                 [](auto a, auto b) { return a.başlangıç < b.başlangıç; }));
    }
  }
  const OkumaSuresi bakara = SureyiOku(2, {MetinTürü::Çeviri1});
  const OkumaBelgesi belge = OkumaBelgesiKur(bakara, {"DejaVu Sans", 11, std::nullopt});
  EXPECT_TRUE(GösterilenMetinlerdeBul(bakara, belge.ayetler, "Bakara Suresi").isEmpty())
      << "the heading is not searched";
  EXPECT_TRUE(GösterilenMetinlerdeBul(bakara, belge.ayetler, "255.").isEmpty())
      << "nor the verse numbers";
  EXPECT_TRUE(GösterilenMetinlerdeBul(bakara, belge.ayetler, "   ").isEmpty());
  BağlantıyıKapat(EtkinKimlik());
}

TEST(BulmaDurumu, SayıSonuçsuzVeBoşluk) {
  struct Durum {
    QString ifade;
    int şimdiki, toplam;
    QString beklenen;
  };
  // The current index is zero-based: 0 of 17 reads "1 / 17". A total of 0 reads "Bulunamadı", and
  // an empty phrase gives an empty status.
  for (const Durum& d :
       {Durum{"", -1, 0, ""}, Durum{"  ", -1, 0, "Yalnız boşluktan oluşan söz aranmaz"},
        Durum{"ab", -1, 0, "Bulunamadı"}, Durum{"ab", 0, 17, "1 / 17"},
        Durum{"ab", 16, 17, "17 / 17"}})
    EXPECT_EQ(BulmaDurumu(d.ifade, d.şimdiki, d.toplam), d.beklenen) << d.ifade.toStdString();
}

TEST(SonrakiEşleşme, UçlardaBaşaDöner) {
  // Both directions wrap at the ends. Backward with no current hit (-1) starts at the last hit,
  // and with no hits the result is -1.
  EXPECT_EQ(SonrakiEşleşme(0, 3, true), 1);
  EXPECT_EQ(SonrakiEşleşme(2, 3, true), 0);
  EXPECT_EQ(SonrakiEşleşme(0, 3, false), 2);
  EXPECT_EQ(SonrakiEşleşme(-1, 3, false), 2);
  EXPECT_EQ(SonrakiEşleşme(-1, 0, true), -1);
}

}  // namespace
