/*
 * Resolves the XDG base folders from the environment, accepting only absolute values, and can
 * remove the values that fail this rule so that later look-ups agree.
 */
#include "xdg_klasorleri.h"

#include <QDir>
#include <QFile>
#include <QStringList>

namespace {

QString mutlakYol(const char* değişken) {
  const QString değer = qEnvironmentVariable(değişken);
  // An unset variable and an empty one both give an empty result, since an empty text is not an
  // absolute path.
  return QDir::isAbsolutePath(değer) ? değer : QString();
}

QString klasör(const char* değişken, const char* evAltı) {
  const QString değer = mutlakYol(değişken);
  return değer.isEmpty() ? QDir::homePath() + QLatin1String(evAltı) : değer;
}

}  // namespace

QString XdgVeriKlasörü() { return klasör("XDG_DATA_HOME", "/.local/share"); }
QString XdgÖnbellekKlasörü() { return klasör("XDG_CACHE_HOME", "/.cache"); }
QString XdgÇalışmaKlasörü() { return mutlakYol("XDG_RUNTIME_DIR"); }

void XdgDeğişkenleriniAyıkla() {
  for (const char* ad : {"XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_STATE_HOME",
                         "XDG_RUNTIME_DIR"}) {
    // Only a variable that is set but not absolute is unset; an absolute one is left as it is.
    if (qEnvironmentVariableIsSet(ad) && mutlakYol(ad).isEmpty()) qunsetenv(ad);
  }
  for (const char* ad : {"XDG_DATA_DIRS", "XDG_CONFIG_DIRS"}) {
    if (!qEnvironmentVariableIsSet(ad)) continue;
    QStringList mutlaklar;
    for (const QString& yol : qEnvironmentVariable(ad).split(u':', Qt::SkipEmptyParts))
      if (QDir::isAbsolutePath(yol)) mutlaklar << yol;
    // A list with no absolute entry left is removed rather than set empty. Otherwise it is
    // rewritten without its relative and empty entries: "/usr/share:rel:" becomes "/usr/share".
    if (mutlaklar.isEmpty())
      qunsetenv(ad);
    else
      qputenv(ad, QFile::encodeName(mutlaklar.join(u':')));
  }
}
