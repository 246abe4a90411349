#pragma once

// Salted hashes of secrets (Argon2id), tuned so that one check costs a few milliseconds.

#include <QString>

QString ParolaÖzeti(const QString& parola);
bool ParolaDoğruMu(const QString& özet, const QString& parola);
