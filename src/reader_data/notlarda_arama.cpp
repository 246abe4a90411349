#include "notlarda_arama.h"

#include "metin_karsilastirma.h"

namespace {

// Without word forms a phrase matches as written only.
const BiçimSözlüğü& sözlüğü(bool biçimler, const BiçimSözlüğü& sözlük) {
  static const BiçimSözlüğü boş;
  return biçimler ? sözlük : boş;
}

// A note's line breaks are blanks to a phrase, which may run over them; the places stay.
QString tekSatır(const QString& metin) { return QString(metin).replace(u'\n', u' '); }

}  // namespace

QList<Bulgu> NotlardaAra(const QList<AyetNotu>& notlar, const QString& ifade, bool biçimler,
                         const BiçimSözlüğü& sözlük, int kaynak) {
  QList<Bulgu> bulgular;
  const std::optional<Karşılaştırma> karşılaştırma = ArananKarşılaştırma(ifade);
  if (!karşılaştırma) return bulgular;
  const auto ekle = [&](int i) { bulgular.append({notlar[i].sure, notlar[i].ayet, kaynak, i}); };
  const int n = static_cast<int>(notlar.size());
  if (*karşılaştırma == Karşılaştırma::Arapça) {
    const ArapçaDesen desen = ArapçaİfadeyiKatla(ifade);
    std::vector<ArapçaBirim> birimler;
    for (int i = 0; i < n; ++i) {
      ArapçaMetniKatla(notlar[i].metin, birimler);
      if (ArapçaİçeriyorMu(birimler, desen)) ekle(i);
    }
    return bulgular;
  }
  // Notes are few and short: each folded as it comes.
  const BiçimTarayıcısı tarayıcı(sözlüğü(biçimler, sözlük), ifade);
  for (int i = 0; i < n; ++i)
    if (tarayıcı.İçeriyorMu(Katla(tekSatır(notlar[i].metin)))) ekle(i);
  return bulgular;
}

QList<std::pair<int, int>> NottaGeçtiğiAralıklar(const QString& metin, const QString& ifade,
                                                 bool biçimler, const BiçimSözlüğü& sözlük) {
  if (ArapçaMı(ifade)) return ArapçaGeçtiğiAralıklar(metin, ifade);
  return BiçimliGeçtiğiAralıklar(sözlüğü(biçimler, sözlük), tekSatır(metin), ifade);
}
