#include "ozel_ev.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>

ÖzelEv::ÖzelEv() {
  const QByteArray ev = QFile::encodeName(klasör_.path());
  qputenv("HOME", ev);
  qputenv("XDG_CONFIG_HOME", ev + "/.config");
  qputenv("XDG_CACHE_HOME", ev + "/.cache");
  qputenv("XDG_DATA_HOME", ev + "/.local/share");
  // A runtime folder closed to others, as a session gives one: the program's single-instance
  // socket goes there, and nothing is left in the shared temporary folder.
  const QString çalışma = klasör_.filePath(QStringLiteral("calisma"));
  QDir().mkdir(çalışma);
  QFile::setPermissions(çalışma, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(çalışma));
  // No session bus, said so at once.  Without an address libdbus forks dbus-launch on the X
  // display: a daemon outliving the test, and under the sanitizers a child that can hang for
  // good (forked while another thread held the allocator's lock), holding the start-up up.
  qputenv("DBUS_SESSION_BUS_ADDRESS", "disabled:");
  QStandardPaths::setTestModeEnabled(true);
}
