#pragma once

// Reading a built fixture back through the engine, as the program would.

#include <QStringList>
#include <vector>

#include "kaynak_fiksturu.h"

// Every row of the three tables in key order, one text a row ("1|114|ad", "1|1|metin1|metin2",
// "1|1|arapça"),
// logged on as the fixture's administrator and opened with its database password.
struct VeritabanıSatırları {
  QStringList sureler;
  QStringList ayetler;
  QStringList arapça;
};
VeritabanıSatırları VeritabanınıOku(const KaynakFikstürü& fikstür);

// The same rows as the fixture's sources say they should be.
VeritabanıSatırları BeklenenSatırlar(const KaynakFikstürü& fikstür);
