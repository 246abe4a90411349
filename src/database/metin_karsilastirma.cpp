#include "metin_karsilastirma.h"

QChar Katla(QChar c) {
  switch (c.unicode()) {
    case u'I':
      return QChar(u'ı');
    case u'İ':
      return QChar(u'i');
    // The keyword box turns a typed apostrophe into ´, while the texts use ' and ’.
    case u'\'':
    case u'’':
    case u'‘':
    case u'´':
    case u'ʼ':
      return QChar(u'\'');
    default:
      return c.toLower();
  }
}

QString Katla(const QString& metin) {
  QString sonuç(metin.size(), Qt::Uninitialized);
  for (qsizetype i = 0; i < metin.size(); ++i) sonuç[i] = Katla(metin[i]);
  return sonuç;
}

bool EşitMi(const QString& a, const QString& b) {
  if (a.size() != b.size()) return false;
  for (qsizetype i = 0; i < a.size(); ++i)
    if (Katla(a[i]) != Katla(b[i])) return false;
  return true;
}

bool İleBaşlarMı(const QString& metin, const QString& önek) {
  return önek.size() <= metin.size() && EşitMi(metin.left(önek.size()), önek);
}

QList<int> KatlanmışGeçtiğiYerler(const QString& katlanmışMetin, const QString& katlanmışİfade) {
  QList<int> yerler;
  if (katlanmışİfade.isEmpty()) return yerler;
  for (qsizetype p = katlanmışMetin.indexOf(katlanmışİfade); p >= 0;
       p = katlanmışMetin.indexOf(katlanmışİfade, p + 1))
    yerler << static_cast<int>(p);
  return yerler;
}

QList<int> GeçtiğiYerler(const QString& metin, const QString& ifade) {
  return KatlanmışGeçtiğiYerler(Katla(metin), Katla(ifade));
}
