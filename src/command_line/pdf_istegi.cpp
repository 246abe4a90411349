/*
 * Parses the PDF request. Each option may appear only once, each valued option takes the next
 * argument whatever it is, and a sura must have been given by the end. DeğeriKoy checks and stores
 * one value.
 */
#include "pdf_istegi.h"

#include <QSet>

#include "kuran_sayilari.h"
#include "rakamli_sayi.h"

namespace {

std::optional<QString> DeğeriKoy(Pdfİsteği& istek, const QString& seçenek, const QString& değer) {
  if (seçenek == u"--pdf") {
    if (değer.isEmpty()) return QStringLiteral("PDF dosyasının adı boş olamaz.");
    istek.dosya = değer;
  } else if (seçenek == u"--ceviri") {
    // RakamlıSayı gives -1 for anything that is not pure digits, so "x" and "-1" fail alike; 2 is
    // stored as 1.
    const int çeviri = RakamlıSayı(değer);
    if (çeviri != 1 && çeviri != 2)
      return QStringLiteral("Çeviri numarası 1 ya da 2 olmalı: ") + değer;
    istek.çeviri = çeviri - 1;
  } else {
    // Only --sure reaches this branch, since the caller passes only the options in değerliler.
    const int sure = RakamlıSayı(değer);
    if (sure < 1 || sure > SureSayısı)
      return QStringLiteral("Sure numarası 1 ile 114 arasında olmalı: ") + değer;
    istek.birim = PdfBirimi::Sure;
    istek.no = sure;
  }
  return std::nullopt;
}

}  // namespace

bool PdfİsteğiMi(const QStringList& args) { return args.contains(QStringLiteral("--pdf")); }

std::optional<Pdfİsteği> PdfİsteğiniOku(const QStringList& args, QString& hata) {
  static const QStringList değerliler{QStringLiteral("--pdf"), QStringLiteral("--sure"),
                                      QStringLiteral("--ceviri")};
  Pdfİsteği istek;
  QSet<QString> verilen;
  for (qsizetype i = 0; i < args.size(); ++i) {
    const QString& seçenek = args[i];
    const bool değerli = değerliler.contains(seçenek);
    if (!değerli && seçenek != u"--arapca-yok") {
      hata = QStringLiteral("Bilinmeyen argüman: ") + seçenek;
      return std::nullopt;
    }
    if (verilen.contains(seçenek)) {
      hata = seçenek + QStringLiteral(" birden çok kez verildi.");
      return std::nullopt;
    }
    verilen.insert(seçenek);
    if (!değerli) {
      istek.arapça = false;
      continue;
    }
    // A valued option given as the last argument has nothing to take.
    if (i + 1 >= args.size()) {
      hata = seçenek + QStringLiteral(" için bir değer gerekli.");
      return std::nullopt;
    }
    // ++i consumes the value, so ["--pdf","--sure"] names a file "--sure" and then lacks a sura.
    if (const auto sorun = DeğeriKoy(istek, seçenek, args[++i])) {
      hata = *sorun;
      return std::nullopt;
    }
  }
  // no stays 0 until a valid --sure sets it.
  if (istek.no == 0) {
    hata = QStringLiteral("Yazılacak sure verilmedi: --sure N");
    return std::nullopt;
  }
  return istek;
}
