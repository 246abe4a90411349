#include "sonuc_metinleri.h"

QString SonuçBaşlığı(const QString& ifade, int sureSayısı) {
  return u'"' + ifade + QStringLiteral("\" ifadesinin geçtiği ") + QString::number(sureSayısı) +
         QStringLiteral(" sure bulundu!");
}

QString AyetMetniEtiketi(int çeviri) {
  return QStringLiteral("Ayet &Metni") +
         (çeviri == 0 ? QStringLiteral(" (Lemirat Çevirisi)")
                      : QStringLiteral(" (Diyanet İşleri Başkanlığı Çevirisi)"));
}
