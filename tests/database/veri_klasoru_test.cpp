// Where the program looks for its data: beside itself first (a build, a folder copied whole),
// otherwise in the installation's data folder relative to its own place, wherever the
// installation lies.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "veri_klasoru.h"

namespace {

// What lies in the program's folder, and whether the installation's data folder is there.
enum class Yan { Boş, ÜçDosya, YalnızVeritabanı, YalnızKimlik, KırıkBağlantı, Klasör };
enum class Kurulu { Yok, Klasör, Dosya };
enum class Bulunan { Yanı, Kurulu };

struct Durum {
  const char* ad;
  Yan yan;
  Kurulu kurulu;
  Bulunan bulunan;
};

void Dosya(const QString& yol) {
  QFile dosya(yol);
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly)) << yol.toStdString();
}

}  // namespace

TEST(VeriKlasörü, ÖnceProgramınYanıSonraKurulumunKlasörü) {
  const Durum durumlar[] = {
      {"a build: the data beside it", Yan::ÜçDosya, Kurulu::Klasör, Bulunan::Yanı},
      {"a build with nothing installed", Yan::ÜçDosya, Kurulu::Yok, Bulunan::Yanı},
      // One file beside it is a folder copied in part: the missing ones are named there.
      {"only the database beside it", Yan::YalnızVeritabanı, Kurulu::Klasör, Bulunan::Yanı},
      {"only the credentials beside it", Yan::YalnızKimlik, Kurulu::Klasör, Bulunan::Yanı},
      {"a broken link beside it", Yan::KırıkBağlantı, Kurulu::Klasör, Bulunan::Yanı},
      {"a folder in the database's place", Yan::Klasör, Kurulu::Klasör, Bulunan::Yanı},
      {"an installation", Yan::Boş, Kurulu::Klasör, Bulunan::Kurulu},
      {"neither", Yan::Boş, Kurulu::Yok, Bulunan::Yanı},
      {"a file where the data folder belongs", Yan::Boş, Kurulu::Dosya, Bulunan::Yanı},
  };
  for (const Durum& d : durumlar) {
    SCOPED_TRACE(d.ad);
    QTemporaryDir kök;
    ASSERT_TRUE(kök.isValid());
    const QString program = kök.path() + QStringLiteral("/opt/x/lib/selvaran");
    const QString kurulu = kök.path() + QStringLiteral("/opt/x/share/selvaran");
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(kurulu).path()));
    switch (d.yan) {
      case Yan::Boş:
        break;
      case Yan::ÜçDosya:
        for (const char* ad : {"/Zedoz.mde", "/Zedoz", "/Zedoz.kimlik"})
          Dosya(program + QLatin1String(ad));
        break;
      case Yan::YalnızVeritabanı:
        Dosya(program + "/Zedoz.mde");
        break;
      case Yan::YalnızKimlik:
        Dosya(program + "/Zedoz.kimlik");
        break;
      case Yan::KırıkBağlantı:
        ASSERT_TRUE(QFile::link(program + "/yok", program + "/Zedoz"));
        break;
      case Yan::Klasör:
        ASSERT_TRUE(QDir().mkpath(program + "/Zedoz.mde"));
        break;
    }
    if (d.kurulu == Kurulu::Klasör) {
      ASSERT_TRUE(QDir().mkpath(kurulu));
    } else if (d.kurulu == Kurulu::Dosya) {
      Dosya(kurulu);
    }

    const QString beklenen = d.bulunan == Bulunan::Yanı ? program : kurulu;
    // Given as a folder name may come: with a separator at its end or a detour in it.
    EXPECT_EQ(VeriKlasörünüBul(program, QStringLiteral("../../share/selvaran")), beklenen);
    EXPECT_EQ(VeriKlasörünüBul(program + "/", QStringLiteral("../../share/selvaran")), beklenen);
    EXPECT_EQ(VeriKlasörünüBul(program + "/../selvaran", QStringLiteral("../../share/selvaran")),
              beklenen);
  }
}

// The install rules' own layout, found from the program's place under any prefix.
TEST(VeriKlasörü, KurulumKurallarınınYerleşimiHerÖnekte) {
  for (const char* önek : {"/usr", "/usr/local", "/opt/selvaran-2"}) {
    SCOPED_TRACE(önek);
    QTemporaryDir kök;
    ASSERT_TRUE(kök.isValid());
    const QString program = kök.path() + QLatin1String(önek) + "/lib/selvaran";
    const QString kurulu = kök.path() + QLatin1String(önek) + "/share/selvaran";
    ASSERT_TRUE(QDir().mkpath(program));
    ASSERT_TRUE(QDir().mkpath(kurulu));
    EXPECT_EQ(VeriKlasörünüBul(program), kurulu);
    // From a folder at another depth the same steps lead elsewhere: its own folder stays.
    EXPECT_EQ(VeriKlasörünüBul(kök.path() + QLatin1String(önek) + "/lib"),
              kök.path() + QLatin1String(önek) + "/lib");
  }
}
