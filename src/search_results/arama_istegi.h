#pragma once

// Reading the command-line search's arguments.

#include <QString>
#include <QStringList>
#include <optional>

struct Aramaİsteği {
  QString ifade;
  int çeviri = 0;  // 0 or 1, as everywhere in the program
  int sure = 0;    // 0: all suras
};

inline const char* const AramaKullanımı =
    "Kullanım: selvaran --ara İFADE [--ceviri 1|2] [--sure N]";

// The request, or nothing with a Turkish message in hata.
std::optional<Aramaİsteği> AramaİsteğiniOku(const QStringList& args, QString& hata);
