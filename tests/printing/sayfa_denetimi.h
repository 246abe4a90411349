#pragma once

// The checks every printed verse page must pass, as a person reads the paper: the heading and
// the verse in that order, at the print size, inside the part of the paper the printer reaches,
// one empty line between them, the heading bold and nothing else.

#include <QString>

struct SayfaÖzeti {
  int sayfa = 0;
  int ayetSatırı = 0;           // lines the verse takes
  double başlıkYüksekliği = 0;  // points, the heading words' box
};

// Records a test failure for every check the PDF fails.
SayfaÖzeti SayfayıDenetle(const QString& pdf, const QString& başlık, const QString& ayet);
