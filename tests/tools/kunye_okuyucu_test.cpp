// The suras' Arabic names and places of revelation as the builder reads them from the
// extracted package file, and the refusal of a file that does not fit.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "derleme_hatasi.h"
#include "kunye_okuyucu.h"
#include "veri_kopyasi.h"

namespace {

// Reads the real extracted file from MetinKlasörü and splits it on '\n'; the empty piece after the
// trailing newline is dropped, so the list holds one entry a line and the last line can be removed
// by index.
QList<QByteArray> GerçekSatırlar() {
  QFile dosya(MetinKlasörü() + QString::fromLatin1(KünyeDosyası));
  if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted sura facts");
  QList<QByteArray> satırlar = dosya.readAll().split('\n');
  if (satırlar.back().isEmpty()) satırlar.removeLast();
  return satırlar;
}

// Writes the lines under the same file name into a fresh temporary folder and reads that folder
// with KünyeleriOku; close flushes the file before it is read. On DerlemeHatası the message goes
// to hata when one is given, and the result is empty.
std::vector<SureKünyesi> Oku(const QList<QByteArray>& satırlar, QString* hata = nullptr) {
  QTemporaryDir dizin;
  QFile dosya(QDir(dizin.path()).filePath(QString::fromLatin1(KünyeDosyası)));
  if (!dosya.open(QIODevice::WriteOnly)) throw std::runtime_error("cannot write");
  for (const QByteArray& satır : satırlar) dosya.write(satır + '\n');
  dosya.close();
  try {
    return KünyeleriOku(QDir(dizin.path()));
  } catch (const DerlemeHatası& h) {
    if (hata) *hata = h.mesaj();
  }
  return {};
}

// Suras are checked by number at index sura - 1, and 28 of the 114 must be Medinan.
TEST(KünyeOkuyucu, RealFileNamesEverySuraAndItsPlace) {
  const std::vector<SureKünyesi> künyeler = Oku(GerçekSatırlar());
  ASSERT_EQ(künyeler.size(), 114u);
  const struct {
    int sure;
    const char* ad;
    const char* yer;
  } bilinenler[] = {{1, "الفاتحة", "Mekke"},
                    {2, "البقرة", "Medine"},
                    {9, "التوبة", "Medine"},
                    {26, "الشعراء", "Mekke"},
                    {114, "الناس", "Mekke"}};
  for (const auto& b : bilinenler) {
    EXPECT_EQ(künyeler[b.sure - 1].sure, b.sure);
    EXPECT_EQ(künyeler[b.sure - 1].arapçaAd, QString::fromUtf8(b.ad)) << b.sure;
    EXPECT_EQ(künyeler[b.sure - 1].indiğiYer, QString::fromUtf8(b.yer)) << b.sure;
  }
  EXPECT_EQ(std::count_if(künyeler.begin(), künyeler.end(),
                          [](const SureKünyesi& k) { return k.indiğiYer == u"Medine"; }),
            28);
}

// A folder without the file is not an error: the reader gives an empty list.
TEST(KünyeOkuyucu, AFolderWithoutTheFileGivesNone) {
  QTemporaryDir dizin;
  EXPECT_TRUE(KünyeleriOku(QDir(dizin.path())).empty());
}

TEST(KünyeOkuyucu, FaultyLinesAreRefusedWithTheirLine) {
  const struct {
    int satır;  // from 1; 0 removes the last line
    const char* metin;
    const char* beklenen;
  } durumlar[] = {
      {2, "2|البقرة|Medina",
       "sure_kunyeleri.txt:2: iniş yeri «Mekke» ya da «Medine» olmalı: «Medina»"},
      {3, "3|Al-i Imran|Medine",
       "sure_kunyeleri.txt:3: Arapça ad Arap harfleriyle yazılmamış: «Al-i Imran»"},
      {4, "4|البقرة|Medine", "sure_kunyeleri.txt:4: Arapça ad «البقرة» ikinci kez geçiyor"},
      {5, "6|المائدة|Medine", "sure_kunyeleri.txt:5: sure numarası 5 olmalı, 6 bulundu"},
      {6, "6|الأنعام", "sure_kunyeleri.txt:6: satır «numara|Arapça ad|iniş yeri» biçiminde değil"},
      {0, "", "sure_kunyeleri.txt:113: 114 sure olmalı, 113 var"},
  };
  for (const auto& d : durumlar) {
    QList<QByteArray> satırlar = GerçekSatırlar();
    if (d.satır == 0)
      satırlar.removeLast();
    else
      satırlar[d.satır - 1] = d.metin;
    QString hata;
    EXPECT_TRUE(Oku(satırlar, &hata).empty()) << d.metin;
    EXPECT_EQ(hata, QString::fromUtf8(d.beklenen));
  }
}

}  // namespace
