#pragma once

// A disk that is full, for one run of the program: the program starts inside a mount namespace
// of its own, in which a small tmpfs lies over one folder (its content carried over) and is
// filled up.  The tmpfs goes with the namespace: nothing stays mounted on the machine.  The run
// has a process namespace of its own too, so that a test that gives up on it kills all of it.

#include <QMap>
#include <QProcess>
#include <QString>
#include <memory>

#include "kurulum.h"

// Whether this machine can make one (root and util-linux's unshare).
bool DoluDiskYapılabilir();

// Starts the program with klasör full but for boşSayfa pages.  Into dışarı go the folder's
// content as the program found it ("once/") and left it ("sonra/"), each with the files' inode
// numbers ("once.dugum", "sonra.dugum", as `ls -i` writes them).  Its standard error is read,
// and with arguments (a terminal command) its standard output too.
std::unique_ptr<QProcess> DoluDiskteBaşlat(const Kurulum& kurulum, const XEkranı& ekran,
                                           const QString& klasör, int boşSayfa,
                                           const QString& dışarı,
                                           const QMap<QString, QString>& değişiklik = {},
                                           const QStringList& argümanlar = {});

// File name to inode, from such a list.
QMap<QString, qulonglong> Düğümler(const QString& liste);
