/*
 * Parses each line of the sura file into a KaynakSure and checks it as it goes: numbers must run
 * 1, 2, 3 up to SureSayısı. Two TekrarDenetimi instances record the first line of each order of
 * revelation and of each name, so a repeat fails naming both lines. The order of revelation must
 * also lie in 1 to SureSayısı. Together with uniqueness and the final count of SureSayısı lines,
 * that makes it a permutation.
 */
#include "sure_okuyucu.h"

#include <QHash>
#include <algorithm>

#include "derleme_hatasi.h"
#include "satir_okuyucu.h"

namespace {

KaynakSure SatırıAyrıştır(const KaynakSatırı& satır, const QString& dosya) {
  // Exactly four fields are required, so a '|' inside a name makes five and fails. Only the name
  // is trimmed; a number with blanks fails in SayıOku.
  const QStringList alanlar = satır.metin.split(u'|');
  if (alanlar.size() != 4)
    SatırHatası(dosya, satır.no,
                QStringLiteral("satır «numara|iniş sırası|ad|ayet sayısı» biçiminde değil"));
  return {SayıAlanı(alanlar[0], QStringLiteral("sure numarası"), dosya, satır.no),
          SayıAlanı(alanlar[1], QStringLiteral("iniş sırası"), dosya, satır.no),
          alanlar[2].trimmed(),
          SayıAlanı(alanlar[3], QStringLiteral("ayet sayısı"), dosya, satır.no), satır.no};
}

// Remembers where each value was first seen, to name both lines of a repeat.
class TekrarDenetimi {
 public:
  TekrarDenetimi(QString dosya, QString ne) : dosya_(std::move(dosya)), ne_(std::move(ne)) {}
  // Checks before inserting, so a value's first line is kept for the message, as in «... ikinci
  // kez geçiyor (ilki 3. satırda)».
  void Ekle(const QString& değer, int satır) {
    const auto önceki = ilkSatır_.constFind(değer);
    if (önceki != ilkSatır_.cend())
      SatırHatası(dosya_, satır,
                  QStringLiteral("%1 «%2» ikinci kez geçiyor (ilki %3. satırda)")
                      .arg(ne_, değer)
                      .arg(*önceki));
    ilkSatır_.insert(değer, satır);
  }

 private:
  QString dosya_;
  QString ne_;
  QHash<QString, int> ilkSatır_;
};

}  // namespace

SureBilgileri SureleriOku(const QString& yol) {
  const KaynakDosyası dosya = KaynakDosyasıOku(yol);
  SureBilgileri bilgi{dosya.ad, {}};
  TekrarDenetimi sıralar(dosya.ad, QStringLiteral("iniş sırası"));
  TekrarDenetimi adlar(dosya.ad, QStringLiteral("sure adı"));
  for (const KaynakSatırı& satır : dosya.satırlar) {
    KaynakSure sure = SatırıAyrıştır(satır, dosya.ad);
    const int beklenen = static_cast<int>(bilgi.sureler.size()) + 1;
    // Example: a third line numbered 4 gives «sure numarası 3 olmalı, 4 bulundu». The line after
    // the 114th gives «114 sureden fazlası var», whatever its number.
    if (sure.kurandakiSırası != beklenen || sure.kurandakiSırası > SureSayısı)
      SatırHatası(dosya.ad, satır.no,
                  beklenen > SureSayısı ? QStringLiteral("%1 sureden fazlası var").arg(SureSayısı)
                                        : QStringLiteral("sure numarası %1 olmalı, %2 bulundu")
                                              .arg(beklenen)
                                              .arg(sure.kurandakiSırası));
    if (sure.inişSırası < 1 || sure.inişSırası > SureSayısı)
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("iniş sırası 1 ile %1 arasında olmalı: %2")
                      .arg(SureSayısı)
                      .arg(sure.inişSırası));
    // The order of revelation is keyed by its decimal text, since TekrarDenetimi takes strings.
    sıralar.Ekle(QString::number(sure.inişSırası), satır.no);
    if (sure.ad.isEmpty()) SatırHatası(dosya.ad, satır.no, QStringLiteral("sure adı boş"));
    if (sure.ad.contains(u'\''))
      SatırHatası(dosya.ad, satır.no,
                  QStringLiteral("sure adında tek tırnak olamaz: «%1»").arg(sure.ad));
    adlar.Ekle(sure.ad, satır.no);
    if (sure.ayetSayısı < 1)
      SatırHatası(dosya.ad, satır.no, QStringLiteral("ayet sayısı en az 1 olmalı"));
    bilgi.sureler.push_back(std::move(sure));
  }
  if (bilgi.sureler.size() != SureSayısı)
    SatırHatası(dosya.ad, std::max(dosya.satırSayısı, 1),
                QStringLiteral("%1 sure olmalı, %2 var").arg(SureSayısı).arg(bilgi.sureler.size()));
  return bilgi;
}
