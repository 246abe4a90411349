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

// The original platform's system colours the forms use, by their index: window background
// (0x05), window text (0x08), button face (0x0F), button shadow (0x10) and button text (0x12).
// A palette with a colour of its own in every role tells each mapping from the default one.
TEST(RenkDeğeri, SistemRenkleriPalettenGelir) {
  const QPalette eski = QApplication::palette();
  QPalette palet;
  const QPalette::ColorRole roller[] = {QPalette::Base,      QPalette::Text,       QPalette::Button,
                                        QPalette::Dark,      QPalette::ButtonText, QPalette::Window,
                                        QPalette::WindowText};
  int sıra = 0;
  for (QPalette::ColorRole rol : roller) {
    ++sıra;
    palet.setColor(rol, QColor(10 + 30 * sıra, 7 * sıra, 200));
  }
  QApplication::setPalette(palet);
  const struct {
    std::uint32_t değer;
    QPalette::ColorRole rol;
  } durumlar[] = {
      {0x80000005, QPalette::Base},       {0x80000008, QPalette::Text},
      {0x8000000F, QPalette::Button},     {0x80000010, QPalette::Dark},
      {0x80000012, QPalette::ButtonText}, {0x80000001, QPalette::WindowText},
  };
  for (const auto& d : durumlar)
    EXPECT_EQ(RenkDeğerindenRenk(d.değer), palet.color(d.rol)) << std::hex << d.değer;
  QApplication::setPalette(eski);
}

}  // namespace
