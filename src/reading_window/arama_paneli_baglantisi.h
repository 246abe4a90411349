#pragma once

class OkumaPenceresi;

// Puts the search panel over the whole Quran beside the reading window's text, hidden until
// "Kur'an'da Ara" (Düzen menu, Ctrl+Shift+F); a verse it shows is chosen as the reader's own.
void AramaPaneliniKur(OkumaPenceresi& pencere);
