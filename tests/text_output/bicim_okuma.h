#pragma once

// Reading a rich text box's formatting one character at a time, as the eye sees it.

#include <QList>
#include <QTextCursor>
#include <cstdint>

#include "renk.h"
#include "zengin_metin_kutusu.h"

struct KarakterBiçimi {
  std::uint32_t renk;
  bool kalın;
  bool operator==(const KarakterBiçimi&) const = default;
};

inline KarakterBiçimi KarakterinBiçimi(const ZenginMetinKutusu& kutu, int yer) {
  QTextCursor imleç(kutu.document());
  imleç.setPosition(yer + 1);
  const QTextCharFormat biçim = imleç.charFormat();
  const std::uint32_t renk = biçim.hasProperty(QTextFormat::ForegroundBrush)
                                 ? RenktenRenkDeğeri(biçim.foreground().color())
                                 : 0;
  return {renk, biçim.fontWeight() > QFont::Normal};
}

// Positions of the characters drawn in red bold.
inline QList<int> KırmızıKalınYerler(const ZenginMetinKutusu& kutu) {
  QList<int> yerler;
  for (int i = 0; i < kutu.Text().size(); ++i)
    if (KarakterinBiçimi(kutu, i) == KarakterBiçimi{0x0000FF, true}) yerler.append(i);
  return yerler;
}

// True when every character outside the red bold ones is black and regular.
inline bool GerisiDüzMü(const ZenginMetinKutusu& kutu) {
  const QList<int> kırmızı = KırmızıKalınYerler(kutu);
  for (int i = 0; i < kutu.Text().size(); ++i)
    if (!kırmızı.contains(i) && !(KarakterinBiçimi(kutu, i) == KarakterBiçimi{0, false}))
      return false;
  return true;
}
