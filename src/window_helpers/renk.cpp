/*
 * Converts 0x00BBGGRR colour values to QColor and back, low byte red; a value with the top bit set
 * instead takes a role of the application palette, chosen by its low 16 bits, with unlisted
 * indexes giving WindowText.
 */
#include "renk.h"

#include <QApplication>
#include <QPalette>

namespace {

constexpr std::uint32_t SistemRengiBiti = 0x80000000u;

QPalette::ColorRole SistemRengiRolü(std::uint32_t sıra) {
  switch (sıra) {
    case 0x05:
      return QPalette::Base;
    case 0x08:
      return QPalette::Text;
    case 0x0F:
      return QPalette::Button;
    case 0x10:
      return QPalette::Dark;
    case 0x12:
      return QPalette::ButtonText;
    default:
      return QPalette::WindowText;
  }
}

}  // namespace

QColor RenkDeğerindenRenk(std::uint32_t renk) {
  if (renk & SistemRengiBiti) return QApplication::palette().color(SistemRengiRolü(renk & 0xFFFFu));
  return QColor(renk & 0xFFu, (renk >> 8) & 0xFFu, (renk >> 16) & 0xFFu);
}

std::uint32_t RenktenRenkDeğeri(const QColor& renk) {
  return static_cast<std::uint32_t>(renk.red()) | static_cast<std::uint32_t>(renk.green()) << 8 |
         static_cast<std::uint32_t>(renk.blue()) << 16;
}
