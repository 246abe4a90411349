#include "rakamli_sayi.h"

#include <algorithm>

int RakamlıSayı(const QString& metin) {
  const bool yalnızRakam = !metin.isEmpty() && std::all_of(metin.begin(), metin.end(), [](QChar c) {
    return c >= u'0' && c <= u'9';
  });
  bool tamam = false;
  const int sayı = metin.toInt(&tamam);
  return yalnızRakam && tamam ? sayı : -1;
}
