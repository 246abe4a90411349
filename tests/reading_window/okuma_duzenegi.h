#pragma once

// The main window on a copy of the real data with its reading window opened by Ctrl+O, as a
// reader opens it, at a given size.

#include <QSize>

#include "ana_form_duzenegi.h"
#include "okuma_penceresi.h"

class OkumaDüzeneği : public AnaFormDüzeneği {
 protected:
  // Starts the main window, presses Ctrl+O in it and waits for the reading window.
  OkumaPenceresi& Aç(QSize boyut = QSize(1000, 700));
  // Chooses the sura by its name in the main window's list, then the verse in its verse list.
  void AnaPenceredeSeç(const QString& sure, int ayet);

  // Where the verse's first line stands in the reading window's viewport, in pixels.
  int AyetinGörünümdekiYeri(const OkumaPenceresi& p, int ayet) const;
};

// Spins the event loop until the window's document holds its whole unit, as it soon does by
// itself once its first screen is shown; false if it never does.
bool BelgeninTamamınıBekle(const OkumaPenceresi& p);
