/*
 * Reads the optional sura-name file through KaynakDosyasıOku and checks it line by line,
 * collecting one SureKünyesi per line. A set of names seen so far catches repeats, and a count
 * check at the end requires exactly SureSayısı entries.
 */
#include "kunye_okuyucu.h"

#include <QFileInfo>
#include <QSet>
#include <algorithm>

#include "derleme_hatasi.h"
#include "satir_okuyucu.h"

namespace {

// True only for a non-empty name whose every character is a space or lies in the Unicode Arabic
// block, U+0600 to U+06FF.
bool ArapHarfleriyle(const QString& ad) {
  return !ad.isEmpty() && std::all_of(ad.begin(), ad.end(), [](QChar c) {
    return c == u' ' || (c.unicode() >= 0x0600 && c.unicode() <= 0x06FF);
  });
}

}  // namespace

std::vector<SureKünyesi> KünyeleriOku(const QDir& klasör) {
  const QString yol = klasör.filePath(QString::fromLatin1(KünyeDosyası));
  if (!QFileInfo::exists(yol)) return {};
  const KaynakDosyası dosya = KaynakDosyasıOku(yol);
  std::vector<SureKünyesi> künyeler;
  QSet<QString> adlar;
  for (const KaynakSatırı& satır : dosya.satırlar) {
    // Splits on every '|', so a name containing '|' gives more than three fields and fails.
    const QStringList a = satır.metin.split(u'|');
    if (a.size() != 3)
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("satır «numara|Arapça ad|iniş yeri» biçiminde değil"));
    const int no = SayıAlanı(a[0], QStringLiteral("sure numarası"), dosya.ad, satır.no);
    const int beklenen = static_cast<int>(künyeler.size()) + 1;
    // This is checked before the number, so a surplus line is reported as too many suras rather
    // than as a wrong number.
    if (beklenen > SureSayısı)
      SatırHatası(dosya.ad, satır.no, QStringLiteral("%1 sureden fazlası var").arg(SureSayısı));
    if (no != beklenen)
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("sure numarası %1 olmalı, %2 bulundu").arg(beklenen).arg(no));
    const QString ad = a[1].trimmed();
    if (!ArapHarfleriyle(ad))
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("Arapça ad Arap harfleriyle yazılmamış: «%1»").arg(ad));
    if (adlar.contains(ad))
      SatırHatası(dosya.ad, satır.no, QStringLiteral("Arapça ad «%1» ikinci kez geçiyor").arg(ad));
    adlar.insert(ad);
    const QString yer = a[2].trimmed();
    if (yer != u"Mekke" && yer != u"Medine")
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("iniş yeri «Mekke» ya da «Medine» olmalı: «%1»").arg(yer));
    künyeler.push_back({no, ad, yer});
  }
  if (künyeler.size() != SureSayısı)
    SatırHatası(dosya.ad, std::max(dosya.satırSayısı, 1),
                QStringLiteral("%1 sure olmalı, %2 var").arg(SureSayısı).arg(künyeler.size()));
  return künyeler;
}
