#pragma once

// One running copy per user and title: a later start hands over to the running one and ends.

#include <sys/types.h>

#include <QString>
#include <functional>
#include <optional>

// The folder of the socket, one only this user reaches: $XDG_RUNTIME_DIR when it is the user's
// own with no rights for others, else $TMPDIR/selvaran-<uid>, made when missing; when another
// user holds that name, a folder with a random suffix that the program made, recorded in the
// user's cache folder.  Empty when none is to be had: then there is no single instance.
QString TekKopyaKlasörü();
// The local socket's full path for the title and the current user, in that folder; empty
// without a folder.
QString TekKopyaAdı(const QString& başlık);
// The socket's file name for the title and the user with the given id.
QString TekKopyaAdı(const QString& başlık, unsigned kullanıcı);
// The user id of the process at the other end of a connected local socket.
std::optional<uid_t> EşinKullanıcısı(qintptr soket);

// Asks a running copy to bring its window forward.  True only when a process of this user
// answered, so this start ends.  A socket left behind by a killed copy is removed; a socket of
// another user's, or one that does not answer, leaves the start going on.
bool ÖncekiKopyayaDevret(const QString& başlık);

// Listens for later starts for as long as the program runs; the socket goes when the process
// ends through SüreciBitir.  Each hand-over from a process of
// this user brings the window titled başlık forward, then calls geldi (when given); another
// user's connection is closed unanswered.
void TekKopyaDinle(const QString& başlık, std::function<void()> geldi = {});

// Shows the top-level window titled başlık in its normal state, raises and activates it.
// False when no such window exists.
bool PencereyiÖneGetir(const QString& başlık);
// Closes that window as its exit button does; false when no such window exists.
bool AnaPencereyiKapat(const QString& başlık);
