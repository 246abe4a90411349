#pragma once

#include "kimlik.h"

// Reads the installation settings (INI, group [Kimlik]: YoneticiAdi, YoneticiParolasi,
// ProgramHesabi, ProgramParolasi, ProgramPID, VeritabaniParolasi).  Fails with a DerlemeHatası
// when the file is missing or a value is missing or empty.
Kimlik KurulumuOku(const QString& yol);
