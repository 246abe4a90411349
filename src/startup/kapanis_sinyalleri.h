#pragma once

// A desktop ending the session sends SIGTERM, a closed terminal SIGHUP: the program then closes
// as through its exit button (exit steps, settings stored, socket removed, exit code 0) instead
// of dying with its work unsaved.

#include <functional>

// From now on either signal runs kapat from the event loop (never inside the signal handler).
// Until an event loop runs, the signal waits.
void KapanışSinyalleriniYakala(std::function<void()> kapat);
