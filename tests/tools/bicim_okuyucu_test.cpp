// Reading the word forms file: folded as the program compares words, each pair once, a wrong
// line named, a missing file taken as none.

#include "bicim_okuyucu.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "derleme_hatasi.h"

namespace {

QString Yaz(const QTemporaryDir& dizin, const QByteArray& içerik) {
  const QString yol = dizin.filePath(QString::fromLatin1(BiçimDosyası));
  QFile dosya(yol);
  if (!dosya.open(QIODevice::WriteOnly) || dosya.write(içerik) != içerik.size())
    throw std::runtime_error("fixture");
  return yol;
}

TEST(BiçimleriOku, KatlanmışVeTekrarsızÇiftler) {
  QTemporaryDir dizin;
  const QString yol = Yaz(dizin,
                          "kalbi|kalbi kalp\n"
                          "KALBİ|kalp\n"     // folds to the same form
                          "rahmân|rahman\n"  // the circumflex as the program compares
                          "kur’an'ı|kur'an\n");
  const std::vector<std::pair<QString, QString>> beklenen{
      {"kalbi", "kalbi"}, {"kalbi", "kalp"}, {"rahman", "rahman"}, {"kur'an'ı", "kur'an"}};
  EXPECT_EQ(BiçimleriOku(yol), beklenen);
}

TEST(BiçimleriOku, YanlışSatırıAdlandırırYokDosyaBoştur) {
  QTemporaryDir dizin;
  EXPECT_TRUE(BiçimleriOku(dizin.filePath(QStringLiteral("yok.txt"))).empty());
  for (const QByteArray& yanlış :
       {QByteArray("kalp|kalp\nkalbi\n"), QByteArray("kalp|kalp\n|kalp\n"),
        QByteArray("kalp|kalp\nkalbi| \n")}) {
    try {
      BiçimleriOku(Yaz(dizin, yanlış));
      ADD_FAILURE() << yanlış.toStdString();
    } catch (const DerlemeHatası& h) {
      EXPECT_TRUE(h.mesaj().contains(QStringLiteral("bicimler.txt:2"))) << h.mesaj().toStdString();
    }
  }
}

}  // namespace
