/*
 * Reads numbers typed in Latin, Arabic-Indic or Persian digits. LatinRakamlarla maps both Arabic
 * digit blocks to ASCII, and RakamlıSayı then accepts only an all-digit string that toInt can
 * read.
 */
#include "rakamli_sayi.h"

#include <algorithm>

QString LatinRakamlarla(const QString& yazılan) {
  QString metin = yazılan;
  for (QChar& c : metin) {
    const char16_t u = c.unicode();
    if (u >= 0x0660 && u <= 0x0669) c = QChar(u'0' + (u - 0x0660));
    if (u >= 0x06F0 && u <= 0x06F9) c = QChar(u'0' + (u - 0x06F0));
  }
  return metin;
}

int RakamlıSayı(const QString& yazılan) {
  const QString metin = LatinRakamlarla(yazılan);
  const bool yalnızRakam = !metin.isEmpty() && std::all_of(metin.begin(), metin.end(), [](QChar c) {
    return c >= u'0' && c <= u'9';
  });
  bool tamam = false;
  // toInt fails on overflow, so "99999999999" gives -1.
  const int sayı = metin.toInt(&tamam);
  return yalnızRakam && tamam ? sayı : -1;
}
