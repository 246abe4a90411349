// The result window against the independent count: every verse whose text holds the phrase is
// listed, in reading order, and every listed verse shows the phrase highlighted.

#include <QLabel>
#include <QListWidget>
#include <algorithm>

#include "bagimsiz_sayim.h"
#include "bicim_okuma.h"
#include "bul_sonucu_formu.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

struct AramaDurumu {
  const char* ad;  // ASCII: test names allow no other letters
  int çeviri;      // 1 or 2
  QString ifade;
};

void PrintTo(const AramaDurumu& d, std::ostream* os) { *os << d.ad; }

class PencereBağımsızSayımla : public Oturum, public ::testing::WithParamInterface<AramaDurumu> {};

TEST_P(PencereBağımsızSayımla, AynıAyetlerHepsiVurgulu) {
  const AramaDurumu& d = GetParam();
  QLineEdit anahtar(d.ifade);
  const QStringList beklenen = BağımsızSayım(d.çeviri, d.ifade);
  ASSERT_FALSE(beklenen.isEmpty()) << "a phrase with hits";
  auto pencere = PencereyiAç(anahtar, d.çeviri == 1);
  EXPECT_TRUE(pencere->windowTitle().endsWith(QStringLiteral(" ifadesinin geçtiği %1 sure bulundu!")
                                                  .arg(BağımsızSureler(d.çeviri, d.ifade).size())));

  const Gezinti gezinti = PencereyiGez(*pencere);
  EXPECT_EQ(gezinti.bulgular, beklenen);
  EXPECT_TRUE(gezinti.vurgusuzAyetler.isEmpty())
      << gezinti.vurgusuzAyetler.join(u' ').toStdString();
}

INSTANTIATE_TEST_SUITE_P(
    Ifadeler, PencereBağımsızSayımla,
    ::testing::Values(AramaDurumu{"BuyukHarfler", 2, QStringLiteral("İBRAHİM")},
                      AramaDurumu{"NoktasizIlar", 1, QStringLiteral("IŞIK")},
                      AramaDurumu{"KucukS", 1, QStringLiteral("şeytan")},
                      AramaDurumu{"KesmeIsareti", 1, QStringLiteral("allah´ın ")},
                      AramaDurumu{"OrtusenNoktalar", 1, QStringLiteral("..")},
                      AramaDurumu{"OrtusenHeceler", 2, QStringLiteral("NAN")},
                      // Translation 1 writes kâfir, Kur’ân: typed with or without the circumflex.
                      AramaDurumu{"SapkasizYazilan", 1, QStringLiteral("kafir")},
                      AramaDurumu{"SapkaliYazilan", 1, QStringLiteral("HAKÎM")},
                      AramaDurumu{"SapkaliKesmeli", 1, QStringLiteral("kur´an")},
                      AramaDurumu{"SapkaliIkinciCeviri", 2, QStringLiteral("İlâh")}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

using SapkalıVurgu = Oturum;

// Typed without the circumflex, the hit is marked where the reader sees "Rahîm'dir": the same
// characters, no more and no fewer.
TEST_F(SapkalıVurgu, DüzYazılanİfadeMetindekiYerindeİşaretlenir) {
  QLineEdit anahtar(QStringLiteral("RAHİM´DİR"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  ASSERT_EQ(d.KurandakiSırasıEtiketi->text() + u'|' + d.AyetListesi->currentItem()->text(),
            QStringLiteral("1|3"));
  const QString metin = d.AyetMetniKutusu->Text();
  const QString görünen = QStringLiteral("Rahîm'dir");
  const int baş = static_cast<int>(metin.indexOf(görünen));
  ASSERT_GE(baş, 0) << metin.toStdString();
  QList<int> beklenen;
  for (int i = baş; i < baş + görünen.size(); ++i) beklenen << i;
  EXPECT_EQ(KırmızıKalınYerler(*d.AyetMetniKutusu), beklenen);
  EXPECT_EQ(KırmızıParçalar(*d.AyetMetniKutusu), QStringList{görünen});
  EXPECT_TRUE(GerisiDüzMü(*d.AyetMetniKutusu));
}

using OrtüşenVurgu = Oturum;

// Two dots in three: both overlapping occurrences are marked, so all three dots turn red.
TEST_F(OrtüşenVurgu, ÜçNoktanınHepsiKırmızı) {
  QLineEdit anahtar(QStringLiteral(".."));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  int üçNokta = 0;
  for (int s = 0; s < d.SureListesi->count(); ++s) {
    d.SureListesi->setCurrentRow(s);
    for (int a = 0; a < d.AyetListesi->count(); ++a) {
      d.AyetListesi->setCurrentRow(a);
      const QString metin = d.AyetMetniKutusu->Text();
      QList<int> beklenen;
      for (int i = 0; i + 1 < metin.size(); ++i)
        if (metin[i] == u'.' && metin[i + 1] == u'.') beklenen << i << i + 1;
      std::sort(beklenen.begin(), beklenen.end());
      beklenen.erase(std::unique(beklenen.begin(), beklenen.end()), beklenen.end());
      EXPECT_EQ(KırmızıKalınYerler(*d.AyetMetniKutusu), beklenen) << metin.toStdString();
      üçNokta += KırmızıParçalar(*d.AyetMetniKutusu).count(QStringLiteral("..."));
    }
  }
  EXPECT_GT(üçNokta, 0) << "some verse has three dots in a row";
}

}  // namespace
