#pragma once

// A private Wayland desktop for one test program: weston on its headless backend, drawing with
// the CPU renderer so that its screen can be captured, with a runtime folder of its own (0700,
// in a temporary folder).  It stops when this object goes.

#include <QImage>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <QTemporaryDir>

class Weston {
 public:
  // Whether weston, its screenshot client and Qt's Wayland plugin are on this machine.
  static bool VarMı();

  // Starts weston and waits for its desktop to be drawn; fails with std::runtime_error.
  Weston();
  ~Weston();
  Weston(const Weston&) = delete;
  Weston& operator=(const Weston&) = delete;

  QString soket() const { return QStringLiteral("selvaran-wayland"); }
  QString çalışmaKlasörü() const { return klasör_.path(); }
  // This environment as a Wayland session has it: WAYLAND_DISPLAY and XDG_RUNTIME_DIR set, no
  // DISPLAY, and Qt asked for its Wayland plugin only.
  QProcessEnvironment ortam() const;

  // The compositor's screen as it shows now, also written to pngYolu; null when it failed.
  QImage Görüntü(const QString& pngYolu) const;
  // The desktop as it showed before any window opened.
  const QImage& boşMasaüstü() const { return boşMasaüstü_; }

 private:
  QTemporaryDir klasör_;
  QProcess süreç_;
  QImage boşMasaüstü_;
};

// The smallest rectangle holding every pixel in which the two pictures differ, the panel at the
// top left out (its clock changes by the minute); pictures that cannot be compared (one is
// missing, or their sizes differ) differ everywhere.
QRect DeğişenAlan(const QImage& önce, const QImage& sonra);
