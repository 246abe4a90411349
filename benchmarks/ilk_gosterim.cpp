/*
 * A zero-interval timer parented to the application runs the check on each loop pass. The first
 * exposed window prints its moment and quits, while ten seconds without one exits with code 3.
 */
#include "ilk_gosterim.h"

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <cstdio>

namespace {
constexpr auto EnÇokBekleme = std::chrono::seconds(10);
}

void İlkGösterimiBekle(std::function<QWidget*()> hazır) {
  const auto baş = std::chrono::steady_clock::now();
  auto* zamanlayıcı = new QTimer(qApp);
  zamanlayıcı->setInterval(0);
  QObject::connect(zamanlayıcı, &QTimer::timeout, zamanlayıcı, [zamanlayıcı, hazır, baş] {
    // Taken before hazır runs, so the printed moment leaves out the check itself.
    const auto şimdi = std::chrono::steady_clock::now();
    const QWidget* pencere = hazır();
    if (pencere && pencere->windowHandle() && pencere->windowHandle()->isExposed()) {
      zamanlayıcı->stop();
      std::printf("gosterildi %lld\n",
                  static_cast<long long>(
                      std::chrono::duration_cast<std::chrono::nanoseconds>(şimdi.time_since_epoch())
                          .count()));
      std::fflush(stdout);
      QApplication::quit();
    } else if (şimdi - baş > EnÇokBekleme) {
      QApplication::exit(3);
    }
  });
  zamanlayıcı->start();
}
