#pragma once

// One running copy per user and title: a later start hands over to the running one and ends.

#include <QString>
#include <functional>

// The local socket's name for the title and the current user.
QString TekKopyaAdı(const QString& başlık);
// The same for the user with the given id: each user runs a copy of their own.
QString TekKopyaAdı(const QString& başlık, unsigned kullanıcı);

// Asks a running copy to bring its window forward.  True when one answered, so this start ends.
// A socket left behind by a killed copy is removed, and the start goes on.
bool ÖncekiKopyayaDevret(const QString& başlık);

// Listens for later starts for as long as the program runs.  Each hand-over brings the window
// titled başlık forward, then calls geldi (when given).
void TekKopyaDinle(const QString& başlık, std::function<void()> geldi = {});

// Shows the top-level window titled başlık in its normal state, raises and activates it.
// False when no such window exists.
bool PencereyiÖneGetir(const QString& başlık);
