#pragma once

// The program installed the way `make install DESTDIR=... PREFIX=/usr` installs it, into a
// folder owned by root that users cannot write, and ordinary users who run it under a private X
// server: each with a uid of its own (setpriv), a private home and runtime folder.

#include <sys/types.h>

#include <QMap>
#include <QProcess>
#include <QTemporaryDir>
#include <memory>

#include "duzenek.h"
#include "komut.h"

class Kullanıcı {
 public:
  explicit Kullanıcı(uid_t uid);
  uid_t uid() const { return uid_; }
  QString ev() const { return ev_.path(); }
  // The user's own copy of the workgroup.
  QString çalışmaGrubu() const {
    return ev() + QStringLiteral("/.local/share/Pirimtel/Selvaran/Zedoz");
  }

 private:
  uid_t uid_;
  QTemporaryDir ev_;
};

class KuruluKopya : public UçtanUçDüzenek {
 protected:
  void SetUp() override;

  QString kurulu(const QString& ad) const;  // a file of the program's folder
  // Every file of the installation with its bytes' hash (a link with where it points).
  QMap<QString, QByteArray> Özetler() const;

  // The installed program as the user starts it from the menu: through the launcher.
  std::unique_ptr<QProcess> Başlat(const Kullanıcı& kullanıcı) const;
  // The terminal search as the user runs it, to its end.
  KomutSonucu Ara(const Kullanıcı& kullanıcı, const QStringList& argümanlar) const;
  // The accounts of the user's workgroup copy, read with the installation's credentials.
  QStringList Hesaplar(const Kullanıcı& kullanıcı) const;
  // Checks that the window bears the program's icon: every picture in its _NET_WM_ICON is one
  // of the rendered sizes, pixel for pixel.
  void SimgeyiDenetle(const QString& pencere) const;

  QTemporaryDir kök_;
  QMap<QString, QByteArray> kurulumdaki_;

 private:
  QProcessEnvironment ortam(const Kullanıcı& kullanıcı) const;
  QStringList komut(const Kullanıcı& kullanıcı, const QStringList& argümanlar) const;
};
