/*
 * Decides what happens to one typed character before a box takes it. The name box upper-cases
 * letters, with Turkish dotted and dotless i; the verse box filters characters; and the keyword
 * box swaps the apostrophe.
 */
#include "tus_kurallari.h"

QString AdKutusuKarakteri(const QString& karakter) {
  // Input that is not exactly one character passes through unchanged.
  if (karakter.size() != 1) return karakter;
  const QChar c = karakter.front();
  if (c == u'ı') return QStringLiteral("I");
  if (c == u'i') return QStringLiteral("İ");
  return QString(c.toUpper());
}

bool AyetKutusunaGirerMi(const QString& karakter) {
  if (karakter.size() != 1) return false;
  const QChar c = karakter.front();
  return c == u'\b' || c == u'-' || (c >= u'0' && c <= u'9');
}

QString AnahtarSözcükKarakteri(const QString& karakter) {
  return karakter == QStringLiteral("'") ? QStringLiteral("´") : karakter;
}
