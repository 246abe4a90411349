/*
 * Loads the verse texts and the Arabic texts once into function-local statics, then answers each
 * search by a linear scan, folding the query and every text on each call. The Arabic list is
 * indexed in step with the verse list, so both queries must return rows in the same order. Sura
 * results skip only a repeat of the last sura, which yields distinct suras because rows arrive
 * sorted by sura.
 */
#include "bellekteki_metinler.h"

#include <QSet>
#include <algorithm>

#include "arapca_katlama.h"
#include "baglanti.h"
#include "kelime_bicimleri.h"
#include "metin_karsilastirma.h"

const std::vector<BellekAyeti>& BellektekiAyetler() {
  static const std::vector<BellekAyeti> ayetler = [] {
    std::vector<BellekAyeti> a;
    auto küme = KuranVeritabanı->OpenRecordset(
        "SELECT * FROM [AyetMetinleriTablosu] ORDER BY [KurandakiSirasi], [AyetNo]");
    for (; !küme->Eof(); küme->MoveNext())
      a.push_back({küme->AlanSayı("KurandakiSirasi"),
                   küme->AlanSayı("AyetNo"),
                   {küme->Alan("AyetMetni-1"), küme->Alan("AyetMetni-2")}});
    return a;
  }();
  return ayetler;
}

QList<int> TabanTümSurelerde(int çeviri, const QString& ifade) {
  const QString aranan = Katla(ifade);
  QList<int> sureler;
  for (const BellekAyeti& a : BellektekiAyetler())
    if (Katla(a.metin[çeviri]).contains(aranan) && (sureler.isEmpty() || sureler.back() != a.sure))
      sureler << a.sure;
  return sureler;
}

QList<int> TabanSurede(int çeviri, const QString& ifade, int sure) {
  const auto& ayetler = BellektekiAyetler();
  // The vector is sorted by sura, so partition_point finds the sura's first verse in log time; a
  // missing sura gives an empty list.
  const auto baş = std::partition_point(ayetler.begin(), ayetler.end(),
                                        [sure](const BellekAyeti& a) { return a.sure < sure; });
  const QString aranan = Katla(ifade);
  QList<int> bulunan;
  for (auto a = baş; a != ayetler.end() && a->sure == sure; ++a)
    if (Katla(a->metin[çeviri]).contains(aranan)) bulunan << a->ayet;
  return bulunan;
}

const std::vector<QString>& BellektekiArapçaMetinler() {
  static const std::vector<QString> metinler = [] {
    std::vector<QString> m;
    auto küme = KuranVeritabanı->OpenRecordset(
        "SELECT * FROM [ArapcaMetinTablosu] ORDER BY [KurandakiSirasi], [AyetNo]");
    for (; !küme->Eof(); küme->MoveNext()) m.push_back(küme->Alan("ArapcaMetin"));
    return m;
  }();
  return metinler;
}

QList<int> TabanArapçaTümSurelerde(const QString& ifade) {
  const ArapçaDesen aranan = ArapçaİfadeyiKatla(ifade);
  const auto& ayetler = BellektekiAyetler();
  const auto& metinler = BellektekiArapçaMetinler();
  QList<int> sureler;
  std::vector<ArapçaBirim> birimler;
  for (std::size_t i = 0; i < metinler.size(); ++i) {
    // Holds only while both tables yield the same rows in the same order.
    const int sure = ayetler[i].sure;
    // One buffer serves every verse.
    ArapçaMetniKatla(metinler[i], birimler);
    if (ArapçaİçeriyorMu(birimler, aranan) && (sureler.isEmpty() || sureler.back() != sure))
      sureler << sure;
  }
  return sureler;
}

QList<int> TabanBiçimli(const BiçimSözlüğü& sözlük, int çeviri, const QString& ifade) {
  const QString aranan = Katla(ifade);
  QList<QSet<QString>> kelimeler;
  for (const KelimeYeri& k : Kelimeler(aranan)) {
    const QStringList biçimler = sözlük.AynıKöktenBiçimler(aranan.mid(k.baş, k.son - k.baş));
    kelimeler.append(QSet<QString>(biçimler.begin(), biçimler.end()));
  }
  QList<int> bulunan;
  for (const BellekAyeti& a : BellektekiAyetler()) {
    const QString metin = Katla(a.metin[çeviri]);
    bool var = metin.contains(aranan);
    const QList<KelimeYeri> yerler = Kelimeler(metin);
    // Tries each start word where all phrase words fit; two words in a five-word text test w = 0
    // to 3.
    for (qsizetype w = 0; !var && !kelimeler.isEmpty() && w + kelimeler.size() <= yerler.size();
         ++w) {
      var = true;
      for (qsizetype j = 0; j < kelimeler.size() && var; ++j) {
        const KelimeYeri& k = yerler[w + j];
        var = kelimeler[j].contains(metin.mid(k.baş, k.son - k.baş));
      }
    }
    // e.g. 2:255 becomes 2255, the code biçimliTümSurelerde also produces.
    if (var) bulunan << a.sure * 1000 + a.ayet;
  }
  return bulunan;
}
