#pragma once

// The settings file's text as QSettings reads an INI file: sections of key=value lines, keys
// and values escaped as Qt escapes them.  Written by the program itself, so that the bytes are
// known before they reach the disk and can be checked there.

#include <QByteArray>
#include <QMap>
#include <QString>

// Keys are "Bölüm/Anahtar" (a key with no section goes to [General], as in QSettings); every
// value is text.
QByteArray IniMetni(const QMap<QString, QString>& değerler);
