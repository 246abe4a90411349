/*
 * Reads a translation line by line into KaynakAyet records, checking each line's fields, its sura
 * range and its place after the previous verse. Whether every sura is present and complete is left
 * to ÇeviriyiDoğrula.
 */
#include "tanzil_okuyucu.h"

#include "derleme_hatasi.h"
#include "satir_okuyucu.h"

namespace {

// Suras come in ascending order, and within a sura the verses run 1, 2, 3, ...
void SırayıDenetle(const KaynakAyet* önceki, const KaynakAyet& ayet, const QString& dosya) {
  // Example: after 2:286, a 3:1 expects verse 1, and a 2:288 expects 287. A jump in sura numbers
  // passes here.
  const int beklenenAyet = önceki && önceki->sure == ayet.sure ? önceki->ayetNo + 1 : 1;
  if (önceki && ayet.sure < önceki->sure)
    SatırHatası(
        dosya, ayet.satır,
        QStringLiteral("%1. sure %2. sureden sonra gelemez").arg(ayet.sure).arg(önceki->sure));
  if (ayet.ayetNo != beklenenAyet)
    SatırHatası(dosya, ayet.satır,
                QStringLiteral("%1. surenin ayet numarası %2 olmalı, %3 bulundu")
                    .arg(ayet.sure)
                    .arg(beklenenAyet)
                    .arg(ayet.ayetNo));
}

}  // namespace

Çeviri TanzilOku(const QString& yol) {
  const KaynakDosyası dosya = KaynakDosyasıOku(yol);
  Çeviri çeviri{dosya.ad, {}};
  çeviri.ayetler.reserve(dosya.satırlar.size());
  for (const KaynakSatırı& satır : dosya.satırlar) {
    // Takes three fields at most, so a '|' inside the verse text stays in the text.
    const std::optional<QStringList> alanlar = AlanlaraBöl(satır.metin, 3);
    if (!alanlar)
      SatırHatası(dosya.ad, satır.no, QStringLiteral("satır «sure|ayet|metin» biçiminde değil"));
    KaynakAyet ayet{SayıAlanı(alanlar->at(0), QStringLiteral("sure numarası"), dosya.ad, satır.no),
                    SayıAlanı(alanlar->at(1), QStringLiteral("ayet numarası"), dosya.ad, satır.no),
                    alanlar->at(2).trimmed(), satır.no};
    // The range is checked before the order, and ÇeviriyiDoğrula relies on it to index its
    // per-sura ranges.
    if (ayet.sure < 1 || ayet.sure > SureSayısı)
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("sure numarası 1 ile %1 arasında olmalı: %2")
                      .arg(SureSayısı)
                      .arg(ayet.sure));
    // back() is the previous verse, because the current one is pushed only after all checks.
    SırayıDenetle(çeviri.ayetler.empty() ? nullptr : &çeviri.ayetler.back(), ayet, dosya.ad);
    if (ayet.metin.isEmpty())
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("%1:%2 ayetinin metni boş").arg(ayet.sure).arg(ayet.ayetNo));
    çeviri.ayetler.push_back(std::move(ayet));
  }
  return çeviri;
}
