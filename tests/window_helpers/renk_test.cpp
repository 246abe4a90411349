#include "renk.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QPalette>

namespace {

struct RenkDurumu {
  std::uint32_t değer;
  QColor renk;
};

TEST(RenkDeğeri, MaviYeşilKırmızıSırası) {
  const RenkDurumu durumlar[] = {
      {0x000000FF, QColor(255, 0, 0)}, {0x0000FF00, QColor(0, 255, 0)},
      {0x00FF0000, QColor(0, 0, 255)}, {0x00808000, QColor(0, 128, 128)},
      {0x00C00000, QColor(0, 0, 192)}, {0x000040C0, QColor(192, 64, 0)},
      {0x00000000, QColor(0, 0, 0)},   {0x00FFFFFF, QColor(255, 255, 255)},
  };
  for (const auto& d : durumlar) {
    EXPECT_EQ(RenkDeğerindenRenk(d.değer), d.renk) << std::hex << d.değer;
    EXPECT_EQ(RenktenRenkDeğeri(d.renk), d.değer) << std::hex << d.değer;
  }
}

TEST(RenkDeğeri, SistemRenkleriPalettenGelir) {
  const QPalette palet = QApplication::palette();
  EXPECT_EQ(RenkDeğerindenRenk(0x8000000F), palet.color(QPalette::Button));
  EXPECT_EQ(RenkDeğerindenRenk(0x80000012), palet.color(QPalette::ButtonText));
  EXPECT_EQ(RenkDeğerindenRenk(0x80000010), palet.color(QPalette::Dark));
}

}  // namespace
