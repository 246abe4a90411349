// The Mushaf's units as the builder reads them from the extracted package lists, and the
// refusal of lists that do not fit the suras or the known beginnings.

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <map>

#include "birim_okuyucu.h"
#include "derleme_hatasi.h"
#include "derleyici.h"
#include "sure_okuyucu.h"
#include "veri_kopyasi.h"

namespace {

// A copy of the real extracted sura file and units, whose lines a case may change.
class BirimKaynağı {
 public:
  // Each file is read from the real extracted texts, and a missing one stops the test with an
  // exception. The empty piece after the final newline is dropped, so line n sits at index n-1 and
  // Oku can write each line back followed by '\n'.
  BirimKaynağı() {
    for (const char* ad : {SureDosyası, CüzDosyası, SayfaDosyası, SecdeDosyası}) {
      QFile dosya(MetinKlasörü() + QString::fromLatin1(ad));
      if (!dosya.open(QIODevice::ReadOnly)) throw std::runtime_error("no extracted texts");
      // The map is keyed by pointer, so lookups compare addresses: a case must name the file with
      // the same constant used here, as Durumlar does.
      satırlar[ad] = dosya.readAll().split('\n');
      if (satırlar[ad].back().isEmpty()) satırlar[ad].removeLast();
    }
  }
  // Every call rewrites all four files into the temporary folder from the current lines, then
  // deletes those listed in silinenler. Hata can therefore run before and after a case changes the
  // lines.
  MushafBirimleri Oku() const {
    for (const auto& [ad, dosyaSatırları] : satırlar) {
      QFile dosya(dizin_.filePath(QString::fromLatin1(ad)));
      if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw std::runtime_error("cannot write");
      for (const QByteArray& satır : dosyaSatırları) dosya.write(satır + '\n');
    }
    for (const char* ad : silinenler) QFile::remove(dizin_.filePath(QString::fromLatin1(ad)));
    // The suras are read from the same folder, so a changed sura file also reaches BirimleriOku.
    return BirimleriOku(QDir(dizin_.path()), SureleriOku(dizin_.filePath(SureDosyası)));
  }
  // Returns an empty string when reading succeeds. Only DerlemeHatası is caught; any other
  // exception fails the test.
  QString Hata() const {
    try {
      Oku();
    } catch (const DerlemeHatası& hata) {
      return hata.mesaj();
    }
    return {};
  }

  // Public so each case can edit the lines or list files to delete before calling Oku or Hata.
  std::map<const char*, QList<QByteArray>> satırlar;
  std::vector<const char*> silinenler;

