#include "parola.h"

#include <sodium.h>

#include <array>
#include <deque>
#include <mutex>
#include <stdexcept>
#include <string>

namespace {

// Start-up makes three checks; these limits keep all of them far below what a person notices,
// while every secret still gets its own salt and a memory-hard hash.
constexpr unsigned long long İşlemSınırı = 2;
constexpr size_t BellekSınırı = 4 * 1024 * 1024;  // about 3 ms a check

void hazırla() {
  static const bool hazır = sodium_init() >= 0;
  if (!hazır) throw std::runtime_error("libsodium");
}

using İz = std::array<unsigned char, crypto_generichash_BYTES>;

// Hashes this process made, each with a keyed digest of the secret it was made from.  Start-up
// creates the program's account and logs on with it at once: checking a secret against a hash
// made from that very secret cannot fail, so it costs a digest instead of a second Argon2 run.
// Anything else, a hash read from a file above all, is checked in full.
class YapılanÖzetler {
 public:
  YapılanÖzetler() { crypto_generichash_keygen(anahtar_.data()); }

  void ekle(const std::string& özet, const QByteArray& gizli) {
    const std::lock_guard kilit(kilit_);
    if (kayıtlar_.size() == EnÇok) kayıtlar_.pop_front();
    kayıtlar_.push_back({özet, iz(gizli)});
  }

  bool bundanMı(const std::string& özet, const QByteArray& gizli) const {
    const İz aranan = iz(gizli);
    const std::lock_guard kilit(kilit_);
    for (const auto& kayıt : kayıtlar_) {
      if (kayıt.özet == özet && sodium_memcmp(kayıt.iz.data(), aranan.data(), aranan.size()) == 0)
        return true;
    }
    return false;
  }

 private:
  static constexpr size_t EnÇok = 8;
  struct Kayıt {
    std::string özet;
    İz iz;
  };

  İz iz(const QByteArray& gizli) const {
    İz sonuç{};
    crypto_generichash(
        sonuç.data(), sonuç.size(), reinterpret_cast<const unsigned char*>(gizli.constData()),
        static_cast<unsigned long long>(gizli.size()), anahtar_.data(), anahtar_.size());
    return sonuç;
  }

  std::array<unsigned char, crypto_generichash_KEYBYTES> anahtar_{};
  mutable std::mutex kilit_;
  std::deque<Kayıt> kayıtlar_;
};

YapılanÖzetler& yapılanlar() {
  static YapılanÖzetler özetler;
  return özetler;
}

}  // namespace

QString ParolaÖzeti(const QString& parola) {
  hazırla();
  const QByteArray ham = parola.toUtf8();
  char özet[crypto_pwhash_STRBYTES];
  if (crypto_pwhash_str(özet, ham.constData(), static_cast<unsigned long long>(ham.size()),
                        İşlemSınırı, BellekSınırı) != 0)
    throw std::runtime_error("crypto_pwhash_str");
  yapılanlar().ekle(özet, ham);
  return QString::fromLatin1(özet);
}

bool ParolaDoğruMu(const QString& özet, const QString& parola) {
  hazırla();
  if (özet.isEmpty()) return false;
  const QByteArray ham = parola.toUtf8();
  const QByteArray özetHam = özet.toLatin1();
  if (yapılanlar().bundanMı(özetHam.toStdString(), ham)) return true;
  return crypto_pwhash_str_verify(özetHam.constData(), ham.constData(),
                                  static_cast<unsigned long long>(ham.size())) == 0;
}
