/*
 * Runs a private X server for end-to-end tests and drives it with command-line tools. The
 * constructor starts Xvfb on the first free display, and optionally openbox on it. The other
 * methods run xdotool, xwd and convert against that display to find, wait for, focus, type into
 * and capture windows. Every helper process takes its environment from ortam(), which depends on
 * the display name set in the constructor. The waits poll until a shared deadline and then return
 * empty or false, while failures to start throw.
 */
#include "x_ekrani.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <stdexcept>

namespace {
// Deadlines for things to happen, never measures of speed: a loaded machine may be slow.
constexpr int BeklemeMs = 30000;
// Pause between two checks of a polled condition.
constexpr int YoklamaMs = 100;
// Key events go through the X server's queue; give the program a moment to draw them.
constexpr int YerleşmeMs = 300;

// Builds the exception without throwing it; callers write throw Hata(...).
std::runtime_error Hata(const QString& metin) { return std::runtime_error(metin.toStdString()); }
}  // namespace

bool XEkranı::VarMı() { return !QStandardPaths::findExecutable(QStringLiteral("Xvfb")).isEmpty(); }

bool XEkranı::PencereYöneticisiVarMı() {
  return !QStandardPaths::findExecutable(QStringLiteral("openbox")).isEmpty();
}

XEkranı::XEkranı(bool pencereYöneticisi) {
  // -displayfd: Xvfb takes the first free display and writes its number once it is ready.
  // Its warnings (one per keymap change) would fill an unread pipe and stall it.
  sunucu_.setStandardErrorFile(QProcess::nullDevice());
  sunucu_.start(QStringLiteral("Xvfb"),
                {"-displayfd", "1", "-screen", "0", "1024x768x24", "-nolisten", "tcp", "-noreset"});
  if (!sunucu_.waitForStarted(BeklemeMs)) throw Hata("Xvfb did not start");
  QByteArray çıktı;
  const QDeadlineTimer süre(BeklemeMs);
  // Reads standard output up to the first newline. If Xvfb exits or the deadline passes first, the
  // text holds no number and the parse below throws.
  while (!çıktı.contains('\n') && !süre.hasExpired() && sunucu_.state() == QProcess::Running) {
    sunucu_.waitForReadyRead(YoklamaMs);
    çıktı += sunucu_.readAllStandardOutput();
  }
  bool sayı = false;
  // For example, output "5\n" is trimmed to "5", parsed as 5, and gives the display name ":5".
  const int numara = çıktı.trimmed().toInt(&sayı);
  if (!sayı) throw Hata(QStringLiteral("Xvfb gave no display"));
  ad_ = QStringLiteral(":%1").arg(numara);
  // Starts after ad_ is set, because the manager's environment comes from ortam().
  if (pencereYöneticisi) YöneticiyiBaşlat();
}

void XEkranı::YöneticiyiBaşlat() {
  QProcessEnvironment o = ortam();
  // Points openbox's home, config, cache and data folders at its own private folder, which also
  // holds the readiness marker.
  for (const char* ad : {"HOME", "XDG_CONFIG_HOME", "XDG_CACHE_HOME", "XDG_DATA_HOME"})
    o.insert(QString::fromUtf8(ad), yöneticiEvi_.path());
  yönetici_.setProcessEnvironment(o);
  yönetici_.setStandardOutputFile(QProcess::nullDevice());
  yönetici_.setStandardErrorFile(QProcess::nullDevice());
  // Ready once it runs its start-up command.  Its desktops appear on the root window earlier,
  // while it still sets itself up: a window mapped then was never shown.
  const QString hazır = yöneticiEvi_.filePath(QStringLiteral("hazir"));
  yönetici_.start(QStringLiteral("openbox"),
                  {"--sm-disable", "--startup", QStringLiteral("touch '%1'").arg(hazır)});
  if (!yönetici_.waitForStarted(BeklemeMs)) throw Hata("openbox did not start");
  const QDeadlineTimer süre(BeklemeMs);
  while (!QFile::exists(hazır)) {
    if (süre.hasExpired() || yönetici_.state() != QProcess::Running)
      throw Hata("openbox did not take the screen");
    QThread::msleep(YoklamaMs);
  }
}

XEkranı::~XEkranı() {
  // Stops the manager first, and only if it was started. The server is stopped after it.
  if (yönetici_.state() != QProcess::NotRunning) {
    yönetici_.terminate();
    if (!yönetici_.waitForFinished(BeklemeMs)) yönetici_.kill();
    yönetici_.waitForFinished(BeklemeMs);
  }
  sunucu_.terminate();
  if (!sunucu_.waitForFinished(BeklemeMs)) sunucu_.kill();
  sunucu_.waitForFinished(BeklemeMs);
}

