#pragma once

// Hits counted straight from the data packages by a small node script, to check our search
// against something that shares none of its code.

#include <QString>
#include <QStringList>

// "sura|verse" of every verse of translation çeviri (1 or 2), or of the Arabic text (3), holding
// ifade, in reading order.
QStringList BağımsızSayım(int çeviri, const QString& ifade);
// The distinct suras of those hits, in order.
QStringList BağımsızSureler(int çeviri, const QString& ifade);
