#pragma once

// Opening a query on the program's one database.

#include <QString>
#include <memory>

#include "motor.h"

// Fails with a MotorHatası when no database is open.
std::unique_ptr<KayıtKümesi> SorguAç(const QString& sorgu);

// A set that stands at its beginning and its end at once holds no row.
inline bool BoşMu(const KayıtKümesi& küme) { return küme.Bof() && küme.Eof(); }
