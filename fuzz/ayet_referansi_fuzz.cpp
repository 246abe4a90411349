// The --ayet reference on any text: no crash; a reference read has a sura, and either no verses
// or a range 1 <= first <= last; written back as "sura:first-last" it reads the same; the sura
// found is 1..114 and the range taken from a sura lies inside it.

#include "ayet_referansi.h"
#include "fikstur.h"

namespace {

const QList<SureAdı>& Adlar() {
  static const QList<SureAdı> adlar{{1, "Fatiha"},  {2, "Bakara"}, {3, "Al-i İmran"}, {20, "Ta Ha"},
                                    {42, "Şura"},   {26, "Şuara"}, {110, "Nasr"},     {114, "Nas"},
                                    {112, "İhlas"}, {57, "Hadid"}};
  return adlar;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QString metin = Utf8Metin(veri, boyut);
  QString hata;
  const std::optional<AyetReferansı> referans = AyetReferansınıOku(metin, hata);
  if (!referans) {
    if (hata.isEmpty()) Bulgu("okunamayan gösterim için mesaj yok", metin);
    return 0;
  }
  if (referans->sure.isEmpty() || referans->sure != referans->sure.trimmed())
    Bulgu("sure boş ya da boşluklu", metin);
  const bool bütün = referans->ilk == 0 && referans->son == 0;
  if (!bütün && (referans->ilk < 1 || referans->son < referans->ilk))
    Bulgu("ayet aralığı geçersiz", metin);
  const QString yeniden = bütün ? referans->sure
                                : referans->sure + u':' + QString::number(referans->ilk) + u'-' +
                                      QString::number(referans->son);
  QString hata2;
  const std::optional<AyetReferansı> ikinci = AyetReferansınıOku(yeniden, hata2);
  if (!ikinci || ikinci->sure != referans->sure || ikinci->ilk != referans->ilk ||
      ikinci->son != referans->son)
    Bulgu("yeniden yazılan gösterim aynı okunmadı", metin);
  if (const std::optional<int> no = SureyiBul(referans->sure, Adlar(), hata)) {
    if (*no < 1 || *no > 114) Bulgu("sure numarası 1 ile 114 dışında", metin);
  } else if (hata.isEmpty()) {
    Bulgu("bulunamayan sure için mesaj yok", metin);
  }
  for (int ayetSayısı : {1, 7, 286}) {
    QString hata3;
    const auto aralık = AyetAralığı(*referans, QStringLiteral("Sure"), ayetSayısı, hata3);
    if (aralık &&
        (aralık->first < 1 || aralık->second > ayetSayısı || aralık->first > aralık->second))
      Bulgu("alınan aralık surenin dışında", metin);
    if (!aralık && hata3.isEmpty()) Bulgu("aralık dışı için mesaj yok", metin);
  }
  return 0;
}
