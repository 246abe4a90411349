// The Arabic fold and its positions on any text: every unit's range lies inside the text, the
// ranges run in order without overlapping, no blank unit stands at the ends or beside another,
// a folded phrase has no blank at its ends, and every match marks a stretch of the original
// text in which the phrase is found again.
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
  std::vector<ArapçaBirim> b;
  ArapçaMetniKatla(metin, b);
  for (std::size_t i = 0; i < b.size(); ++i) {
    if (b[i].baş < 0 || b[i].baş >= b[i].son || b[i].son > metin.size())
      Bulgu("konum metnin dışında ya da boş", metin);
    if (i > 0 && b[i - 1].son > b[i].baş) Bulgu("konumlar sırayla gitmiyor", metin);
    const bool boşluk = b[i].tür == BirimTürü::Boşluk;
    if (boşluk && (i == 0 || i + 1 == b.size() || b[i - 1].tür == BirimTürü::Boşluk))
      Bulgu("boşluk birimi uçta ya da başka bir boşluğun yanında", metin);
  }
  const QString h = ArapçaİfadeyiKatla(metin).harfler;
  if (h.startsWith(u' ') || h.endsWith(u' ') || h.contains(u"  "))
    Bulgu("ifadenin boşlukları tek boşluğa inmedi", metin);
}

void aralıklarıDenetle(const QString& metin, const QString& ifade) {
  int önceki = -1;
  for (const auto& [baş, uzunluk] : ArapçaGeçtiğiAralıklar(metin, ifade)) {
    if (baş < 0 || uzunluk <= 0 || baş + uzunluk > metin.size())
      Bulgu("bulunan aralık metnin dışında", ayrıntı(metin, ifade));
    if (baş <= önceki) Bulgu("bulunan aralıklar sırayla gitmiyor", ayrıntı(metin, ifade));
    önceki = baş;
    if (ArapçaGeçtiğiAralıklar(metin.mid(baş, uzunluk), ifade).isEmpty())
      Bulgu("işaretlenen yerde ifade yeniden bulunmuyor", ayrıntı(metin, ifade));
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
