#include "arama_istegi.h"

#include <QSet>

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
  } else if (seçenek == u"--ceviri") {
    const int çeviri = RakamlıSayı(değer);
    if (çeviri != 1 && çeviri != 2)
      return QStringLiteral("Çeviri numarası 1 ya da 2 olmalı: ") + değer;
    istek.çeviri = çeviri - 1;
  } else {
    const int sure = RakamlıSayı(değer);
    if (sure < 1 || sure > SureSayısı)
      return QStringLiteral("Sure numarası 1 ile %1 arasında olmalı: %2")
          .arg(SureSayısı)
          .arg(değer);
    istek.sure = sure;
  }
  return std::nullopt;
}

}  // namespace

std::optional<Aramaİsteği> AramaİsteğiniOku(const QStringList& args, QString& hata) {
  static const QStringList seçenekler{QStringLiteral("--ara"), QStringLiteral("--ayet"),
                                      QStringLiteral("--ceviri"), QStringLiteral("--sure"),
                                      QStringLiteral("--arapca")};
  Aramaİsteği istek;
  QSet<QString> verilen;
  for (qsizetype i = 0; i < args.size(); i += 2) {  // an option and its value
    const QString& seçenek = args[i];
    if (!seçenekler.contains(seçenek)) {
      hata = QStringLiteral("Bilinmeyen argüman: ") + seçenek;
      return std::nullopt;
    }
    if (verilen.contains(seçenek)) {
      hata = seçenek + QStringLiteral(" birden çok kez verildi.");
      return std::nullopt;
    }
    if (seçenek == u"--arapca") {
      verilen.insert(seçenek);
      istek.arapça = true;
      --i;  // it has no value: the next argument is an option again
      continue;
    }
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
  if (ara == ayet) {
    hata = ara ? QStringLiteral("--ara ile --ayet birlikte verilemez.")
               : QStringLiteral("Aranacak ifade ya da yazılacak ayet verilmedi.");
    return std::nullopt;
  }
  if (istek.arapça && !ayet) {
    hata = QStringLiteral(
        "--arapca yalnızca --ayet ile verilir; Arapça harflerle yazılan ifade "
        "zaten Arapça metinde aranır.");
    return std::nullopt;
  }
  if (istek.arapça && verilen.contains(QStringLiteral("--ceviri"))) {
    hata = QStringLiteral("--arapca ile --ceviri birlikte verilemez.");
    return std::nullopt;
  }
  if (ayet && verilen.contains(QStringLiteral("--sure"))) {
    hata = QStringLiteral("--sure yalnızca --ara ile verilir; sureyi AYET içinde yazın.");
    return std::nullopt;
  }
  return istek;
}
