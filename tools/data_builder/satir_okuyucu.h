#pragma once

// Reading the plain text sources line by line, the way Tanzil writes them.

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

struct KaynakSatırı {
  int no;  // in the file, from 1, counting skipped lines too
  QString metin;
};

struct KaynakDosyası {
  QString ad;  // the file's name alone, for messages
  std::vector<KaynakSatırı> satırlar;
  int satırSayısı = 0;
};

// Reads a UTF-8 file: a byte order mark at the start is dropped, CRLF is taken as a line end,
// blank lines and lines starting with '#' are left out.  Fails on an unreadable file or a line
// that is not valid UTF-8.
KaynakDosyası KaynakDosyasıOku(const QString& yol);

// Splits on the first (alanSayısı - 1) '|' only, so the last field keeps any '|' of its own.
// Empty when the line has fewer fields.
std::optional<QStringList> AlanlaraBöl(const QString& satır, int alanSayısı);

// A whole number written in ASCII digits only (no sign, no blanks).
std::optional<int> SayıOku(const QString& metin);

// The same for a field of a source line; fails naming the file and line.  ne says what the field
// is, for the message.
int SayıAlanı(const QString& alan, const QString& ne, const QString& dosya, int satır);
