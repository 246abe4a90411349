/*
 * Builds the result heading, with the phrase passed through YönüYalıt, and the verse box caption,
 * where any çeviri other than 0 names the second translation.
 */
#include "sonuc_metinleri.h"

#include "yon_yalitimi.h"

QString SonuçBaşlığı(const QString& ifade, int sureSayısı) {
  return u'"' + YönüYalıt(ifade) + QStringLiteral("\" ifadesinin geçtiği ") +
         QString::number(sureSayısı) + QStringLiteral(" sure bulundu!");
}

QString AyetMetniEtiketi(int çeviri) {
  return QStringLiteral("Ayet &Metni") +
         (çeviri == 0 ? QStringLiteral(" (Lemirat Çevirisi)")
                      : QStringLiteral(" (Diyanet İşleri Başkanlığı Çevirisi)"));
}
