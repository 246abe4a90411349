// A good source set builds into files the engine reads back unchanged, whatever line ends, byte
// order mark, comments and blank lines the sources carry.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <filesystem>
#include <functional>

#include "geri_okuma.h"
#include "kaynak_fiksturu.h"
#include "motor.h"

namespace {

using Dönüşüm = std::function<void(std::vector<QByteArray>&)>;

struct KabulEdilenBiçim {
  const char* ad;
  Dönüşüm dönüşüm;  // applied to every source file
};

const KabulEdilenBiçim Biçimler[] = {
    {"Duz", [](std::vector<QByteArray>&) {}},
    {"BomVeCrlf",
     [](std::vector<QByteArray>& satırlar) {
       // Yaz appends '\n' after this '\r', which turns every line end into CRLF; the mark is put
       // only on the first line, which is the start of the file.
       for (QByteArray& satır : satırlar) satır += '\r';
       satırlar.front().prepend("\xEF\xBB\xBF");
     }},
    {"YorumVeBosSatirlar",
     [](std::vector<QByteArray>& satırlar) {
       satırlar.insert(satırlar.begin() + 1, {"", "   ", "\t"});
       satırlar.insert(satırlar.begin(), "# Açıklama: bu satır atlanır|1|2");
       satırlar.insert(satırlar.end(), {"", "#", "# Tanzil'in son açıklamaları", "#  1|1|x"});
     }},
};

// gtest calls PrintTo to show a parameter in failure output; printing only the name keeps it from
// dumping the struct's bytes.
void PrintTo(const KabulEdilenBiçim& d, std::ostream* os) { *os << d.ad; }

class KabulEdilenBiçimTesti : public testing::TestWithParam<KabulEdilenBiçim> {};

// Each format rewrites the sources, builds them, then reads the three tables back and compares
// them row by row with what fikstür.sureler says.
TEST_P(KabulEdilenBiçimTesti, BuildsAndReadsBackEveryRow) {
  KaynakFikstürü fikstür;
  // kurulum.ini is left as written; the expected rows come from fikstür.sureler, which the rewrite
  // does not change.
  for (auto& [ad, satırlar] : fikstür.satırlar)
    if (ad != QStringLiteral("kurulum.ini")) GetParam().dönüşüm(satırlar);
  fikstür.Yaz();
  VeriDosyalarınıDerle(fikstür.yollar());

  const VeritabanıSatırları okunan = VeritabanınıOku(fikstür);
  const VeritabanıSatırları beklenen = BeklenenSatırlar(fikstür);
  EXPECT_EQ(okunan.sureler, beklenen.sureler);
  EXPECT_EQ(okunan.ayetler, beklenen.ayetler);
  EXPECT_EQ(okunan.arapça, beklenen.arapça);
}

// The generator turns each format's ad into the test-name suffix, so each ad must be unique and
// made of letters, digits and underscores only, which the ASCII names keep.
INSTANTIATE_TEST_SUITE_P(Bicimler, KabulEdilenBiçimTesti, testing::ValuesIn(Biçimler),
                         [](const testing::TestParamInfo<KabulEdilenBiçim>& bilgi) {
                           return std::string(bilgi.param.ad);
                         });

// Each test starts from a fresh fixture that SetUp has already built once into its own target
// folder.
class DerlemeTesti : public testing::Test {
 protected:
  void SetUp() override {
    fikstür.Yaz();
    VeriDosyalarınıDerle(fikstür.yollar());
  }
  // Path of a named file inside the build's target folder.
  QString hedef(const char* ad) const { return QDir(fikstür.hedef()).filePath(ad); }
  KaynakFikstürü fikstür;
};

// The list is sorted by name and includes hidden entries, so any extra or leftover file in the
// target makes it fail.
TEST_F(DerlemeTesti, WritesOnlyTheThreeDataFiles) {
  EXPECT_EQ(KlasörİçeriğiniListele(fikstür.hedef()),
            (QStringList{"Zedoz", "Zedoz.kimlik", "Zedoz.mde"}));
}

TEST_F(DerlemeTesti, CredentialsFileIsOwnerOnlyAndHoldsTheInstallationValues) {
  namespace fs = std::filesystem;
  // QFile::encodeName gives the local file-name encoding, so std::filesystem can reach the
  // non-ASCII temporary path; only the owner read and write bits may be set.
  EXPECT_EQ(fs::status(QFile::encodeName(hedef(KimlikDosyasıAdı)).toStdString()).permissions(),
            fs::perms::owner_read | fs::perms::owner_write);
  const Kimlik okunan = KimlikOku(hedef(KimlikDosyasıAdı));
  EXPECT_EQ(okunan.yöneticiAdı, fikstür.kimlik.yöneticiAdı);
  EXPECT_EQ(okunan.yöneticiParolası, fikstür.kimlik.yöneticiParolası);
  EXPECT_EQ(okunan.programHesabı, fikstür.kimlik.programHesabı);
  EXPECT_EQ(okunan.programParolası, fikstür.kimlik.programParolası);
  EXPECT_EQ(okunan.programPID, fikstür.kimlik.programPID);
  EXPECT_EQ(okunan.veritabanıParolası, fikstür.kimlik.veritabanıParolası);
}

// Searches the raw bytes of the database and the workgroup for the UTF-8 form of both fixture
// passwords; streaming ad names the file that failed.
TEST_F(DerlemeTesti, NoPasswordIsStoredInTheClear) {
  for (const char* ad : {VeritabanıDosyası, ÇalışmaGrubuDosyası}) {
    QFile dosya(hedef(ad));
    ASSERT_TRUE(dosya.open(QIODevice::ReadOnly));
    const QByteArray içerik = dosya.readAll();
    EXPECT_FALSE(içerik.contains(fikstür.kimlik.yöneticiParolası.toUtf8())) << ad;
    EXPECT_FALSE(içerik.contains(fikstür.kimlik.veritabanıParolası.toUtf8())) << ad;
  }
}

// Logs on to the built workgroup as the fixture's administrator; the names must come in exactly
// this order and number three, so any extra account fails both checks.
TEST_F(DerlemeTesti, WorkgroupHoldsTheBuiltInAccountsOnly) {
  Motor().SetSystemDB(hedef(ÇalışmaGrubuDosyası));
  const auto alan =
      Motor().CreateWorkspace({}, fikstür.kimlik.yöneticiAdı, fikstür.kimlik.yöneticiParolası);
  EXPECT_EQ(alan->Users().Adlar(), (QStringList{"admin", "Creator", "Engine"}));
  EXPECT_EQ(alan->Users().Count(), 3);
}

TEST_F(DerlemeTesti, DatabaseRefusesAnotherPassword) {
  Motor().SetSystemDB(hedef(ÇalışmaGrubuDosyası));
  const auto alan =
      Motor().CreateWorkspace({}, fikstür.kimlik.yöneticiAdı, fikstür.kimlik.yöneticiParolası);
  // Only a MotorHatası with GeçersizParola passes; an open that succeeds reaches FAIL, and any
  // other exception type escapes and fails the test as well.
  try {
    alan->OpenDatabase(hedef(VeritabanıDosyası), true, true, ";PWD=başka");
    FAIL() << "opened with a wrong password";
  } catch (const MotorHatası& hata) {
    EXPECT_EQ(hata.numara(), HataNo::GeçersizParola);
  }
}

TEST_F(DerlemeTesti, RebuildReplacesTheFilesInPlace) {
  fikstür.sureler[0].metinler1[0] = QStringLiteral("Yenilenmiş metin");
  fikstür.satırlar.at("ceviri-1.txt")[0] = "1|1|Yenilenmiş metin";
  fikstür.Yaz();
  VeriDosyalarınıDerle(fikstür.yollar());
  EXPECT_EQ(KlasörİçeriğiniListele(fikstür.hedef()),
            (QStringList{"Zedoz", "Zedoz.kimlik", "Zedoz.mde"}));
  EXPECT_EQ(VeritabanınıOku(fikstür).ayetler, BeklenenSatırlar(fikstür).ayetler);
}

}  // namespace