 private:
  // The copies live only as long as this object.
  QTemporaryDir dizin_;
};

struct Başlangıç {
  const char* birim;  // "cüz" or "sayfa"
  int no;
  MushafAyeti ilk;
};

// A sample of known beginnings, checked at index no-1 of the matching list.
const Başlangıç Başlangıçlar[] = {
    {"cüz", 1, {1, 1}},        {"cüz", 2, {2, 142}},     {"cüz", 3, {2, 253}},
    {"cüz", 15, {17, 1}},      {"cüz", 16, {18, 75}},    {"cüz", 30, {78, 1}},
    {"sayfa", 1, {1, 1}},      {"sayfa", 2, {2, 1}},     {"sayfa", 3, {2, 6}},
    {"sayfa", 293, {17, 105}}, {"sayfa", 604, {112, 1}},
};

TEST(BirimOkuyucu, RealListsBeginWhereTheMushafDoes) {
  const MushafBirimleri birimler = BirimKaynağı().Oku();
  ASSERT_EQ(birimler.cüzBaşları.size(), 30u);
  ASSERT_EQ(birimler.sayfaBaşları.size(), 604u);
  for (const Başlangıç& b : Başlangıçlar) {
    const auto& başlar = QByteArray(b.birim) == "cüz" ? birimler.cüzBaşları : birimler.sayfaBaşları;
    EXPECT_EQ(başlar[b.no - 1], b.ilk) << b.birim << " " << b.no;
  }
}

// 22:18 is the only verse of sura 22 in the list; a line for 22:77 is refused in the SecdeHac77
// case.
TEST(BirimOkuyucu, FourteenSajdasWithoutTheSecondOfHac) {
  const std::vector<MushafAyeti> beklenen{{7, 206}, {13, 15}, {16, 50}, {17, 109}, {19, 58},
                                          {22, 18}, {25, 60}, {27, 26}, {32, 15},  {38, 24},
                                          {41, 38}, {53, 62}, {84, 21}, {96, 19}};
  EXPECT_EQ(BirimKaynağı().Oku().secdeler, beklenen);
}

// The sura file stays. With all three unit files gone, reading gives empty lists and no error,
// while deleting only the pages file is refused in the SayfalarYok case.
TEST(BirimOkuyucu, AFolderWithoutTheUnitsGivesNone) {
  BirimKaynağı kaynak;
  kaynak.silinenler = {CüzDosyası, SayfaDosyası, SecdeDosyası};
  const MushafBirimleri birimler = kaynak.Oku();
  EXPECT_TRUE(birimler.cüzBaşları.empty());
  EXPECT_TRUE(birimler.sayfaBaşları.empty());
  EXPECT_TRUE(birimler.secdeler.empty());
}

enum class İşlem { Değiştir, Sil, Ekle, DosyayıSil };

struct HatalıBirim {
  const char* ad;
  const char* dosya;
  İşlem işlem;
  int satır;  // from 1
  const char* metin;
  const char* beklenen;
};

const HatalıBirim Durumlar[] = {
    {"CuzIkiAlan", CüzDosyası, İşlem::Değiştir, 3, "3|2",
     "cuzler.txt:3: satır «cüz numarası|sure numarası|ayet numarası» biçiminde değil"},
    {"CuzSayiDegil", CüzDosyası, İşlem::Değiştir, 3, "3|2|x",
     "cuzler.txt:3: ayet numarası bir sayı olmalı: «x»"},
    {"CuzNumarasiKayik", CüzDosyası, İşlem::Değiştir, 3, "4|2|253",
     "cuzler.txt:3: cüz numarası 3 olmalı, 4 bulundu"},
    {"IlkCuzBirBirDegil", CüzDosyası, İşlem::Değiştir, 1, "1|1|2",
     "cuzler.txt:1: 1. cüz 1:1 ayetinde başlamalı, 1:2 bulundu"},
    {"AyetYok", CüzDosyası, İşlem::Değiştir, 3, "3|2|287", "cuzler.txt:3: 2:287 diye bir ayet yok"},
    {"SureYok", CüzDosyası, İşlem::Değiştir, 3, "3|115|1", "cuzler.txt:3: 115:1 diye bir ayet yok"},
    {"CuzGeriDonuyor", CüzDosyası, İşlem::Değiştir, 4, "4|2|200",
     "cuzler.txt:4: 4. cüz 2:200 ayetinde başlıyor, 3. cüz 2:253 ayetinde başladıktan sonra "
     "başlamalı"},
    {"CuzBosKaliyor", CüzDosyası, İşlem::Değiştir, 4, "4|2|253",
     "cuzler.txt:4: 4. cüz 2:253 ayetinde başlıyor, 3. cüz 2:253 ayetinde başladıktan sonra "
     "başlamalı"},
    {"IkinciCuzKaymis", CüzDosyası, İşlem::Değiştir, 2, "2|2|141",
     "cuzler.txt:2: 2. cüz 2:142 ayetinde başlamalı, 2:141 bulundu"},
    {"OtuzuncuCuzKaymis", CüzDosyası, İşlem::Değiştir, 30, "30|78|2",
     "cuzler.txt:30: 30. cüz 78:1 ayetinde başlamalı, 78:2 bulundu"},
    {"YirmiDokuzCuz", CüzDosyası, İşlem::Sil, 30, "", "cuzler.txt:29: 30 cüz olmalı, 29 var"},
    {"OtuzBirCuz", CüzDosyası, İşlem::Ekle, 31, "31|114|1",
     "cuzler.txt:31: 30 cüz olmalı, fazlası var"},
    {"IkinciSayfaKaymis", SayfaDosyası, İşlem::Değiştir, 2, "2|2|2",
     "sayfalar.txt:2: 2. sayfa 2:1 ayetinde başlamalı, 2:2 bulundu"},
    {"SonSayfaKaymis", SayfaDosyası, İşlem::Değiştir, 604, "604|111|5",
     "sayfalar.txt:604: 604. sayfa 112:1 ayetinde başlamalı, 111:5 bulundu"},
    {"SayfaEksik", SayfaDosyası, İşlem::Sil, 300, "",
     "sayfalar.txt:300: sayfa numarası 300 olmalı, 301 bulundu"},
    {"SecdeHac77", SecdeDosyası, İşlem::Ekle, 7, "22|77",
     "secdeler.txt:7: 22:77 Hanefî okunuşta secde ayeti değil"},
    {"SecdeTekrar", SecdeDosyası, İşlem::Ekle, 2, "7|206",
     "secdeler.txt:2: secde ayeti 7:206, 7:206 ayetinden sonra gelmeli"},
    {"SecdeEksik", SecdeDosyası, İşlem::Sil, 14, "",
     "secdeler.txt:13: 14 secde ayeti olmalı, 13 var"},
    {"SecdeAyetYok", SecdeDosyası, İşlem::Değiştir, 1, "7|207",
     "secdeler.txt:1: 7:207 diye bir ayet yok"},
    {"SayfalarYok", SayfaDosyası, İşlem::DosyayıSil, 0, "", "sayfalar.txt: dosya okunamadı"},
    {"SurelerBaskaKuran", SureDosyası, İşlem::Değiştir, 114, "114|21|Nas|7",
     "cuzler.txt: cüz ve sayfalar 6236 ayetlik Kur'an'ındır, sureler.txt 6237 ayet sayıyor"},
};

void PrintTo(const HatalıBirim& d, std::ostream* os) { *os << d.ad; }

class HatalıBirimTesti : public testing::TestWithParam<HatalıBirim> {};

TEST_P(HatalıBirimTesti, RefusedWithFileAndLine) {
  const HatalıBirim& d = GetParam();
  BirimKaynağı kaynak;
  // The untouched copy must be accepted, so the expected message can come only from the change
  // below.
  ASSERT_EQ(kaynak.Hata(), QString());
  // at() throws if the file is not a key, rather than adding an empty list.
  QList<QByteArray>& satırlar = kaynak.satırlar.at(d.dosya);
  switch (d.işlem) {
    case İşlem::Değiştir:
      satırlar[d.satır - 1] = d.metin;
      break;
    case İşlem::Sil:
      satırlar.removeAt(d.satır - 1);
      break;
    case İşlem::Ekle:
      // Inserting before index satır-1 makes the new text line satır.
      satırlar.insert(d.satır - 1, d.metin);
      break;
    case İşlem::DosyayıSil:
      // Uses neither satır nor metin; the file is simply left out of the folder.
      kaynak.silinenler.push_back(d.dosya);
      break;
  }
  EXPECT_EQ(kaynak.Hata(), QString::fromUtf8(d.beklenen));
}

// Each instance is named by its ad field, which is why those names stay ASCII.
INSTANTIATE_TEST_SUITE_P(Durumlar, HatalıBirimTesti, testing::ValuesIn(Durumlar),
                         [](const testing::TestParamInfo<HatalıBirim>& bilgi) {
                           return std::string(bilgi.param.ad);
                         });

}  // namespace
