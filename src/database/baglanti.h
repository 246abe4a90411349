#pragma once

// The program's one connection, opened at start-up and closed at exit, and the module-wide
// result-set slots and query text that the windows share.

#include <QString>
#include <memory>

#include "kimlik.h"
#include "motor.h"

extern std::unique_ptr<ÇalışmaAlanı> KuranÇalışmaAlanı;
extern Veritabanı* KuranVeritabanı;

// The last sura-ordering or search query composed.
extern QString SorguMetni;
// The set of suras a search in all suras found, left open for the result window.
extern std::unique_ptr<KayıtKümesi> BulunanSureKümesi;

// Opening at start-up: the workgroup file and the database from programKlasörü (ending in a
// path separator), the account steps, then the read-only opening, exclusive unless özel is
// false.  The account steps work on the user's own copy of the workgroup when the user may not
// write the one in the folder.  Engine errors propagate as MotorHatası.
void BağlantıyıAç(const QString& programKlasörü, const Kimlik& kimlik, bool özel = true);

// Closing at exit: every step runs on its own; a failing step is skipped.
void BağlantıyıKapat(const Kimlik& kimlik);

// The credentials read at start-up, for the exit steps.
Kimlik& EtkinKimlik();
