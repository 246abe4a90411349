#pragma once

// How a line of text reads once laid out with the direction its text gives it, as a label or a
// window title lays it out.

#include <QString>

struct GörselSıra {
  bool sağdanSola;  // the line's direction came out right to left
  // Its first character stands at the left end and its last at the right end.
  bool soldanSağa;
};

GörselSıra GörselSırası(const QString& satır);
