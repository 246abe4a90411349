#pragma once

// The program's one text comparison without regard to case: a one-to-one, per-character fold
// with the Turkish rules (I with ı, İ with i) in which the apostrophe forms count as equal and
// the circumflex letters as their plain ones (â as a, î as i, û as u).
// Being one-to-one it keeps positions, so a match on folded text marks the same place.

#include <QList>
#include <QString>

QChar Katla(QChar c);
QString Katla(const QString& metin);
// The same fold straight from UTF-8 bytes into hedef, whose buffer is reused: the same result as
// Katla(QString::fromUtf8(baytlar)) in one pass.
void Utf8Katla(QByteArrayView baytlar, QString& hedef);

bool EşitMi(const QString& a, const QString& b);
bool İleBaşlarMı(const QString& metin, const QString& önek);

// 0-based positions of every occurrence of ifade in metin, overlapping ones included.
QList<int> GeçtiğiYerler(const QString& metin, const QString& ifade);
// The same on text and phrase already folded.
QList<int> KatlanmışGeçtiğiYerler(const QString& katlanmışMetin, const QString& katlanmışİfade);
