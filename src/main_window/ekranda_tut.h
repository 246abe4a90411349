#pragma once

// Keeping the main window on the screen: the arithmetic of the one-second timer, in twips.

#include <QPoint>
#include <QRect>
#include <QSize>

// The window may stand out past the right or bottom edge by up to 100 twips before it is
// pulled back flush with that edge; past the left or top edge it is pulled back at once.
QPoint EkrandaTutulanKonum(QPoint konum, QSize pencere, QRect ekran);

// Whether the windowing system lets a program place its own top-level windows.  A Wayland
// compositor places them itself and never tells a client where, so there the main window's
// stored position is neither applied, nor enforced by the timer, nor overwritten.
bool KonumUygulanır();
