// veri_derleyici --kaynak FOLDER --kurulum FILE --hedef FOLDER
// Builds Zedoz.mde, Zedoz and Zedoz.kimlik from Tanzil-format texts.

#include <QCommandLineParser>
#include <QCoreApplication>
#include <cstdio>

#include "derleme_hatasi.h"
#include "derleyici.h"
#include "motor_hatasi.h"

namespace {

// Writes one message line to standard error as UTF-8.
void Yaz(const QString& mesaj) { std::fprintf(stderr, "%s\n", qUtf8Printable(mesaj)); }

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication uygulama(argc, argv);
  QCommandLineParser ayrıştırıcı;
  ayrıştırıcı.setApplicationDescription(
      QStringLiteral("Çeviri metinlerinden Zedoz.mde, Zedoz ve Zedoz.kimlik dosyalarını derler."));
  ayrıştırıcı.addHelpOption();
  const QCommandLineOption kaynak(QStringLiteral("kaynak"),
                                  QStringLiteral("ceviri-1.txt, ceviri-2.txt, arapca.txt ve "
                                                 "sureler.txt dosyalarının klasörü."),
                                  QStringLiteral("klasör"));
  const QCommandLineOption kurulum(QStringLiteral("kurulum"),
                                   QStringLiteral("Kimlik bilgilerini taşıyan kurulum dosyası."),
                                   QStringLiteral("dosya"));
  const QCommandLineOption hedef(QStringLiteral("hedef"),
                                 QStringLiteral("Veri dosyalarının yazılacağı klasör."),
                                 QStringLiteral("klasör"));
  ayrıştırıcı.addOptions({kaynak, kurulum, hedef});
  // QCommandLineParser::process handles --help and unknown options itself and ends the program,
  // before the checks below run.
  ayrıştırıcı.process(uygulama);
  // All three options are required. A missing one stops with exit code 2, which keeps it apart
  // from the code 1 of a failed build.
  for (const QCommandLineOption* seçenek : {&kaynak, &kurulum, &hedef}) {
    if (!ayrıştırıcı.isSet(*seçenek)) {
      // names().constFirst() is the option's single name, such as "kaynak", giving «--kaynak
      // verilmedi».
      Yaz(QStringLiteral("veri_derleyici: --%1 verilmedi").arg(seçenek->names().constFirst()));
      return 2;
    }
  }
  // Only DerlemeHatası and MotorHatası are turned into messages; either gives exit code 1. The
  // braces fill DerlemeYolları in field order: kaynak, kurulum, hedef.
  try {
    VeriDosyalarınıDerle(
        {ayrıştırıcı.value(kaynak), ayrıştırıcı.value(kurulum), ayrıştırıcı.value(hedef)});
  } catch (const DerlemeHatası& hata) {
    Yaz(QStringLiteral("veri_derleyici: ") + hata.mesaj());
    return 1;
  } catch (const MotorHatası& hata) {
    Yaz(QStringLiteral("veri_derleyici: veritabanı motoru hatası %1: %2")
            .arg(hata.numara())
            .arg(hata.açıklama()));
    return 1;
  }
  return 0;
}
