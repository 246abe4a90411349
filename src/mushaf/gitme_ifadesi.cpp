/*
 * Turns what a reader types to go somewhere into a verse place. GitmeİfadesiniOku first writes
 * Arabic-Indic digits as Latin ones and collapses blanks. It then tries a unit word followed by a
 * number, which BirimiBul checks against the loaded MushafYerleri. Anything else is rewritten to
 * the colon form and read as a verse reference: its sura is looked up among the names, and its
 * verses are checked against that sura's count. Every failure leaves a Turkish message in hata and
 * returns nothing.
 */
#include "gitme_ifadesi.h"

#include <QRegularExpression>

#include "metin_karsilastirma.h"
#include "rakamli_sayi.h"

namespace {

QString Anlaşılamadı(const QString& metin) {
  return QStringLiteral(
             "\"%1\" anlaşılamadı. Örnekler: 2:255, Bakara 255, bakara:255, cüz 15, c 15, "
             "sayfa 293, s 293")
      .arg(metin);
}

// "cüz 15", "c15", "sayfa 293", "s 293": the unit the word names, and the number.
std::optional<std::pair<Birim, QString>> BirimAdıVeNo(const QString& metin) {
  // The lazy first group takes only non-digits and stops at the first digit, so "c15" splits into
  // "c" and "15", and "cüz: 15" also matches; text with no trailing number does not match.
  static const QRegularExpression biçim(QStringLiteral("^(\\D+?)\\s*:?\\s*(\\d+)$"));
  const QRegularExpressionMatch eşleşme = biçim.match(metin);
  if (!eşleşme.hasMatch()) return std::nullopt;
  const QString sözcük = eşleşme.captured(1).trimmed();
  // Only these spellings name a unit; any other word, such as a sura name in "Bakara 255", returns
  // nothing, and the caller then reads the text as a verse.
  for (const char* ad : {"cüz", "cuz", "c"})
    if (EşitMi(sözcük, QString::fromUtf8(ad))) return std::pair{Birim::Cüz, eşleşme.captured(2)};
  for (const char* ad : {"sayfa", "s"})
    if (EşitMi(sözcük, QString::fromUtf8(ad))) return std::pair{Birim::Sayfa, eşleşme.captured(2)};
  return std::nullopt;
}

// "Bakara 255", "Ta Ha 5", "2 255": a name or number, a blank, then the verse, as "Bakara:255".
QString İkiNoktalı(const QString& metin) {
  // The greedy first group ends at the last non-blank before the final blanks and digits, so "Ta
  // Ha 5" gives "Ta Ha" and "5", and a name containing blanks stays whole.
  static const QRegularExpression biçim(QStringLiteral("^(.*\\S)\\s+(\\d+)$"));
  if (metin.contains(u':')) return metin;
  const QRegularExpressionMatch eşleşme = biçim.match(metin);
  return eşleşme.hasMatch() ? eşleşme.captured(1) + u':' + eşleşme.captured(2) : metin;
}

}  // namespace

std::optional<BirimAralığı> BirimiBul(Birim birim, const QString& numara,
                                      const MushafYerleri& yerler, QString& hata) {
  // Data without the unit tables counts zero cüz and zero pages, so this message is given before
  // the number is looked at.
  const int sayı = yerler.BirimSayısı(birim);
  if (sayı == 0) {
    hata = QStringLiteral("Bu veri dosyasında cüz ve sayfa bilgisi yok.");
    return std::nullopt;
  }
  const std::optional<BirimAralığı> aralık =
      yerler.Aralık(birim, RakamlıSayı(LatinRakamlarla(numara)));
  if (!aralık)
    hata = QStringLiteral("%1 numarası 1 ile %2 arasında olmalı: %3")
               .arg(birim == Birim::Cüz ? QStringLiteral("Cüz") : QStringLiteral("Sayfa"))
               .arg(sayı)
               .arg(numara);
  return aralık;
}

std::optional<GitmeHedefi> GitmeİfadesiniOku(const QString& metin, const QList<SureAdı>& adlar,
                                             const MushafYerleri& yerler, QString& hata) {
  // simplified trims both ends and turns each run of blanks into one space, which both patterns
  // below rely on; the error messages still quote metin as the reader typed it.
  const QString yazılan = LatinRakamlarla(metin).simplified();
  if (yazılan.isEmpty()) {
    hata = Anlaşılamadı(metin);
    return std::nullopt;
  }
  if (const auto birim = BirimAdıVeNo(yazılan)) {
    const std::optional<BirimAralığı> aralık = BirimiBul(birim->first, birim->second, yerler, hata);
    if (!aralık) return std::nullopt;
    // birim->second already passed BirimiBul, so RakamlıSayı yields the same valid number here;
    // the target verse is the unit's first.
    return GitmeHedefi{aralık->ilk, birim->first, RakamlıSayı(birim->second)};
  }

  // The reference reader's own message is dropped, so text that is neither a unit nor a reference
  // gets the general message with examples.
  QString referansHatası;
  const std::optional<AyetReferansı> referans =
      AyetReferansınıOku(İkiNoktalı(yazılan), referansHatası);
  if (!referans) {
    hata = Anlaşılamadı(metin);
    return std::nullopt;
  }
  const std::optional<int> sure = SureyiBul(referans->sure, adlar, hata);
  if (!sure) return std::nullopt;
  // The sura's name for AyetAralığı's message; the number is kept when adlar holds no entry for
  // this sura.
  QString ad = QString::number(*sure);
  for (const SureAdı& a : adlar)
    if (a.no == *sure) ad = a.ad;
  const auto aralık = AyetAralığı(*referans, ad, yerler.AyetSayısı(*sure), hata);
  if (!aralık) return std::nullopt;
  // Only the first verse of the range becomes the target, and no unit is set, so a whole-sura
  // reference goes to verse 1.
  return GitmeHedefi{{*sure, aralık->first}, std::nullopt, 0};
}
