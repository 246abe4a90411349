#pragma once

// What the start-up drivers share: waiting, inside the event loop, until a window shows what it
// must, then printing the moment on stdout and ending the loop.

#include <functional>

class QWidget;

// ready is asked after each pass of pending events; once it answers a shown window, the moment
// (steady clock, nanoseconds) goes to stdout as "gosterildi <n>" and the loop ends.  Gives up
// after ten seconds with exit code 3.
void İlkGösterimiBekle(std::function<QWidget*()> hazır);
