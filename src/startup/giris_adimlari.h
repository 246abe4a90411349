#pragma once

// The steps of the start-up sequence, each callable on its own so that tests can run them
// against a chosen folder or screen.  Every step answers whether start-up goes on.

#include <QString>
#include <functional>
#include <initializer_list>

// Runs one step under the start-up failure trap: an invalid-call failure (code 5) abandons the
// step and start-up goes on; any other failure ends in the fatal report.
bool BaşlangıçAdımı(const std::function<bool()>& adım);
// Runs the steps in order under the trap while they answer that start-up goes on.
bool Sırayla(std::initializer_list<std::function<bool()>> adımlar);

// Hands over to a running copy (this start then ends) or starts listening for later starts.
bool ÖncekiKopyaAdımı(const QString& başlık);

// The primary screen's width in twips (15 per device-independent pixel).
int EkranGenişliğiTwip();
// 800 pixels at 15 twips per pixel is the least the windows fit in.
bool EkranYeterliMi(int genişlikTwip);
// Reports a screen that is too narrow (the one uncentred start-up message) and ends.
bool EkranıDenetle(int genişlikTwip);

// Nothing to test outside Windows: the check passes and the platform is not NT.
void WindowsSürümünüDenetle();

// The main window in two steps.  Building it needs no data, so it goes on while the connection
// opens on another thread; loading and showing it wait for the connection.  kur may be empty.
struct AnaPencereAdımları {
  std::function<void()> kur;
  std::function<void()> göster;
};

// From the program's folder onwards: the folder value, the two file checks, the credentials and
// the database opening, the settings name, one pass of pending events, the main window.  Each
// step runs under the trap; a failure of the opening is reported before one of the building.
// programDizini is the folder of the data files: the program's own, or an installation's data
// folder.  True when the main window was shown.
bool KlasördenBaşlat(const QString& programDizini, const AnaPencereAdımları& anaPencere);
