#include <gtest/gtest.h>

#include <QApplication>

#include "ozel_ev.h"

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings, caches and the runtime folder go to a throwaway place, never the user's own, and
  // one of the process's own: CTest runs test processes side by side, and a shared settings file
  // made them race.
  const ÖzelEv ev;
  QApplication uygulama(argc, argv);
  return RUN_ALL_TESTS();
}
