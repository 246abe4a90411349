/*
 * While an instance lives, its kaydet slot takes QDesktopServices' http, https and mailto
 * requests, appending each address to adresler; destruction unregisters them.
 */
#include "adres_kaydedici.h"

#include <QDesktopServices>

namespace {
const QStringList Şemalar{QStringLiteral("http"), QStringLiteral("https"),
                          QStringLiteral("mailto")};
}

AdresKaydedici::AdresKaydedici() {
  for (const QString& şema : Şemalar) QDesktopServices::setUrlHandler(şema, this, "kaydet");
}

AdresKaydedici::~AdresKaydedici() {
  for (const QString& şema : Şemalar) QDesktopServices::unsetUrlHandler(şema);
}

void AdresKaydedici::kaydet(const QUrl& adres) { adresler.append(adres.toString()); }
