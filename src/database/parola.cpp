#include "parola.h"

#include <sodium.h>

#include <stdexcept>

namespace {

// Start-up makes three checks; these limits keep all of them far below what a person notices,
// while every secret still gets its own salt and a memory-hard hash.
constexpr unsigned long long İşlemSınırı = 2;
constexpr size_t BellekSınırı = 4 * 1024 * 1024;  // about 3 ms a check

void hazırla() {
  static const bool hazır = sodium_init() >= 0;
  if (!hazır) throw std::runtime_error("libsodium");
}

}  // namespace

QString ParolaÖzeti(const QString& parola) {
  hazırla();
  const QByteArray ham = parola.toUtf8();
  char özet[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(özet, ham.constData(), static_cast<unsigned long long>(ham.size()),
                        İşlemSınırı, BellekSınırı) != 0)
    throw std::runtime_error("crypto_pwhash_str");
  return QString::fromLatin1(özet);
}

bool ParolaDoğruMu(const QString& özet, const QString& parola) {
  hazırla();
  if (özet.isEmpty()) return false;
  const QByteArray ham = parola.toUtf8();
  const QByteArray özetHam = özet.toLatin1();
  return crypto_pwhash_str_verify(özetHam.constData(), ham.constData(),
                                  static_cast<unsigned long long>(ham.size())) == 0;
}
