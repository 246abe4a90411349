#pragma once

// The three failure styles: fatal report, step-by-step, and expected conditions (reported by
// their own handlers).

#include <QString>
#include <exception>
#include <functional>
#include <initializer_list>

#include "motor_hatasi.h"

// The fatal report's text: the notice, then code and description each on its own line.
QString ÖlümcülRaporMetni(int kod, const QString& açıklama);

// Shows the fatal report and ends the process, saving nothing.  The report and the details (an
// engine's own text, shown behind the box's details button) go to the log too.
void GenelHataİşleyici(int kod, const QString& açıklama, const QString& ayrıntı = {});

// The code and description of a failure, whatever threw it, and the engine's own text.
struct HataBilgisi {
  int kod;
  QString açıklama;
  QString ayrıntı;
};
HataBilgisi HataBilgisiAl(std::exception_ptr hata);

// Runs a handler; any failure goes to GenelHataİşleyici.
void ÖlümcülKoru(const std::function<void()>& işleyici);

// Runs each step on its own; a failing step is skipped.
void AdımAdım(std::initializer_list<std::function<void()>> adımlar);
