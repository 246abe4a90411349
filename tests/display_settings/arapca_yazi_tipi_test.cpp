// The Arabic font family: Amiri Quran where it is installed, otherwise a family fontconfig
// lists for Arabic, otherwise nothing; tried on private fontconfig configurations that hold
// only some of the machine's font folders.

#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <memory>

#include "arapca_yazi_tipi.h"
#include "turkce_yazi_tipleri.h"

namespace {

struct YapılandırmaBırakıcı {
  void operator()(FcConfig* y) const { FcConfigDestroy(y); }
};
using Yapılandırma = std::unique_ptr<FcConfig, YapılandırmaBırakıcı>;

// A configuration holding the fonts of the given folders only, its cache in a folder of its own.
Yapılandırma Klasörlerle(const QStringList& klasörler) {
  static const QTemporaryDir önbellek;
  Yapılandırma y(FcConfigCreate());
  const QByteArray xml = "<?xml version=\"1.0\"?><fontconfig><cachedir>" +
                         önbellek.path().toUtf8() + "</cachedir></fontconfig>";
  FcConfigParseAndLoadFromMemory(y.get(), reinterpret_cast<const FcChar8*>(xml.constData()),
                                 FcTrue);
  for (const QString& k : klasörler)
    FcConfigAppFontAddDir(y.get(), reinterpret_cast<const FcChar8*>(k.toUtf8().constData()));
  return y;
}

const QString AmiriKlasörü = QStringLiteral("/usr/share/fonts/opentype/fonts-hosny-amiri");
const QString DejaVuKlasörü = QStringLiteral("/usr/share/fonts/truetype/dejavu");

TEST(ArapçaYazıTipi, AmiriQuranWhenInstalled) {
  ASSERT_TRUE(QDir(AmiriKlasörü).exists()) << "fonts-hosny-amiri is a dependency";
  EXPECT_EQ(ArapçaYazıTipiAilesi(), QStringLiteral("Amiri Quran"));
  const Yapılandırma ikisi = Klasörlerle({DejaVuKlasörü, AmiriKlasörü});
  EXPECT_EQ(ArapçaYazıTipiAilesi(ikisi.get()), QStringLiteral("Amiri Quran"));
}

TEST(ArapçaYazıTipi, AnotherArabicFamilyWithoutAmiri) {
  ASSERT_TRUE(QDir(DejaVuKlasörü).exists());
  const Yapılandırma yalnızDejaVu = Klasörlerle({DejaVuKlasörü});
  const QStringList arapçaAileler = DilinYazıTipiAileleri("ar", yalnızDejaVu.get());
  ASSERT_FALSE(arapçaAileler.isEmpty()) << "DejaVu Sans covers Arabic";
  EXPECT_FALSE(arapçaAileler.contains(QStringLiteral("Amiri Quran")));
  const QString aile = ArapçaYazıTipiAilesi(yalnızDejaVu.get());
  EXPECT_TRUE(arapçaAileler.contains(aile)) << aile.toStdString();
}

TEST(ArapçaYazıTipi, NothingWhenNoFontCoversArabic) {
  const Yapılandırma boş = Klasörlerle({});
  EXPECT_TRUE(DilinYazıTipiAileleri("ar", boş.get()).isEmpty());
  EXPECT_EQ(ArapçaYazıTipiAilesi(boş.get()), QString());
}

}  // namespace
