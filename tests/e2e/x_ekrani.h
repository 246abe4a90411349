#pragma once

// A private X server (Xvfb) for one test, bare or with a real window manager (openbox) as on a
// desktop, and what stands in for a user's hands and eyes on it: xdotool presses keys and finds
// windows, xwd and ImageMagick take screenshots.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

class XEkranı {
 public:
  // Whether Xvfb is on this machine at all, and openbox.
  static bool VarMı();
  static bool PencereYöneticisiVarMı();

  // Starts Xvfb on a display number it picks itself and, with pencereYöneticisi, openbox on it;
  // fails with std::runtime_error.
  explicit XEkranı(bool pencereYöneticisi = false);
  ~XEkranı();
  XEkranı(const XEkranı&) = delete;
  XEkranı& operator=(const XEkranı&) = delete;

  QString ad() const { return ad_; }  // ":N"
  QProcessEnvironment ortam() const;  // this environment with DISPLAY set to the server

  // Ids of the mapped windows whose name matches the extended regular expression.
  QStringList Pencereler(const QString& adDeseni) const;
  // Waits (generously) for such a window; the first id, or empty when none came.
  QString PencereBekle(const QString& adDeseni) const;
  // Waits until no mapped window matches; false when one stayed.
  bool KaybolmasınıBekle(const QString& adDeseni) const;
  QString PencereAdı(const QString& pencere) const;

  // The window the window manager made the active one; empty when none is (or no manager runs).
  QString EtkinPencere() const;
  // Waits for the window manager to make the window active; false when it did not.
  bool EtkinOlmasınıBekle(const QString& pencere) const;

  // Gives the window the keyboard focus, then types as a user does.
  void Odakla(const QString& pencere) const;
  void Tuşla(const QString& tuşlar) const;  // xdotool key names, blank-separated
  void Yaz(const QString& metin) const;

  // A PNG of one window, or of the whole screen for "root".
  void Görüntü(const QString& pngYolu, const QString& pencere = QStringLiteral("root")) const;

 private:
  QString Çalıştır(const QString& program, const QStringList& argümanlar) const;
  void YöneticiyiBaşlat();
  QProcess sunucu_;
  QString ad_;
  QProcess yönetici_;
  QTemporaryDir yöneticiEvi_;  // openbox's home: its settings and caches stay out of the user's
};
