/*
 * Writes verse numbers in Arabic-Indic digits and attaches them, after the end-of-verse sign, to a
 * verse's text.
 */
#include "arapca_ayet.h"

QString ArapçaRakamlarla(int sayı) {
  QString rakamlar = QString::number(sayı);
  for (QChar& c : rakamlar)
    if (c.isDigit()) c = QChar(static_cast<char16_t>(0x0660 + (c.unicode() - u'0')));
  return rakamlar;
}

QString AyetSonuİşareti(int ayetNo) { return QChar(0x06DD) + ArapçaRakamlarla(ayetNo); }

QString ArapçaAyetMetni(const QString& metin, int ayetNo) {
  return metin + QChar(0x00A0) + AyetSonuİşareti(ayetNo);
}
