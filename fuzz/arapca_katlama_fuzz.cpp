// The Arabic fold and its positions on any text: every character's range lies inside the text,
// the ranges run in order without overlapping, the folded text has no blank at its ends and no
// two blanks together, folding again changes nothing, and every match marks a stretch of the
// original text that folds back to exactly the phrase.
// Input: phrase, a 0xFF byte, text (no 0xFF: the whole input is the text and its first word
// the phrase).

#include <cstring>

#include "arapca_katlama.h"
#include "fikstur.h"

namespace {

QString ayrıntı(const QString& metin, const QString& ifade) {
  return "metin: «" + metin + "»\nifade: «" + ifade + "»";
}

void katlamayıDenetle(const QString& metin) {
  const ArapçaKatlama k = ArapçaKatlaKonumlu(metin);
  if (k.baş.size() != k.metin.size() || k.son.size() != k.metin.size())
    Bulgu("konum sayısı katlanmış metne eşit değil", metin);
  for (qsizetype i = 0; i < k.metin.size(); ++i) {
    if (k.baş[i] < 0 || k.baş[i] >= k.son[i] || k.son[i] > metin.size())
      Bulgu("konum metnin dışında ya da boş", metin);
    if (i > 0 && k.son[i - 1] > k.baş[i]) Bulgu("konumlar sırayla gitmiyor", metin);
  }
  if (ArapçaKatla(metin) != k.metin) Bulgu("iki katlama ayrı sonuç verdi", metin);
  if (k.metin.startsWith(u' ') || k.metin.endsWith(u' ') || k.metin.contains(u"  "))
    Bulgu("boşluklar tek boşluğa inmedi", metin);
  if (ArapçaKatla(k.metin) != k.metin) Bulgu("katlanmış metin yeniden katlanınca değişti", metin);
}

void aralıklarıDenetle(const QString& metin, const QString& ifade) {
  const QString aranan = ArapçaKatla(ifade);
  int önceki = -1;
  for (const auto& [baş, uzunluk] : ArapçaGeçtiğiAralıklar(metin, ifade)) {
    if (baş < 0 || uzunluk <= 0 || baş + uzunluk > metin.size())
      Bulgu("bulunan aralık metnin dışında", ayrıntı(metin, ifade));
    if (baş <= önceki) Bulgu("bulunan aralıklar sırayla gitmiyor", ayrıntı(metin, ifade));
    önceki = baş;
    if (ArapçaKatla(QStringView(metin).mid(baş, uzunluk)) != aranan)
      Bulgu("işaretlenen yer ifadeye katlanmıyor", ayrıntı(metin, ifade));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const auto* ayraç = static_cast<const uint8_t*>(std::memchr(veri, 0xFF, boyut));
  QString ifade, metin;
  if (ayraç) {
    ifade = Utf8Metin(veri, static_cast<size_t>(ayraç - veri));
    metin = Utf8Metin(ayraç + 1, boyut - static_cast<size_t>(ayraç - veri) - 1);
  } else {
    metin = Utf8Metin(veri, boyut);
    ifade = metin.section(u' ', 0, 0);
  }
  katlamayıDenetle(metin);
  katlamayıDenetle(ifade);
  aralıklarıDenetle(metin, ifade);
  İfadeTürünüBul(ifade);
  return 0;
}
