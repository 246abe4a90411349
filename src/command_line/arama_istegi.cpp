/*
 * Turns the command-line arguments into an Aramaİsteği. AramaİsteğiniOku walks them as option and
 * value pairs, lets the three flags stand without a value, and hands each valued option to
 * DeğeriKoy, which checks and stores it. After the loop the combination rules are checked in a
 * fixed order; the first one broken puts its message in hata and nullopt is returned.
 */
#include "arama_istegi.h"

#include <QSet>

#include "arapca_katlama.h"
#include "kuran_sayilari.h"
#include "rakamli_sayi.h"

namespace {

std::optional<QString> DeğeriKoy(Aramaİsteği& istek, const QString& seçenek, const QString& değer) {
  if (seçenek == u"--ara") {
    // The program asks the same of a typed phrase.
    if (değer.size() < 2) return QStringLiteral("Lütfen, en az 2 harf giriniz!");
    istek.ifade = değer;
  } else if (seçenek == u"--ayet") {
    QString hata;
    istek.ayet = AyetReferansınıOku(değer, hata);
    if (!istek.ayet) return hata;
  } else if (seçenek == u"--cuz" || seçenek == u"--sayfa") {
    istek.birim = seçenek == u"--cuz" ? Birim::Cüz : Birim::Sayfa;
    // The cüz or page number is kept as text and not checked here.
    istek.birimNo = değer;
  } else if (seçenek == u"--ceviri") {
    // Any value other than 1 or 2 is refused; it is stored from zero, so "2" gives 1.
    const int çeviri = RakamlıSayı(değer);
    if (çeviri != 1 && çeviri != 2)
      return QStringLiteral("Çeviri numarası 1 ya da 2 olmalı: ") + değer;
    istek.çeviri = çeviri - 1;
  } else {
    // Only --sure reaches here: unknown options and the flags never call DeğeriKoy.
    const int sure = RakamlıSayı(değer);
    if (sure < 1 || sure > SureSayısı)
      return QStringLiteral("Sure numarası 1 ile %1 arasında olmalı: %2")
          .arg(SureSayısı)
          .arg(değer);
    istek.sure = sure;
  }
  return std::nullopt;
}

// Exactly one of the search, the verses, the cüz and the page.
std::optional<QString> NeYazılacağıSorunu(const QSet<QString>& verilen) {
  QStringList işler;
  for (const char* seçenek : {"--ara", "--ayet", "--cuz", "--sayfa"})
    if (verilen.contains(QString::fromLatin1(seçenek))) işler << QString::fromLatin1(seçenek);
  if (işler.isEmpty())
    return QStringLiteral("Aranacak ifade ya da yazılacak ayet, cüz ya da sayfa verilmedi.");
  if (işler.size() > 1)
    return işler.join(QStringLiteral(" ile ")) + QStringLiteral(" birlikte verilemez.");
  return std::nullopt;
}

}  // namespace

std::optional<Aramaİsteği> AramaİsteğiniOku(const QStringList& args, QString& hata) {
  static const QStringList seçenekler{
      QStringLiteral("--ara"),   QStringLiteral("--ayet"),   QStringLiteral("--ceviri"),
      QStringLiteral("--sure"),  QStringLiteral("--arapca"), QStringLiteral("--cuz"),
      QStringLiteral("--sayfa"), QStringLiteral("--yer"),    QStringLiteral("--bicimler")};
  Aramaİsteği istek;
  QSet<QString> verilen;
  // The step of two takes an option and its value; a flag undoes half of it below.
  for (qsizetype i = 0; i < args.size(); i += 2) {  // an option and its value
    const QString& seçenek = args[i];
    if (!seçenekler.contains(seçenek)) {
      hata = QStringLiteral("Bilinmeyen argüman: ") + seçenek;
      return std::nullopt;
    }
    // A repeated option is refused before its value is read.
    if (verilen.contains(seçenek)) {
      hata = seçenek + QStringLiteral(" birden çok kez verildi.");
      return std::nullopt;
    }
    if (seçenek == u"--arapca" || seçenek == u"--yer" || seçenek == u"--bicimler") {
      verilen.insert(seçenek);
      (seçenek == u"--yer"      ? istek.yer
       : seçenek == u"--arapca" ? istek.arapça
                                : istek.biçimler) = true;
      // With the loop's += 2 this moves one place: for "--yer --ayet 1:1", --yer at 0 leads to
      // --ayet at 1 with its value at 2.
      --i;  // it has no value: the next argument is an option again
      continue;
    }
    // The option is the last argument, so it has no value.
    if (i + 1 >= args.size()) {
      hata = seçenek + QStringLiteral(" için bir değer gerekli.");
      return std::nullopt;
    }
    verilen.insert(seçenek);
    if (auto sorun = DeğeriKoy(istek, seçenek, args[i + 1])) {
      hata = *sorun;
      return std::nullopt;
    }
  }
  const bool ara = verilen.contains(QStringLiteral("--ara"));
  const bool ayet = verilen.contains(QStringLiteral("--ayet"));
  // Exactly one of --ara, --ayet, --cuz and --sayfa must have been given; the later rules rely on
  // this.
  if (const auto sorun = NeYazılacağıSorunu(verilen)) {
    hata = *sorun;
    return std::nullopt;
  }
  if (istek.arapça && ara) {
    hata = QStringLiteral(
        "--arapca yalnızca --ayet, --cuz ya da --sayfa ile verilir; Arapça harflerle yazılan ifade "
        "zaten Arapça metinde aranır.");
    return std::nullopt;
  }
  if (istek.arapça && verilen.contains(QStringLiteral("--ceviri"))) {
    hata = QStringLiteral("--arapca ile --ceviri birlikte verilemez.");
    return std::nullopt;
  }
  if (istek.biçimler && !ara) {
    hata = QStringLiteral("--bicimler yalnızca --ara ile verilir.");
    return std::nullopt;
  }
  // An Arabic phrase searches the Arabic text: a translation or word forms would be ignored.
  if (ara && İfadeTürünüBul(istek.ifade) != İfadeTürü::Türkçe) {
    for (const char* seçenek : {"--ceviri", "--bicimler"}) {
      if (verilen.contains(QLatin1String(seçenek))) {
        hata = QStringLiteral("Arapça harflerle yazılan ifade Arapça metinde aranır; ") +
               QLatin1String(seçenek) + QStringLiteral(" verilmez.");
        return std::nullopt;
      }
    }
  }
  if (!ara && verilen.contains(QStringLiteral("--sure"))) {
    hata = QStringLiteral("--sure yalnızca --ara ile verilir; sureyi AYET içinde yazın.");
    return std::nullopt;
  }
  // --yer needs --ayet, which NeYazılacağıSorunu has made the only task here.
  if (istek.yer && (!ayet || istek.arapça || verilen.contains(QStringLiteral("--ceviri")))) {
    hata = QStringLiteral("--yer yalnızca --ayet ile, --ceviri ve --arapca olmadan verilir.");
    return std::nullopt;
  }
  return istek;
}
