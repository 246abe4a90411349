#include <gtest/gtest.h>
#include <pwd.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

// Test processes that CTest ran side by side once shared one settings file and overwrote each
// other's values; each now has its own.
TEST(AyrıAyarlar, HerSınamaSürecininAyarKlasörüKendisine) {
  const QString kullanıcınınEvi = QString::fromLocal8Bit(getpwuid(getuid())->pw_dir);
  const QString klasör = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
  EXPECT_TRUE(klasör.startsWith(QDir::homePath() + "/")) << klasör.toStdString();
  EXPECT_FALSE(klasör.startsWith(kullanıcınınEvi + "/")) << klasör.toStdString();
}
