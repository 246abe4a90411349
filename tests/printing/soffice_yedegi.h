#pragma once

// A stand-in for LibreOffice's soffice command, put first on PATH for the test's lifetime: it
// records its arguments and copies the file it is handed, or cannot start at all, or is absent.
// The user's cache folder, where the exports go, is a temporary one for the same time.

#include <QByteArray>
#include <QStringList>
#include <QTemporaryDir>

class SofficeYedeği {
 public:
  enum class Tür { Kaydeden, Başlamayan, Yok };
  explicit SofficeYedeği(Tür tür);
  ~SofficeYedeği();
  SofficeYedeği(const SofficeYedeği&) = delete;
  SofficeYedeği& operator=(const SofficeYedeği&) = delete;

  // The arguments of the first run, waited for (the command is started without waiting).
  QStringList ArgümanlarıBekle() const;
  // The content of the file it was handed, as it was when it ran.
  QByteArray AldığıDosya() const;
  // $XDG_CACHE_HOME while it lives.
  QString ÖnbellekKlasörü() const { return önbellek_.path(); }

 private:
  QTemporaryDir klasör_;
  QTemporaryDir önbellek_;
  QByteArray eskiYol_;
  QByteArray eskiÖnbellek_;
};