QProcessEnvironment XEkranı::ortam() const {
  QProcessEnvironment o = QProcessEnvironment::systemEnvironment();
  o.insert(QStringLiteral("DISPLAY"), ad_);
  o.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
  return o;
}

QString XEkranı::Çalıştır(const QString& program, const QStringList& argümanlar) const {
  QProcess süreç;
  süreç.setProcessEnvironment(ortam());
  süreç.start(program, argümanlar);
  // Only a timeout or a crash throws. A nonzero exit code is not an error, so a search with no
  // match simply yields empty output.
  if (!süreç.waitForFinished(BeklemeMs) || süreç.exitStatus() != QProcess::NormalExit)
    throw Hata(program + " " + argümanlar.join(u' ') + " did not finish");
  return QString::fromUtf8(süreç.readAllStandardOutput()).trimmed();
}

QStringList XEkranı::Pencereler(const QString& adDeseni) const {
  // xdotool exits 1 when nothing matches; the empty list says that.
  return Çalıştır(QStringLiteral("xdotool"), {"search", "--onlyvisible", "--name", adDeseni})
      .split(u'\n', Qt::SkipEmptyParts);
}

QString XEkranı::PencereBekle(const QString& adDeseni) const {
  const QDeadlineTimer süre(BeklemeMs);
  do {
    const QStringList bulunan = Pencereler(adDeseni);
    if (!bulunan.isEmpty()) {
      // Waits a moment after the window appears so that it has time to draw before it is used.
      QThread::msleep(YerleşmeMs);
      return bulunan.first();
    }
    QThread::msleep(YoklamaMs);
  } while (!süre.hasExpired());
  return {};
}

bool XEkranı::KaybolmasınıBekle(const QString& adDeseni) const {
  const QDeadlineTimer süre(BeklemeMs);
  do {
    if (Pencereler(adDeseni).isEmpty()) return true;
    QThread::msleep(YoklamaMs);
  } while (!süre.hasExpired());
  return false;
}

QString XEkranı::PencereAdı(const QString& pencere) const {
  return Çalıştır(QStringLiteral("xdotool"), {"getwindowname", pencere});
}

QString XEkranı::EtkinPencere() const {
  return Çalıştır(QStringLiteral("xdotool"), {"getactivewindow"});
}

bool XEkranı::EtkinOlmasınıBekle(const QString& pencere) const {
  const QDeadlineTimer süre(BeklemeMs);
  do {
    // Compares the window id strings that xdotool prints.
    if (EtkinPencere() == pencere) {
      QThread::msleep(YerleşmeMs);
      return true;
    }
    QThread::msleep(YoklamaMs);
  } while (!süre.hasExpired());
  return false;
}

void XEkranı::Odakla(const QString& pencere) const {
  Çalıştır(QStringLiteral("xdotool"), {"windowfocus", "--sync", pencere});
}

void XEkranı::Tuşla(const QString& tuşlar) const {
  // Each space-separated word becomes one key argument, so "alt+s Down" presses alt+s and then
  // Down. --clearmodifiers keeps any held modifier from mixing in.
  Çalıştır(QStringLiteral("xdotool"),
           QStringList{"key", "--clearmodifiers", "--delay", "50"} + tuşlar.split(u' '));
  QThread::msleep(YerleşmeMs);
}

void XEkranı::Yaz(const QString& metin) const {
  Çalıştır(QStringLiteral("xdotool"), {"type", "--delay", "30", metin});
  QThread::msleep(YerleşmeMs);
}

void XEkranı::Görüntü(const QString& pngYolu, const QString& pencere) const {
  QDir().mkpath(QFileInfo(pngYolu).absolutePath());
  QTemporaryDir geçici;
  const QString xwd = geçici.filePath(QStringLiteral("ekran.xwd"));
  // The name "root" captures the whole screen; any other value is treated as a window id.
  const QStringList hangisi =
      pencere == QStringLiteral("root") ? QStringList{"-root"} : QStringList{"-id", pencere};
  Çalıştır(QStringLiteral("xwd"), QStringList{"-silent", "-out", xwd} + hangisi);
  // Converts the xwd dump to PNG at pngYolu. The temporary folder holding the dump goes away when
  // this method returns.
  Çalıştır(QStringLiteral("convert"), {"xwd:" + xwd, "png:" + pngYolu});
}
