#pragma once

// Making values safe before they go into a query text.

#include <QString>

// A text value inside '...': quotes doubled.
QString MetinDeğeri(const QString& değer);
// A phrase inside a LIKE pattern '...': pattern characters bracketed so that they match
// literally, quotes doubled, a NUL written as a list that matches only NUL.
QString DesenDeğeri(const QString& ifade);
// A whole number: the value read as a number (leading blanks skipped, leading digits taken,
// "0" when there are none) and written as plain decimal digits.
QString SayıDeğeri(const QString& değer);
