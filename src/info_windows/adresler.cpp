#include "adresler.h"

#include <QDesktopServices>
#include <QUrl>

QString MesajSayfasıAdresi() {
  // The program's name goes in as it is, not encoded.
  return ÜreticiWebSitesi + QStringLiteral("/asp/mesaj/mesaj.asp?ProgramAdi=" SELVARAN_URUN_ADI);
}

QString EPostaAdresi() { return QStringLiteral("mailto:") + ÜreticiEPostaAdresi; }

void AdresiAç(const QString& adres) { QDesktopServices::openUrl(QUrl(adres)); }
