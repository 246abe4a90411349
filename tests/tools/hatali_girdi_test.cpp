// Bad input is refused with a message naming the file and line, and never costs a good build.

#include <gtest/gtest.h>

#include <QFile>

#include "derleme_hatasi.h"
#include "kaynak_fiksturu.h"

namespace {

// How a case alters the fixture: replace one line, delete one, insert one before a line, or drop
// the whole file from satırlar.
enum class İşlem { Değiştir, Sil, Ekle, DosyayıSil };

// One bad-input case: ad is the test-name suffix, dosya the key in fikstür.satırlar, metin the
// text Değiştir and Ekle use, and beklenen the exact message the build must throw.
struct HatalıGirdi {
  const char* ad;
  const char* dosya;
  İşlem işlem;
  int satır;  // from 1; Ekle puts the new line at this place
  const char* metin;
  const char* beklenen;
};

// Translation lines: sura n holds 1 + n % 3 verses, so 1:1-2 are lines 1-2, 2:1-3 lines 3-5,
// 3:1 line 6, ..., 114:1 line 228.  Sura file line n is sura n; kurulum.ini line 1 is the group.
const HatalıGirdi Durumlar[] = {
    {"IkiAlan", "ceviri-1.txt", İşlem::Değiştir, 2, "1|2",
     "ceviri-1.txt:2: satır «sure|ayet|metin» biçiminde değil"},
    {"SureSayiDegil", "ceviri-1.txt", İşlem::Değiştir, 1, "a|1|x",
     "ceviri-1.txt:1: sure numarası bir sayı olmalı: «a»"},
    {"AyetSayiDegil", "ceviri-1.txt", İşlem::Değiştir, 2, "1|2b|x",
     "ceviri-1.txt:2: ayet numarası bir sayı olmalı: «2b»"},
    {"AyetIsaretli", "ceviri-1.txt", İşlem::Değiştir, 2, "1|+2|x",
     "ceviri-1.txt:2: ayet numarası bir sayı olmalı: «+2»"},
    {"SureSifir", "ceviri-1.txt", İşlem::Değiştir, 1, "0|1|x",
     "ceviri-1.txt:1: sure numarası 1 ile 114 arasında olmalı: 0"},
    {"Sure115", "ceviri-1.txt", İşlem::Ekle, 229, "115|1|x",
     "ceviri-1.txt:229: sure numarası 1 ile 114 arasında olmalı: 115"},
    {"AyetAtlaniyor", "ceviri-1.txt", İşlem::Değiştir, 4, "2|3|x",
     "ceviri-1.txt:4: 2. surenin ayet numarası 2 olmalı, 3 bulundu"},
    {"AyetTekrar", "ceviri-1.txt", İşlem::Değiştir, 5, "2|2|x",
     "ceviri-1.txt:5: 2. surenin ayet numarası 3 olmalı, 2 bulundu"},
    {"SureBirdenBaslamiyor", "ceviri-1.txt", İşlem::Değiştir, 3, "2|2|x",
     "ceviri-1.txt:3: 2. surenin ayet numarası 1 olmalı, 2 bulundu"},
    {"SureGeriDonuyor", "ceviri-1.txt", İşlem::Ekle, 6, "1|3|x",
     "ceviri-1.txt:6: 1. sure 2. sureden sonra gelemez"},
    {"BosMetin", "ceviri-1.txt", İşlem::Değiştir, 3, "2|1|   ",
     "ceviri-1.txt:3: 2:1 ayetinin metni boş"},
    {"GecersizUtf8", "ceviri-1.txt", İşlem::Değiştir, 2, "1|2|\xC3\x28",
     "ceviri-1.txt:2: satır geçerli UTF-8 değil"},
    {"EksikAyet", "ceviri-1.txt", İşlem::Sil, 2, "",
     "ceviri-1.txt:1: 1. surede 1 ayet var, 2 olmalı (sureler.txt:1)"},
    {"FazlaAyet", "ceviri-1.txt", İşlem::Ekle, 3, "1|3|fazla",
     "ceviri-1.txt:3: 1. surede 3 ayet var, 2 olmalı (sureler.txt:1)"},
    {"EksikSure", "ceviri-1.txt", İşlem::Sil, 6, "",
     "sureler.txt:3: 3. sure ceviri-1.txt dosyasında yok"},
    {"IkinciCeviriEksikSure", "ceviri-2.txt", İşlem::Sil, 228, "",
     "sureler.txt:114: 114. sure ceviri-2.txt dosyasında yok"},
    {"IkinciCeviriBosMetin", "ceviri-2.txt", İşlem::Değiştir, 1, "1|1|",
     "ceviri-2.txt:1: 1:1 ayetinin metni boş"},
    {"IkinciCeviriYok", "ceviri-2.txt", İşlem::DosyayıSil, 0, "", "ceviri-2.txt: dosya okunamadı"},
    {"ArapcaEksikAyet", "arapca.txt", İşlem::Sil, 5, "",
     "arapca.txt:4: 2. surede 2 ayet var, 3 olmalı (sureler.txt:2)"},
    {"ArapcaBosMetin", "arapca.txt", İşlem::Değiştir, 6, "3|1| ",
     "arapca.txt:6: 3:1 ayetinin metni boş"},
    {"ArapcaYok", "arapca.txt", İşlem::DosyayıSil, 0, "", "arapca.txt: dosya okunamadı"},
    {"SureUcAlan", "sureler.txt", İşlem::Değiştir, 1, "1|114|Ad",
     "sureler.txt:1: satır «numara|iniş sırası|ad|ayet sayısı» biçiminde değil"},
    {"SureAdindaAyrac", "sureler.txt", İşlem::Değiştir, 1, "1|114|A|d|2",
     "sureler.txt:1: satır «numara|iniş sırası|ad|ayet sayısı» biçiminde değil"},
    {"SureNumarasiKayik", "sureler.txt", İşlem::Değiştir, 2, "3|113|X|3",
     "sureler.txt:2: sure numarası 2 olmalı, 3 bulundu"},
    {"Sure113", "sureler.txt", İşlem::Sil, 114, "", "sureler.txt:113: 114 sure olmalı, 113 var"},
    {"Sure115Satir", "sureler.txt", İşlem::Ekle, 115, "115|115|Fazla|1",
     "sureler.txt:115: 114 sureden fazlası var"},
    {"InisSifir", "sureler.txt", İşlem::Değiştir, 1, "1|0|Ad|2",
     "sureler.txt:1: iniş sırası 1 ile 114 arasında olmalı: 0"},
    {"InisTekrar", "sureler.txt", İşlem::Değiştir, 2, "2|114|Ad|3",
     "sureler.txt:2: iniş sırası «114» ikinci kez geçiyor (ilki 1. satırda)"},
    {"AdBos", "sureler.txt", İşlem::Değiştir, 1, "1|114| |2", "sureler.txt:1: sure adı boş"},
    {"AdTirnak", "sureler.txt", İşlem::Değiştir, 1, "1|114|Al'i|2",
     "sureler.txt:1: sure adında tek tırnak olamaz: «Al'i»"},
    {"AdTekrar", "sureler.txt", İşlem::Değiştir, 2, "2|113|Sûre-i Çığ 1|3",
     "sureler.txt:2: sure adı «Sûre-i Çığ 1» ikinci kez geçiyor (ilki 1. satırda)"},
    {"AyetSayisiSifir", "sureler.txt", İşlem::Değiştir, 3, "3|112|Ad|0",
     "sureler.txt:3: ayet sayısı en az 1 olmalı"},
    {"SureDosyasiFazlaSayiyor", "sureler.txt", İşlem::Değiştir, 1, "1|114|Sûre-i Çığ 1|3",
     "ceviri-1.txt:2: 1. surede 2 ayet var, 3 olmalı (sureler.txt:1)"},
    {"KurulumPIDYok", "kurulum.ini", İşlem::Sil, 6, "",
     "kurulum.ini: [Kimlik] ProgramPID değeri eksik"},
    {"KurulumParolaBos", "kurulum.ini", İşlem::Değiştir, 7,
     "VeritabaniParolasi=", "kurulum.ini: [Kimlik] VeritabaniParolasi değeri eksik"},
    {"KurulumGrupYok", "kurulum.ini", İşlem::Değiştir, 1, "[Baska]",
     "kurulum.ini: [Kimlik] YoneticiAdi değeri eksik"},
    {"KurulumYok", "kurulum.ini", İşlem::DosyayıSil, 0, "", "kurulum.ini: dosya okunamadı"},
};

// gtest calls PrintTo for failure output; only the case name is printed.
void PrintTo(const HatalıGirdi& d, std::ostream* os) { *os << d.ad; }

// satır counts from 1, so line n is begin() + n - 1, and at() throws std::out_of_range for an
// unknown file name. Ekle with one past the last line appends: Sure115 uses 229 on the 228-line
// ceviri-1.txt (114 suras with 1 + n % 3 verses each), so the iterator is end().
void Uygula(const HatalıGirdi& d, KaynakFikstürü& fikstür) {
  std::vector<QByteArray>& satırlar = fikstür.satırlar.at(QString::fromUtf8(d.dosya));
  const auto yer = satırlar.begin() + (d.satır - 1);
  switch (d.işlem) {
    case İşlem::Değiştir:
      *yer = d.metin;
      break;
    case İşlem::Sil:
      satırlar.erase(yer);
      break;
    case İşlem::Ekle:
      satırlar.insert(yer, d.metin);
      break;
    case İşlem::DosyayıSil:
      fikstür.satırlar.erase(QString::fromUtf8(d.dosya));
      break;
  }
}

// The build's message, or an empty text when it did not fail.
QString DerlemeHatasıMesajı(const DerlemeYolları& yollar) {
  // Only DerlemeHatası is caught; any other exception leaves this function and fails the test.
  try {
    VeriDosyalarınıDerle(yollar);
  } catch (const DerlemeHatası& hata) {
    return hata.mesaj();
  }
  return {};
}

// Maps each name in the folder to its bytes; a file that cannot be opened is left out, so the map
// then differs from the good build's.
std::map<QString, QByteArray> İçerikler(const QString& klasör) {
  std::map<QString, QByteArray> içerikler;
  for (const QString& ad : KlasörİçeriğiniListele(klasör)) {
    QFile dosya(klasör + "/" + ad);
    if (dosya.open(QIODevice::ReadOnly)) içerikler[ad] = dosya.readAll();
  }
  return içerikler;
}

class HatalıGirdiTesti : public testing::TestWithParam<HatalıGirdi> {};

// First builds the good set and records its three files, then breaks one source and builds into
// the same folder: the message must match exactly and every good file must keep its bytes. A
// second build into a folder that did not exist must fail with the same message and leave that
// folder empty.
TEST_P(HatalıGirdiTesti, RefusedWithFileAndLineAndKeepsTheGoodBuild) {
  KaynakFikstürü fikstür;
  fikstür.Yaz();
  VeriDosyalarınıDerle(fikstür.yollar());
  const std::map<QString, QByteArray> iyiDosyalar = İçerikler(fikstür.hedef());
  ASSERT_EQ(iyiDosyalar.size(), 3u);

  Uygula(GetParam(), fikstür);
  // Yaz writes only the files still in satırlar, so without this removal a DosyayıSil case would
  // still find the good file from the first write; for the other cases Yaz writes the file again
  // anyway.
  QFile::remove(fikstür.yollar().kaynak + "/" + QString::fromUtf8(GetParam().dosya));
  fikstür.Yaz();
  EXPECT_EQ(DerlemeHatasıMesajı(fikstür.yollar()), QString::fromUtf8(GetParam().beklenen));
  EXPECT_EQ(İçerikler(fikstür.hedef()), iyiDosyalar);

  DerlemeYolları boşHedef = fikstür.yollar();
  // "hedef-bos" lies inside the fixture's temporary folder beside hedef, so it goes away with it.
  boşHedef.hedef += QStringLiteral("-bos");
  EXPECT_EQ(DerlemeHatasıMesajı(boşHedef), QString::fromUtf8(GetParam().beklenen));
  // Listing a folder that does not exist gives an empty list, so this holds whether or not the
  // failed build created the folder.
  EXPECT_TRUE(KlasörİçeriğiniListele(boşHedef.hedef).isEmpty());
}

// Each case's ad becomes the test-name suffix, so the names must be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(Durumlar, HatalıGirdiTesti, testing::ValuesIn(Durumlar),
                         [](const testing::TestParamInfo<HatalıGirdi>& bilgi) {
                           return std::string(bilgi.param.ad);
                         });

}  // namespace
