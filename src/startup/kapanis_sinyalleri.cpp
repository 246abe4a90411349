#include "kapanis_sinyalleri.h"

#include <fcntl.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace {
int uçlar[2] = {-1, -1};

// Only what is safe in a handler: one byte into the pipe, errno kept.
void işleyici(int sinyal) {
  const int önceki = errno;
  const char bayt = static_cast<char>(sinyal);
  (void)!::write(uçlar[1], &bayt, 1);
  errno = önceki;
}
}  // namespace

void KapanışSinyalleriniYakala(std::function<void()> kapat) {
  if (uçlar[0] >= 0 || ::pipe2(uçlar, O_CLOEXEC | O_NONBLOCK) != 0) return;
  auto* bildirici = new QSocketNotifier(uçlar[0], QSocketNotifier::Read, qApp);
  QObject::connect(bildirici, &QSocketNotifier::activated, bildirici,
                   [bildirici, kapat = std::move(kapat)] {
                     // A second signal while the exit steps run changes nothing; the
                     // pipe need not be drained once its notifier is off.
                     bildirici->setEnabled(false);
                     kapat();
                   });
  struct sigaction eylem {};
  eylem.sa_handler = işleyici;
  sigemptyset(&eylem.sa_mask);
  eylem.sa_flags = SA_RESTART;
  for (const int sinyal : {SIGTERM, SIGHUP}) ::sigaction(sinyal, &eylem, nullptr);
}
