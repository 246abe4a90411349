// Searches through the engine layer on the real data, each beside a plain in-memory loop.

#include <QList>
#include <QString>

#include "arapca_sorgular.h"
#include "baglanti.h"
#include "bellekteki_metinler.h"
#include "bicimli_arama.h"
#include "sorgular.h"
#include "veri_oturumu.h"
#include "yan_yana.h"

namespace {

// One goal for every search case registered below, so each figure is held to the same bound beside
// its floor.
const ZamanHedefi AramaHedefi = OranHedefi(2);
// Sura 2, passed as a string to the query and as an int to the floor, so both scan the same sura's
// verses.
constexpr int EnUzunSure = 2;

struct İfade {
  const char* ad;
  const char* metin;
};

// As a user types them: the keyword box turns nothing here into anything else.
const İfade İfadeler[] = {
    {"common", "Allah"},
    {"rare", "karınca"},
    {"capitals", "İSRAİLOĞULLARI"},
    {"no_hit", "kuantum fiziği"},
};

// Drains the record set from its current row to Eof, one integer field per row, in the query's
// order; the set is left at its end.
QList<int> alanlar(KayıtKümesi& küme, const QString& alan) {
  QList<int> değerler;
  for (; !küme.Eof(); küme.MoveNext()) değerler << küme.AlanSayı(alan);
  return değerler;
}

// Not inlined, so that a profile shows the figure beside the floor.
[[gnu::noinline]] QList<int> tümSurelerde(int çeviri, const QString& ifade) {
  // The query must give each sura once, in Quran order, because aynıMı compares this list with the
  // floor's distinct suras as they stand.
  auto küme = KuranVeritabanı->OpenRecordset(TümSurelerdeAramaSorgusu(çeviri, ifade));
  return alanlar(*küme, "KurandakiSirasi");
}

[[gnu::noinline]] QList<int> surede(int çeviri, const QString& ifade) {
  auto küme = KuranVeritabanı->OpenRecordset(
      SuredeAramaSorgusu(çeviri, ifade, QString::number(EnUzunSure)));
  // Only AyetNo is read because the sura is fixed; the floor gives verse numbers in verse order to
  // match.
  return alanlar(*küme, "AyetNo");
}

[[gnu::noinline]] QList<int> arapçaTümSurelerde(const QString& ifade) {
  auto küme = KuranVeritabanı->OpenRecordset(ArapçaTümSurelerdeAramaSorgusu(ifade));
  return alanlar(*küme, "KurandakiSirasi");
}

// A figure that finds other verses than the floor measures nothing.
bool aynıMı(benchmark::State& durum, const QList<int>& figür, const QList<int>& taban) {
  // QList equality also checks order and repeats, so the same verses in another order still skip
  // the case.
  if (figür == taban) return true;
  durum.SkipWithError("the search and the floor found different verses");
  return false;
}

void tümSurelerdeÖlç(benchmark::State& durum, int çeviri, const QString& ifade) {
  VeriOturumuAç();
  // Filled before timing, so the one-time read of every verse stays out of the floor's measured
  // loop.
  BellektekiAyetler();
  // Each figure runs once untimed against its floor; a mismatch skips the case before any
  // measuring.
  if (!aynıMı(durum, tümSurelerde(çeviri, ifade), TabanTümSurelerde(çeviri, ifade))) return;
  YanYanaÖlç(
      durum, [&] { benchmark::DoNotOptimize(tümSurelerde(çeviri, ifade)); },
      [&] { benchmark::DoNotOptimize(TabanTümSurelerde(çeviri, ifade)); }, AramaHedefi);
}

void suredeÖlç(benchmark::State& durum, int çeviri, const QString& ifade) {
  VeriOturumuAç();
  BellektekiAyetler();
  if (!aynıMı(durum, surede(çeviri, ifade), TabanSurede(çeviri, ifade, EnUzunSure))) return;
  YanYanaÖlç(
      durum, [&] { benchmark::DoNotOptimize(surede(çeviri, ifade)); },
      [&] { benchmark::DoNotOptimize(TabanSurede(çeviri, ifade, EnUzunSure)); }, AramaHedefi);
}

// Typed as on an Arabic keyboard, without marks: the Quran's spelling is found through the fold.
const İfade Arapçaİfadeler[] = {
    {"common", "الله"}, {"phrase", "رب العالمين"}, {"vocative", "يا أيها الذين آمنوا"},
    {"short", "الا"},   {"no_hit", "حاسوب"},
};

void arapçaTümSurelerdeÖlç(benchmark::State& durum, const QString& ifade) {
  VeriOturumuAç();
  BellektekiAyetler();
  // The Arabic floor walks this list beside the verse list, so it too is loaded before timing.
  BellektekiArapçaMetinler();
  if (!aynıMı(durum, arapçaTümSurelerde(ifade), TabanArapçaTümSurelerde(ifade))) return;
  YanYanaÖlç(
      durum, [&] { benchmark::DoNotOptimize(arapçaTümSurelerde(ifade)); },
      [&] { benchmark::DoNotOptimize(TabanArapçaTümSurelerde(ifade)); }, AramaHedefi);
}

// Word forms: a word typed in any form, and a phrase of two.
const İfade Biçimliİfadeler[] = {
    {"word", "kalp"},
    {"common", "Allah"},
    {"phrase", "büyük azap"},
};

[[gnu::noinline]] QList<int> biçimliTümSurelerde(const BiçimSözlüğü& sözlük, int çeviri,
                                                 const QString& ifade) {
  QList<int> ayetler;
  // The same sura * 1000 + verse code as TabanBiçimli, so the two lists compare directly; e.g. 2:7
  // gives 2007.
  for (const BulunanAyet& a : BiçimliAra(sözlük, çeviri, ifade)) ayetler << a.sure * 1000 + a.ayet;
  return ayetler;
}

void biçimliÖlç(benchmark::State& durum, int çeviri, const QString& ifade) {
  VeriOturumuAç();
  BellektekiAyetler();
  // Read once for every word-form case through the function-local static, and never inside a timed
  // loop.
  static const BiçimSözlüğü sözlük = BiçimSözlüğünüOku();
  if (!aynıMı(durum, biçimliTümSurelerde(sözlük, çeviri, ifade),
              TabanBiçimli(sözlük, çeviri, ifade)))
    return;
  YanYanaÖlç(
      durum, [&] { benchmark::DoNotOptimize(biçimliTümSurelerde(sözlük, çeviri, ifade)); },
      [&] { benchmark::DoNotOptimize(TabanBiçimli(sözlük, çeviri, ifade)); }, AramaHedefi);
}

// Runs during static initialisation, so every case is registered before main runs the benchmarks;
// the bool only carries the call.
const bool kayıtlı = [] {
  // çeviri 0 and 1 appear in the names as translation1 and translation2.
  for (int çeviri = 0; çeviri < 2; ++çeviri) {
    for (const İfade& i : Biçimliİfadeler) {
      const QString ifade = QString::fromUtf8(i.metin);
      // ifade and çeviri are captured by value because the case runs long after this loop's locals
      // are gone.
      YanYanaKaydet(
          ("word_forms_all_suras/translation" + std::to_string(çeviri + 1) + "/" + i.ad).c_str(),
          [=](benchmark::State& d) { biçimliÖlç(d, çeviri, ifade); });
    }
  }
  for (const İfade& i : Arapçaİfadeler) {
    const QString ifade = QString::fromUtf8(i.metin);
    YanYanaKaydet((std::string("search_all_suras/arabic/") + i.ad).c_str(),
                  [=](benchmark::State& d) { arapçaTümSurelerdeÖlç(d, ifade); });
  }
  for (int çeviri = 0; çeviri < 2; ++çeviri) {
    for (const İfade& i : İfadeler) {
      const QString ifade = QString::fromUtf8(i.metin);
      // e.g. çeviri 0 and "rare" give "/translation1/rare", shared by the all-suras and sura-2
      // names.
      const std::string son = "/translation" + std::to_string(çeviri + 1) + "/" + i.ad;
      YanYanaKaydet(("search_all_suras" + son).c_str(),
                    [=](benchmark::State& d) { tümSurelerdeÖlç(d, çeviri, ifade); });
      YanYanaKaydet(("search_sura_2" + son).c_str(),
                    [=](benchmark::State& d) { suredeÖlç(d, çeviri, ifade); });
    }
  }
  return true;
}();

}  // namespace
