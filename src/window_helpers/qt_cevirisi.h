#pragma once

// Qt's own dialogs (files, printing, page setup) in Turkish, as the rest of the program speaks:
// the translations Debian ships in qt6-translations-l10n.

// Installs Qt's Turkish translations on the running application; false when they are missing
// (the dialogs then stay in English).
bool QtÇevirileriniYükle();
