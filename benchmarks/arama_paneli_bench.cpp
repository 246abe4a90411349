// The reading window's search panel: the results of one keystroke over all suras and all three
// texts, beside the plain in-memory scans of the same texts; the goal is a time.

#include <QCheckBox>
#include <QLineEdit>

#include "arama_paneli.h"
#include "bellekteki_metinler.h"
#include "kelime_bicimleri.h"
#include "veri_oturumu.h"
#include "yan_yana.h"

namespace {

const ZamanHedefi TuşHedefi = SüreHedefi(30);

struct İfade {
  const char* ad;
  const char* metin;
};

const İfade İfadeler[] = {
    {"word_forms", "kalp"},      {"common", "allah"},
    {"two_words", "büyük azap"}, {"arabic_vocative", "يا أيها الذين آمنوا"},
    {"arabic_short", "الا"},
};

void tuşÖlç(benchmark::State& durum, const QString& ifade) {
  VeriOturumuAç();
  BellektekiAyetler();
  BellektekiArapçaMetinler();
  static const auto metinler = std::make_shared<const TümMetinler>(TümMetinler::KurandanOku());
  static const BiçimSözlüğü sözlük = BiçimSözlüğünüOku();
  AramaPaneli panel([] { return metinler; });
  for (QCheckBox* kutu : panel.MetinKutuları) kutu->setChecked(true);
  panel.BiçimlerKutusu->setChecked(true);
  const bool arapça = İfadeTürünüBul(ifade) == İfadeTürü::Arapça;
  YanYanaÖlç(
      durum,
      [&] {
        panel.AramaKutusu->setText(ifade);  // the key typed last
        panel.Ara();
        benchmark::DoNotOptimize(panel.Bulgular().size());
      },
      [&] {
        if (arapça) {
          benchmark::DoNotOptimize(TabanArapçaTümSurelerde(ifade));
        } else {
          benchmark::DoNotOptimize(TabanBiçimli(sözlük, 0, ifade));
          benchmark::DoNotOptimize(TabanBiçimli(sözlük, 1, ifade));
        }
      },
      TuşHedefi, [&] { panel.AramaKutusu->clear(); });
}

const bool kayıtlı = [] {
  for (const İfade& i : İfadeler) {
    const QString ifade = QString::fromUtf8(i.metin);
    YanYanaKaydet((std::string("search_panel_keystroke/") + i.ad).c_str(),
                  [=](benchmark::State& d) { tuşÖlç(d, ifade); });
  }
  return true;
}();

}  // namespace
