#include "sorgu_degerleri.h"

QString MetinDeğeri(const QString& değer) {
  QString sonuç = değer;
  return sonuç.replace('\'', QLatin1String("''"));
}

QString DesenDeğeri(const QString& ifade) {
  QString sonuç;
  sonuç.reserve(ifade.size() * 2);
  for (const QChar c : ifade) {
    if (c == '*' || c == '?' || c == '#' || c == '[') {
      sonuç += '[';
      sonuç += c;
      sonuç += ']';
    } else if (c == '\'') {
      sonuç += QLatin1String("''");
    } else if (c.isNull()) {
      // No SQL literal can hold a NUL: the list of every other character, negated, matches it.
      sonuç += QStringLiteral("[!\u0001-\uFFFF]");
    } else {
      sonuç += c;
    }
  }
  return sonuç;
}

QString SayıDeğeri(const QString& değer) {
  qsizetype i = 0;
  while (i < değer.size() && değer[i] == ' ') ++i;
  while (i + 1 < değer.size() && değer[i] == '0' && değer[i + 1].isDigit()) ++i;
  QString rakamlar;
  // Only ASCII digits: other scripts' digits would read as text in the query.
  for (; i < değer.size() && değer[i] >= '0' && değer[i] <= '9' && rakamlar.size() < 18; ++i)
    rakamlar += değer[i];
  return rakamlar.isEmpty() ? QStringLiteral("0") : rakamlar;
}
