/*
 * Holds the module-wide start-up values and runs the first steps: title, single-copy check, screen
 * check and platform flag. KlasördenBaşlat runs only when all of them answered true, with the data
 * folder found from the program's own folder.
 */
#include "giris_modulu.h"

#include <QCoreApplication>

#include "giris_adimlari.h"
#include "veri_klasoru.h"

QString ProgramBaşlığı;
QString ProgramKlasörü;
QString AyarUygulamaAdı;
bool NTPlatformuMu = false;

QString ProgramBaşlığıOluştur(int büyük, int küçük, int revizyon) {
  // Minor and revision join with no separator: 2, 1, 5 give "2.15".
  return QStringLiteral("Pirimtel - Selvaran %1.%2%3").arg(büyük).arg(küçük).arg(revizyon);
}

bool Main(const AnaPencereAdımları& anaPencere) {
  // Qt needs no common-control initialisation; the trap is in force from the first step.
  const bool sürdü = Sırayla({
      [] {
        ProgramBaşlığı = ProgramBaşlığıOluştur(SELVARAN_SURUM_BUYUK, SELVARAN_SURUM_KUCUK,
                                               SELVARAN_SURUM_REVIZYON);
        return true;
      },
      [] { return ÖncekiKopyaAdımı(ProgramBaşlığı); },
      [] { return EkranıDenetle(EkranGenişliğiTwip()); },
      [] {
        WindowsSürümünüDenetle();
        return true;
      },
  });
  return sürdü &&
         KlasördenBaşlat(VeriKlasörünüBul(QCoreApplication::applicationDirPath()), anaPencere);
}
