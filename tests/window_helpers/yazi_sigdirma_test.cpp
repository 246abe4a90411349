#include "yazi_sigdirma.h"

#include <gtest/gtest.h>

#include <QFontMetrics>
#include <QLabel>

namespace {
int Genişlik(const QLabel& etiket) {
  return QFontMetrics(etiket.font()).horizontalAdvance(etiket.text());
}
}  // namespace

// Captions are fitted once per font, caption and place and the answer is kept: every label
// must still get the font that fits its own place.
TEST(YazıSığdırma, BaşlıkYerineSığarYaDaEnKüçükPuntoyaİner) {
  const QString başlık = QStringLiteral("Kur'andaki Sırası:");
  const int doğal = QFontMetrics(QLabel().font()).horizontalAdvance(başlık);
  const struct {
    int yer;
    bool daraltılır;
  } durumlar[] = {
      {doğal + 10, false}, {doğal, false},    {doğal - 8, true},   {doğal - 20, true},
      {doğal - 8, true},   {doğal / 3, true}, {doğal + 10, false},
  };
  const double punto = QLabel().font().pointSizeF();
  for (int tekrar = 0; tekrar < 2; ++tekrar) {
    for (const auto& d : durumlar) {
      SCOPED_TRACE(testing::Message() << "yer " << d.yer << ", tekrar " << tekrar);
      QLabel etiket(başlık);
      etiket.resize(d.yer, 20);
      Sığdır(&etiket, başlık);
      EXPECT_EQ(etiket.font().stretch() == QFont::Condensed, d.daraltılır);
      if (!d.daraltılır) {
        EXPECT_EQ(etiket.font().pointSizeF(), punto);
      } else if (etiket.font().pointSizeF() > 7) {
        EXPECT_LE(Genişlik(etiket), d.yer);
        // One step larger would not have fitted.
        QFont büyük = etiket.font();
        büyük.setPointSizeF(büyük.pointSizeF() + 0.25);
        if (büyük.pointSizeF() <= punto) {
          EXPECT_GT(QFontMetrics(büyük).horizontalAdvance(başlık), d.yer);
        }
      } else {
        EXPECT_EQ(etiket.font().pointSizeF(), 7);
        EXPECT_GT(d.yer, 0);
      }
    }
  }
}
