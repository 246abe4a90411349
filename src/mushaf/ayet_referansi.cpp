/*
 * Parses a typed verse reference and resolves it in three calls, taken in order.
 * AyetReferansınıOku splits the text into a sura part and a verse range, SureyiBul turns the sura
 * part into a number using a list of names, and AyetAralığı checks the range against that sura's
 * verse count. On failure each call fills hata and returns nullopt.
 */
#include "ayet_referansi.h"

#include <QStringList>
#include <algorithm>

#include "kuran_sayilari.h"
#include "metin_karsilastirma.h"
#include "rakamli_sayi.h"

namespace {

QString Anlaşılamadı(const QString& metin) {
  return QStringLiteral(
             "Ayet gösterimi anlaşılamadı: \"%1\". Örnekler: 2:255, 2:255-257, 112, "
             "Bakara:255, bakara")
      .arg(metin);
}

}  // namespace

std::optional<AyetReferansı> AyetReferansınıOku(const QString& yazılan, QString& hata) {
  const QString metin = LatinRakamlarla(yazılan);
  // Sura names hold no colon; a hyphen belongs to a range only after the colon (Al-i İmran).
  const qsizetype iki = metin.indexOf(u':');
  AyetReferansı referans;
  // For "2:255-257" the sura part is "2" and the range parts are "255" and "257". For "bakara" the
  // whole text becomes the sura part.
  referans.sure = (iki < 0 ? metin : metin.left(iki)).trimmed();
  if (referans.sure.isEmpty()) {
    hata = Anlaşılamadı(yazılan);
    return std::nullopt;
  }
  // Without a colon, bütünSure is left at its default and no range is read.
  if (iki < 0) return referans;
  referans.bütünSure = false;
  // The hyphen is split only after the colon, so "2:1-2-3" yields three parts and is rejected.
  const QStringList uçlar = metin.mid(iki + 1).split(u'-');
  if (uçlar.size() > 2) {
    hata = Anlaşılamadı(yazılan);
    return std::nullopt;
  }
  // With one part the range is a single verse: "2:255" gives ilk = son = 255.
  referans.ilk = RakamlıSayı(uçlar.first().trimmed());
  referans.son = uçlar.size() == 2 ? RakamlıSayı(uçlar.last().trimmed()) : referans.ilk;
  // A negative value from RakamlıSayı counts as unreadable.
  if (referans.ilk < 0 || referans.son < 0) {
    hata = Anlaşılamadı(yazılan);
    return std::nullopt;
  }
  // "2:257-255" is rejected here.
  if (referans.ilk > referans.son) {
    hata = QStringLiteral("Aralığın başı sonundan büyük olamaz: %1").arg(yazılan);
    return std::nullopt;
  }
  return referans;
}

std::optional<int> SureyiBul(const QString& sure, const QList<SureAdı>& adlar, QString& hata) {
  // A sura part made only of digits is taken as a number and must lie between 1 and SureSayısı.
  if (std::all_of(sure.begin(), sure.end(), [](QChar c) { return c >= u'0' && c <= u'9'; })) {
    const int no = RakamlıSayı(sure);
    if (no >= 1 && no <= SureSayısı) return no;
    hata = QStringLiteral("Sure numarası 1 ile %1 arasında olmalı: %2").arg(SureSayısı).arg(sure);
    return std::nullopt;
  }
  // An exact name match is accepted before any prefix is considered, so a name that is also the
  // start of another name still resolves.
  for (const SureAdı& a : adlar)
    if (EşitMi(a.ad, sure)) return a.no;
  QList<SureAdı> adaylar;
  for (const SureAdı& a : adlar)
    if (İleBaşlarMı(a.ad, sure)) adaylar.append(a);
  // A prefix is accepted only when it fits exactly one sura.
  if (adaylar.size() == 1) return adaylar.first().no;
  if (adaylar.isEmpty()) {
    hata = QStringLiteral(
               "\"%1\" adında bir sure yok. Sure adını ya da 1 ile %2 arasında bir "
               "numara yazın.")
               .arg(sure)
               .arg(SureSayısı);
    return std::nullopt;
  }
  QStringList adayAdları;
  // Ambiguous candidates are listed as "name (number)" so the user can see which longer name to
  // type.
  for (const SureAdı& a : adaylar) adayAdları << QStringLiteral("%1 (%2)").arg(a.ad).arg(a.no);
  hata = QStringLiteral("\"%1\" birden çok sureye uyuyor: %2. Adı daha uzun yazın.")
             .arg(sure, adayAdları.join(QStringLiteral(", ")));
  return std::nullopt;
}

std::optional<std::pair<int, int>> AyetAralığı(const AyetReferansı& referans,
                                               const QString& sureAdı, int ayetSayısı,
                                               QString& hata) {
  // A whole sura spans verse 1 to ayetSayısı.
  if (referans.bütünSure) return std::pair{1, ayetSayısı};
  if (referans.ilk >= 1 && referans.son <= ayetSayısı) return std::pair{referans.ilk, referans.son};
  hata = QStringLiteral("%1 suresinde %2 ayet var; ayet numarası 1 ile %2 arasında olmalı: %3")
             .arg(sureAdı)
             .arg(ayetSayısı)
             .arg(referans.ilk < 1 ? referans.ilk : referans.son);
  return std::nullopt;
}
