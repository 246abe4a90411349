/*
 * Builds the heading and places it above a text; for example, "Ad", "5" and "1" give "Ad (5/1)".
 */
#include "sure_basligi.h"

QString SureBaşlığı(const QString& sureAdı, const QString& inişSırası,
                    const QString& kurandakiSırası) {
  return sureAdı + QStringLiteral(" (") + inişSırası + u'/' + kurandakiSırası + u')';
}

QString BaşlıklıMetin(const QString& başlık, const QString& metin) {
  return başlık + QStringLiteral("\n\n") + metin;
}
