#pragma once

// What the keyword, name and verse boxes do with a typed character, before the box takes it.

#include <QString>

// The name box shows capitals: ı becomes I and i becomes İ, every other letter its upper-case
// form (a character without a one-character upper form stays as it is).
QString AdKutusuKarakteri(const QString& karakter);

// The verse box takes digits, Backspace and "-" only.
bool AyetKutusunaGirerMi(const QString& karakter);

// The keyword box turns the apostrophe into "´", so a typed phrase never holds a quote.
QString AnahtarSözcükKarakteri(const QString& karakter);
