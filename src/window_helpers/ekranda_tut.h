#pragma once

// Keeping a window on its screen: the arithmetic of the main window's one-second timer, in twips.

#include <QPoint>
#include <QRect>
#include <QSize>

// The window may stand out past the right or bottom edge by up to 100 twips before it is
// pulled back flush with that edge; past the left or top edge it is pulled back at once.
QPoint EkrandaTutulanKonum(QPoint konum, QSize pencere, QRect ekran);
