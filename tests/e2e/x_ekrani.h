#pragma once

// A private X server (Xvfb) for one test, and what stands in for a user's hands and eyes on it:
// xdotool presses keys and finds windows, xwd and ImageMagick take screenshots.

#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QStringList>

class XEkranı {
 public:
  // Whether Xvfb is on this machine at all.
  static bool VarMı();

  // Starts Xvfb on a display number it picks itself; fails with std::runtime_error.
  XEkranı();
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

  // Gives the window the keyboard focus, then types as a user does.
  void Odakla(const QString& pencere) const;
  void Tuşla(const QString& tuşlar) const;  // xdotool key names, blank-separated
  void Yaz(const QString& metin) const;

  // A PNG of one window, or of the whole screen for "root".
  void Görüntü(const QString& pngYolu, const QString& pencere = QStringLiteral("root")) const;

 private:
  QString Çalıştır(const QString& program, const QStringList& argümanlar) const;
  QProcess sunucu_;
  QString ad_;
};
