// The private print queue of the tests is the default destination whatever the user running
// them keeps in ~/.cups: a default of their own there would turn every print test into a
// failure of the harness, not of the program.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QPrinterInfo>

#include "cups_pdf_kuyrugu.h"

TEST(CupsKuyruğu, KullanıcınınKendiVarsayılanıYokSayılır) {
  const QString ayarlar = QDir::homePath() + "/.cups";
  ASSERT_TRUE(QDir().mkpath(ayarlar));
  QFile seçenekler(ayarlar + "/lpoptions");
  ASSERT_TRUE(seçenekler.open(QIODevice::WriteOnly));
  seçenekler.write("Default SelvaranPDF/kopya sides=two-sided-long-edge\n");
  seçenekler.close();

  CUPS_PDF_KUYRUGU_GEREKLI();
  EXPECT_EQ(QPrinterInfo::defaultPrinterName(), QStringLiteral("SelvaranPDF"));
}
