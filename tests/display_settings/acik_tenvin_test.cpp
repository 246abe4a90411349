// The open tanween drawn with the Quran font's own signs: every verse of the Quran, as the
// reading window draws it, shapes in that font alone, with no missing glyph.

#include <gtest/gtest.h>

#include <QFile>
#include <QFont>

#include "acik_tenvin.h"
#include "arapca_ayet.h"
#include "arapca_yazi_tipi.h"
#include "glif_denetimi.h"
#include "veri_kopyasi.h"

namespace {

struct Ayet {
  QString yer;  // "2:255"
  int no;
  QString metin;
};

// The Arabic text as the data builder stores it, from the extracted package text.
QList<Ayet> ArapçaAyetler() {
  QFile dosya(MetinKlasörü() + "arapca.txt");
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  QList<Ayet> ayetler;
  for (const QString& satır : QString::fromUtf8(dosya.readAll()).split(u'\n', Qt::SkipEmptyParts)) {
    const QStringList p = satır.split(u'|');
    ayetler.append({p[0] + u':' + p[1], p[1].toInt(), p.mid(2).join(u'|')});
  }
  return ayetler;
}

TEST(AçıkTenvin, EachSignForItsOwnAndBack) {
  const struct {
    QString saklanan, çizilen;
  } durumlar[] = {
      {QStringLiteral("هُدٗى"), QStringLiteral("هُد\u08F0ى")},      // 2:2
      {QStringLiteral("عَظِيمٞ"), QStringLiteral("عَظِيم\u08F1")},    // 2:7
      {QStringLiteral("بِشَيۡءٖ"), QStringLiteral("بِشَيۡء\u08F2")},    // 2:255
      {QStringLiteral("أَحَدٌ ٱللَّهُ"), QStringLiteral("أَحَدٌ ٱللَّهُ")},  // closed tanween stays
      {QStringLiteral("\u0657\u065E\u0656x"), QStringLiteral("\u08F0\u08F1\u08F2x")},
      {QString(), QString()},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(AçıkTenvinleÇiz(d.saklanan), d.çizilen) << d.saklanan.toStdString();
    EXPECT_EQ(AçıkTenviniGeriÇevir(d.çizilen), d.saklanan) << d.saklanan.toStdString();
  }
}

TEST(AçıkTenvin, EveryVerseShapesInTheQuranFontWithNoMissingGlyph) {
  const QString aile = ArapçaYazıTipiAilesi();
  ASSERT_EQ(aile, QStringLiteral("Amiri Quran")) << "fonts-hosny-amiri is a dependency";
  QFont yazı(aile);
  yazı.setPointSize(24);
  const QList<Ayet> ayetler = ArapçaAyetler();
  ASSERT_EQ(ayetler.size(), 6236);
  int paketleBozuk = 0, açıkTenvinli = 0;
  for (const Ayet& a : ayetler) {
    const QString çizilen = AçıkTenvinleÇiz(ArapçaAyetMetni(a.metin, a.no));
    EXPECT_EQ(GlifSorunları(çizilen, yazı), GlifSorunu{}) << a.yer.toStdString();
    EXPECT_EQ(AçıkTenviniGeriÇevir(çizilen), ArapçaAyetMetni(a.metin, a.no)) << a.yer.toStdString();
    if (çizilen != ArapçaAyetMetni(a.metin, a.no)) {
      ++açıkTenvinli;
      if (GlifSorunları(ArapçaAyetMetni(a.metin, a.no), yazı) != GlifSorunu{}) ++paketleBozuk;
    }
  }
  EXPECT_EQ(açıkTenvinli, 3518);
  // The text's own signs lose U+065E to another font: the check above sees such a fault.
  EXPECT_GT(paketleBozuk, 1000);
}

}  // namespace
