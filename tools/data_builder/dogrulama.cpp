/*
 * Groups a translation's verses by sura number and compares each group's size with the verse count
 * in the sura file. It fails at the first sura that is missing or has a different count.
 */
#include "dogrulama.h"

#include "derleme_hatasi.h"

namespace {

// The verses of one sura: [baş, son) of the translation's list.
struct SureAralığı {
  std::size_t baş = 0;
  std::size_t son = 0;
  int sayı() const { return static_cast<int>(son - baş); }
};

// There is one range per sura number, and index 0 is unused. Because TanzilOku already requires
// suras in ascending order, each sura's verses are contiguous and its range covers all of them.
std::vector<SureAralığı> SureAralıkları(const Çeviri& çeviri) {
  std::vector<SureAralığı> aralıklar(SureSayısı + 1);
  for (std::size_t i = 0; i < çeviri.ayetler.size(); ++i) {
    SureAralığı& aralık = aralıklar[çeviri.ayetler[i].sure];
    if (aralık.sayı() == 0) aralık.baş = i;
    aralık.son = i + 1;
  }
  return aralıklar;
}

}  // namespace

void ÇeviriyiDoğrula(const SureBilgileri& sureler, const Çeviri& çeviri) {
  const std::vector<SureAralığı> aralıklar = SureAralıkları(çeviri);
  for (const KaynakSure& sure : sureler.sureler) {
    const SureAralığı& aralık = aralıklar[sure.kurandakiSırası];
    const QString kaynak = QStringLiteral("%1:%2").arg(sureler.dosyaAdı).arg(sure.satır);
    if (aralık.sayı() == 0)
      SatırHatası(sureler.dosyaAdı, sure.satır,
                  QStringLiteral("%1. sure %2 dosyasında yok")
                      .arg(sure.kurandakiSırası)
                      .arg(çeviri.dosyaAdı));
    // Example for the line chosen below: with 7 expected and verses at indexes 0..7, yer is 0 + 7
    // = 7, the eighth verse. With only 0..5, yer is son - 1 = 5, the last verse present.
    if (aralık.sayı() == sure.ayetSayısı) continue;
    // Point at the first verse too many, or at the last one there is.
    const std::size_t yer =
        aralık.sayı() > sure.ayetSayısı ? aralık.baş + sure.ayetSayısı : aralık.son - 1;
    SatırHatası(çeviri.dosyaAdı, çeviri.ayetler[yer].satır,
                QStringLiteral("%1. surede %2 ayet var, %3 olmalı (%4)")
                    .arg(sure.kurandakiSırası)
                    .arg(aralık.sayı())
                    .arg(sure.ayetSayısı)
                    .arg(kaynak));
  }
}
