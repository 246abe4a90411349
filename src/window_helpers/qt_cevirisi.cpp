#include "qt_cevirisi.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

bool QtÇevirileriniYükle() {
  // The program speaks Turkish whatever the desktop's language; "qt" pulls in qtbase's dialogs.
  static QTranslator çeviri;
  if (!çeviri.isEmpty()) return true;
  const bool yüklendi =
      çeviri.load(QLocale(QLocale::Turkish), QStringLiteral("qt"), QStringLiteral("_"),
                  QLibraryInfo::path(QLibraryInfo::TranslationsPath));
  return yüklendi && QCoreApplication::installTranslator(&çeviri);
}
