// LibreOffice itself lays out the file handed to the word processor: the Arabic line right to
// left against the right margin in the Arabic font, the Turkish lines against the left one.

#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "basili_sayfa.h"
#include "duz_odt.h"

namespace {

TEST(ArapçaOdt, LibreOfficeArapçaSatırıSağaDayalıAmiriİleDizer) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  QTemporaryDir iş;
  ASSERT_TRUE(iş.isValid());
  QFile dosya(iş.filePath(QStringLiteral("arapca.fodt")));
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.write(
      DüzOdtBelgesi(QStringLiteral("Fatiha (5/1)\n\nFatiha 1:2\n"
                                   "ٱلۡحَمۡدُ لِلَّهِ رَبِّ ٱلۡعَٰلَمِينَ\u00A0\u06DD٢\n"
                                   "Hamd, alemlerin Rabbi Allah'a mahsustur.")));
  dosya.close();
  QProcess süreç;
  süreç.setProcessChannelMode(QProcess::MergedChannels);
  // A profile of its own: nothing of the user's LibreOffice is read or changed.
  süreç.start(soffice, {"-env:UserInstallation=file://" + iş.filePath("profil"), "--headless",
                        "--convert-to", "pdf", "--outdir", iş.path(), dosya.fileName()});
  ASSERT_TRUE(süreç.waitForFinished(180000)) << süreç.errorString().toStdString();
  const BasılıBelge pdf = BasılıBelgeyiOku(iş.filePath(QStringLiteral("arapca.pdf")));
  ASSERT_TRUE(pdf.hata.isEmpty()) << pdf.hata.toStdString() << süreç.readAll().toStdString();

  bool amiriGömülü = false;
  for (const BasılıYazıTipi& y : pdf.yazıTipleri)
    amiriGömülü = amiriGömülü || (y.ad.contains(QStringLiteral("AmiriQuran")) && y.gömülü);
  EXPECT_TRUE(amiriGömülü);

  const double genişlik = pdf.sayfalar.value(0).width();
  double arapçaSağ = 0, arapçaSol = genişlik, türkçeSol = genişlik;
  for (const BasılıSözcük& s : pdf.sözcükler) {
    if (s.metin.isRightToLeft()) {
      arapçaSağ = std::max(arapçaSağ, s.kutu.right());
      arapçaSol = std::min(arapçaSol, s.kutu.left());
    } else {
      türkçeSol = std::min(türkçeSol, s.kutu.left());
    }
  }
  ASSERT_GT(arapçaSağ, 0) << "the Arabic words are on the page";
  // Against the right margin as the Turkish text is against the left one.
  EXPECT_NEAR(genişlik - arapçaSağ, türkçeSol, 6);
  EXPECT_GT(arapçaSol, genişlik / 3);
}

}  // namespace
