#include <gtest/gtest.h>

#include <QApplication>
#include <QStandardPaths>

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  qputenv("QT_QPA_PLATFORM", "offscreen");
  // Settings and caches go to a throwaway place, never the user's own.
  QStandardPaths::setTestModeEnabled(true);
  QApplication uygulama(argc, argv);
  return RUN_ALL_TESTS();
}
