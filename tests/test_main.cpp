#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTemporaryDir>

#include "ozel_ev.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and caches go to a throwaway place, never the user's own, and one of the process's
  // own: CTest runs test processes side by side, and a shared settings file made them race.
  const ÖzelEv ev;
  // A runtime folder of the process's own (owner-only, as a session gives one): the program's
  // single-instance socket goes there, and nothing is left in the shared temporary folder.
  QTemporaryDir çalışma;
  qputenv("XDG_RUNTIME_DIR", QFile::encodeName(çalışma.path()));
  QApplication uygulama(argc, argv);
  return RUN_ALL_TESTS();
}
