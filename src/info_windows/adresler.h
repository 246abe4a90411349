#pragma once

// The maker's addresses, and the one way the program hands an address to the desktop.

#include <QString>

// The maker's web site: the about window's link and the link label control's default address.
inline const QString ÜreticiWebSitesi = QStringLiteral("https://www.pirimtel.com");
inline const QString ÜreticiEPostaAdresi = QStringLiteral("destek@pirimtel.com");

// The maker's message page, told which program the message is about.
QString MesajSayfasıAdresi();
// Starts an e-mail to the maker.
QString EPostaAdresi();

// Opens the address with the desktop's handler for its scheme.  A failure passes unnoticed.
void AdresiAç(const QString& adres);
