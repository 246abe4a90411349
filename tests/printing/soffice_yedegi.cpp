/*
 * Writes a shell script named soffice into one temporary folder and puts that folder at the head
 * of PATH, and points XDG_CACHE_HOME at a second temporary folder; the destructor puts both
 * variables back. The recording script copies its third argument to aldigi.fodt and writes its
 * arguments to argumanlar. ArgümanlarıBekle polls for that file, and AldığıDosya reads the copy.
 */
#include "soffice_yedegi.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QThread>

namespace {

// The arguments go to a temporary name and are then moved, so the polling reader never opens
// argumanlar half written.
const char* const Kaydeden =
    "#!/bin/sh\n"
    "d=$(dirname \"$0\")\n"
    "cp \"$3\" \"$d/aldigi.fodt\"\n"
    "printf '%s\\n' \"$@\" > \"$d/argumanlar.yeni\" && mv \"$d/argumanlar.yeni\" "
    "\"$d/argumanlar\"\n";

// Executable, but its interpreter does not exist: the start itself fails.
const char* const Başlamayan = "#!/nonexistent/selvaran/interpreter\n";

}  // namespace

SofficeYedeği::SofficeYedeği(Tür tür)
    : eskiYol_(qgetenv("PATH")), eskiÖnbellek_(qgetenv("XDG_CACHE_HOME")) {
  qputenv("XDG_CACHE_HOME", QFile::encodeName(önbellek_.path()));
  if (tür != Tür::Yok) {
    QFile komut(klasör_.filePath("soffice"));
    komut.open(QIODevice::WriteOnly);
    komut.write(tür == Tür::Kaydeden ? Kaydeden : Başlamayan);
    komut.close();
    komut.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  }
  // Absent: PATH holds only the empty folder, so an installed LibreOffice is not found either.
  qputenv("PATH",
          QFile::encodeName(klasör_.path()) + (tür == Tür::Yok ? QByteArray() : ":" + eskiYol_));
}

SofficeYedeği::~SofficeYedeği() {
  qputenv("PATH", eskiYol_);
  qputenv("XDG_CACHE_HOME", eskiÖnbellek_);
}

QStringList SofficeYedeği::ArgümanlarıBekle() const {
  QFile kayıt(klasör_.filePath("argumanlar"));
  // Polls every 50 ms for up to 60 s; if the file never appears, the open below fails and an empty
  // list comes back.
  for (QDeadlineTimer süre(60000); !süre.hasExpired() && !kayıt.exists(); QThread::msleep(50)) {
  }
  if (!kayıt.open(QIODevice::ReadOnly)) return {};
  QStringList argümanlar = QString::fromUtf8(kayıt.readAll()).split(u'\n');
  // printf ends every argument with a newline, so splitting leaves one empty last piece; three
  // arguments give four pieces, and this drops the fourth.
  argümanlar.removeLast();
  return argümanlar;
}

QByteArray SofficeYedeği::AldığıDosya() const {
  QFile dosya(klasör_.filePath("aldigi.fodt"));
  return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}
