#pragma once

#include <QString>
#include <stdexcept>

// Input the builder refuses.  The message names the file and, where there is one, the line, so
// that whoever prepared the texts can go straight to the fault.
class DerlemeHatası : public std::runtime_error {
 public:
  explicit DerlemeHatası(const QString& mesaj);
  const QString& mesaj() const { return mesaj_; }

 private:
  QString mesaj_;
};

// "dosya:satır: açıklama"
[[noreturn]] void SatırHatası(const QString& dosya, int satır, const QString& açıklama);
