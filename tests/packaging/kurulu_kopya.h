#pragma once

// The Debian package installed by dpkg into a private root (its own package database, so the
// machine's is never touched): the program's and the data's folders belong to root and no user
// may write them.
// Ordinary users (and root) run it under a private X server: each with a uid of its own
// (setpriv), a private home and runtime folder.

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

 private:
  uid_t uid_;
  QTemporaryDir ev_;
};

// One installation of the package.
class PaketKurulumu {
 public:
  // Installs the package with dpkg into a fresh root; fails with std::runtime_error.
  PaketKurulumu();
  QString kök() const { return kök_.path(); }
  QString kurulu(const QString& ad) const;  // a data file of the installation
  // Every file of the installed tree with its bytes' hash (a link with where it points).
  QMap<QString, QByteArray> Özetler() const;
  // `dpkg --verify selvaran` on the private package database.
  KomutSonucu Doğrula() const;

 private:
  QTemporaryDir kök_;
};

// Changes to a run's environment: a variable to set, or to remove when the value is null.
using OrtamDeğişikliği = QMap<QString, QString>;

class KuruluKopya : public UçtanUçDüzenek {
 protected:
  void SetUp() override;

  QString kurulu(const QString& ad) const { return kurulum_->kurulu(ad); }
  QMap<QString, QByteArray> Özetler() const { return kurulum_->Özetler(); }
  // The user's own copy of the installation's workgroup.
  QString çalışmaGrubu(const Kullanıcı& kullanıcı, const PaketKurulumu* kurulum = nullptr) const;

  // The installed program as the user starts it from the menu: through the launcher.
  std::unique_ptr<QProcess> Başlat(const Kullanıcı& kullanıcı, const OrtamDeğişikliği& ek = {},
                                   const PaketKurulumu* kurulum = nullptr) const;
  // The terminal search as the user runs it, to its end.
  KomutSonucu Ara(const Kullanıcı& kullanıcı, const QStringList& argümanlar,
                  const OrtamDeğişikliği& ek = {}, const PaketKurulumu* kurulum = nullptr) const;
  // The same, started and left running.
  std::unique_ptr<QProcess> AramayıBaşlat(const Kullanıcı& kullanıcı,
                                          const QStringList& argümanlar) const;
  // The accounts of the user's workgroup copy, read with the installation's credentials.
  QStringList Hesaplar(const Kullanıcı& kullanıcı, const PaketKurulumu* kurulum = nullptr) const;
  // Checks that the window bears the program's icon: every picture in its _NET_WM_ICON is one
  // of the rendered sizes, pixel for pixel.
  void SimgeyiDenetle(const QString& pencere) const;

  std::unique_ptr<PaketKurulumu> kurulum_;
  QMap<QString, QByteArray> kurulumdaki_;

 private:
  QProcessEnvironment ortam(const Kullanıcı& kullanıcı, const OrtamDeğişikliği& ek) const;
  QStringList komut(const Kullanıcı& kullanıcı, const QStringList& argümanlar,
                    const PaketKurulumu& kurulum) const;
};
