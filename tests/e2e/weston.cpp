#include "weston.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStandardPaths>
#include <QThread>
#include <algorithm>
#include <csignal>
#include <stdexcept>

#include <sys/prctl.h>

namespace {
// Deadlines for things to happen, never a measure of speed.
constexpr int BeklemeMs = 30000;
constexpr int PanelYüksekliği = 32;  // desktop-shell's panel
// The panel and the background have been drawn: they differ, where a fresh screen is one
// colour.
bool Çizilmiş(const QImage& ekran) {
  return !ekran.isNull() &&
         ekran.pixel(ekran.width() - 1, 1) != ekran.pixel(ekran.width() / 2, ekran.height() / 2);
}
}  // namespace

bool Weston::VarMı() {
  const QString eklenti =
      QLibraryInfo::path(QLibraryInfo::PluginsPath) + "/platforms/libqwayland-generic.so";
  return !QStandardPaths::findExecutable(QStringLiteral("weston")).isEmpty() &&
         !QStandardPaths::findExecutable(QStringLiteral("weston-screenshooter")).isEmpty() &&
         QFile::exists(eklenti);
}

Weston::Weston() {
  if (!klasör_.isValid()) throw std::runtime_error("no temporary folder");
  QFile::setPermissions(klasör_.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), klasör_.path());
  ortam.remove(QStringLiteral("DISPLAY"));
  ortam.remove(QStringLiteral("WAYLAND_DISPLAY"));
  süreç_.setProcessEnvironment(ortam);
  süreç_.setWorkingDirectory(klasör_.path());
  // Its log goes to a file: an unread pipe could stall it.
  süreç_.setStandardOutputFile(klasör_.filePath(QStringLiteral("weston.log")));
  süreç_.setStandardErrorFile(klasör_.filePath(QStringLiteral("weston.log")), QIODevice::Append);
  // Weston ends with this process even when it crashes: no compositor is left running.
  süreç_.setChildProcessModifier([] { prctl(PR_SET_PDEATHSIG, SIGTERM); });
  // --debug offers the screenshot protocol; only this folder's owner can reach the socket.
  süreç_.start(QStringLiteral("weston"),
               {QStringLiteral("--backend=headless-backend.so"), QStringLiteral("--use-pixman"),
                QStringLiteral("--debug"), QStringLiteral("--no-config"),
                QStringLiteral("--idle-time=0"), QStringLiteral("--width=1280"),
                QStringLiteral("--height=800"), QStringLiteral("--socket=") + soket()});
  if (!süreç_.waitForStarted(BeklemeMs)) throw std::runtime_error("weston did not start");
  const QDeadlineTimer süre(BeklemeMs);
  while (!QFile::exists(klasör_.filePath(soket()))) {
    if (süre.hasExpired() || süreç_.state() != QProcess::Running)
      throw std::runtime_error("weston offered no socket");
    QThread::msleep(20);
  }
  // The shell draws its background and panel a moment after the socket opens, and fades them
  // in: the desktop is there when two pictures in a row are the same.
  const QString yol = klasör_.filePath(QStringLiteral("masaustu.png"));
  QImage önceki;
  for (;;) {
    QThread::msleep(50);
    boşMasaüstü_ = Görüntü(yol);
    if (Çizilmiş(boşMasaüstü_) && DeğişenAlan(önceki, boşMasaüstü_).isEmpty()) break;
    if (süre.hasExpired()) throw std::runtime_error("weston drew no desktop");
    önceki = boşMasaüstü_;
  }
}

Weston::~Weston() {
  süreç_.terminate();
  if (!süreç_.waitForFinished(BeklemeMs)) {
    süreç_.kill();
    süreç_.waitForFinished();
  }
}

QProcessEnvironment Weston::ortam() const {
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.remove(QStringLiteral("DISPLAY"));
  // A full path: the program keeps a runtime folder of its own.
  ortam.insert(QStringLiteral("WAYLAND_DISPLAY"), klasör_.filePath(soket()));
  ortam.insert(QStringLiteral("XDG_RUNTIME_DIR"), klasör_.path());
  ortam.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
  return ortam;
}

QImage Weston::Görüntü(const QString& pngYolu) const {
  // The client writes its picture under a time-stamped name into its working folder.
  QTemporaryDir yer;
  QProcess çekim;
  çekim.setProcessEnvironment(ortam());
  çekim.setWorkingDirectory(yer.path());
  çekim.start(QStringLiteral("weston-screenshooter"), {});
  if (!çekim.waitForFinished(BeklemeMs) || çekim.exitCode() != 0) return {};
  const QStringList dosyalar = QDir(yer.path()).entryList({QStringLiteral("*.png")});
  if (dosyalar.size() != 1) return {};
  QFile::remove(pngYolu);
  if (!QFile::copy(yer.filePath(dosyalar.first()), pngYolu)) return {};
  return QImage(pngYolu);
}

QRect DeğişenAlan(const QImage& önce, const QImage& sonra) {
  if (önce.isNull() || önce.size() != sonra.size()) return QRect(0, 0, 1 << 20, 1 << 20);
  const QImage a = önce.convertToFormat(QImage::Format_RGB32);
  const QImage b = sonra.convertToFormat(QImage::Format_RGB32);
  int sol = a.width(), sağ = -1, üst = a.height(), alt = -1;
  for (int y = PanelYüksekliği; y < a.height(); ++y) {
    const auto* sa = reinterpret_cast<const QRgb*>(a.constScanLine(y));
    const auto* sb = reinterpret_cast<const QRgb*>(b.constScanLine(y));
    for (int x = 0; x < a.width(); ++x) {
      if (sa[x] == sb[x]) continue;
      sol = std::min(sol, x), sağ = std::max(sağ, x);
      üst = std::min(üst, y), alt = std::max(alt, y);
    }
  }
  return sağ < 0 ? QRect() : QRect(QPoint(sol, üst), QPoint(sağ, alt));
}
