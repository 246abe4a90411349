#pragma once

// A test process's own home: settings, caches, data, the runtime folder and the session bus of
// the user stay out of reach of the process and of every program it starts.

#include <QTemporaryDir>

class ÖzelEv {
 public:
  ÖzelEv();
  QString yol() const { return klasör_.path(); }

 private:
  QTemporaryDir klasör_;
};
