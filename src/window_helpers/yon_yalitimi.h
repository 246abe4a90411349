#pragma once

// A phrase of the reader's or an Arabic name set inside a Turkish sentence: a phrase in Arabic
// letters would otherwise turn the whole sentence right to left (its first strong letter sets
// the line's direction) and carry the punctuation beside it to the other end.

#include <QString>

// The phrase between U+2068 (first strong isolate) and U+2069 (pop directional isolate) when
// any of its characters can change the order of the text around it (right-to-left letters,
// Arabic digits, direction controls); a phrase that cannot is returned as it is.
QString YönüYalıt(const QString& ifade);
