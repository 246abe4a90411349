#pragma once

// The real program installed as a user has it: its binary beside copies of the data files in a
// fresh folder, with its own settings, runtime, cache and temporary folders (the single-instance
// socket lives in the runtime folder, so runs side by side never meet).

#include <QByteArray>
#include <QMap>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <memory>

#include "veri_kopyasi.h"

class XEkranı;

class Kurulum {
 public:
  Kurulum();
  QString yol(const QString& ad) const { return veri_.yol(ad); }
  // $XDG_CONFIG_HOME of the runs; the settings file lies under it.
  QString ayarKökü() const { return veri_.yol(QStringLiteral("ayarlar")); }
  QString ayarDosyası() const { return ayarKökü() + QStringLiteral("/Pirimtel/Selvaran.ini"); }

  // Starts the program from its folder on the X server, as a user starts it.
  std::unique_ptr<QProcess> Başlat(const XEkranı& ekran) const;
  // The same on the desktop the environment names; its output read by the test or forwarded.
  std::unique_ptr<QProcess> Başlat(
      QProcessEnvironment ortam,
      QProcess::ProcessChannelMode kanallar = QProcess::ForwardedChannels) const;

  // The same with the environment changed (a null value removes a variable), started through
  // a wrapper command (the wrapper's words, then the program's path) when one is given, with
  // the program's arguments.
  std::unique_ptr<QProcess> Başlat(
      const XEkranı& ekran, const QMap<QString, QString>& değişiklik,
      const QStringList& sarmalayıcı = {},
      QProcess::ProcessChannelMode kanallar = QProcess::ForwardedChannels,
      const QStringList& argümanlar = {}) const;
  // The socket the running program listens on in its runtime folder.
  QString soketYolu() const;

  // The workgroup's account names, read through the engine layer with the administrator's
  // credentials from the installation's file.
  QStringList Hesaplar() const;
  QString programHesabı() const;
  QByteArray Özet(const QString& ad) const;

 private:
  std::unique_ptr<QProcess> Başlat(QProcessEnvironment ortam,
                                   const QMap<QString, QString>& değişiklik,
                                   const QStringList& sarmalayıcı,
                                   QProcess::ProcessChannelMode kanallar,
                                   const QStringList& argümanlar = {}) const;
  VeriKopyası veri_;
};

// The accounts a new workgroup holds.
QStringList YerleşikHesaplar();
// The built data file's hash, the bytes every run must leave as they are.
QByteArray ÖzgünVeriÖzeti();
// The window caption the running program's main window bears.
QString AnaPencereDeseni();
// Message boxes carry the product name only.
QString MesajKutusuDeseni();
// Waits generously for the process to end; false when it did not.
bool BitmesiniBekle(QProcess& süreç);
