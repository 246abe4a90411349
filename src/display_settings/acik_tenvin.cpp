/*
 * Swaps the open-tanween signs between their stored and drawn forms, one character for one, in a
 * copy of the text, so length and positions do not change.
 */
#include "acik_tenvin.h"

#include <array>
#include <utility>

namespace {

// (the text's sign, the font's sign)
constexpr std::array<std::pair<char16_t, char16_t>, 3> Tenvinler{{
    {u'\u0657', u'\u08F0'},  // open fathatan
    {u'\u065E', u'\u08F1'},  // open dammatan
    {u'\u0656', u'\u08F2'},  // open kasratan
}};

QString Değiştir(QString metin, bool çizime) {
  for (QChar& c : metin) {
    for (const auto& [saklanan, çizilen] : Tenvinler) {
      // Toward drawing, the text's sign is sought and the font's is written; going back, the
      // reverse. The first match ends the search for that character.
      if (c.unicode() == (çizime ? saklanan : çizilen)) {
        c = QChar(çizime ? çizilen : saklanan);
        break;
      }
    }
  }
  return metin;
}

}  // namespace

QString AçıkTenvinleÇiz(QString metin) { return Değiştir(std::move(metin), true); }

QString AçıkTenviniGeriÇevir(QString metin) { return Değiştir(std::move(metin), false); }
