#pragma once

// The heading line that names a sura above printed or exported verse text, and the text made
// of it: order of revelation first, then the position in the Quran, as the windows show them.

#include <QString>

QString SureBaşlığı(const QString& sureAdı, const QString& inişSırası,
                    const QString& kurandakiSırası);

// The heading, two line breaks (one empty line), then the text.
QString BaşlıklıMetin(const QString& başlık, const QString& metin);
