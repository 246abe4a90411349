#pragma once

// Where the files that change while the program runs live for the user who runs it.  An
// installed program's folder belongs to root and no user may write there, so what must change
// goes to the user's own data folder instead, as a protected program folder's files are kept
// per user on the original platform.  A folder the user may write is used as it is.

#include <QString>

// The user's own folder of the program's files: $XDG_DATA_HOME/Pirimtel/Selvaran.
QString KullanıcıVeriKlasörü();

// Whether this user may change the file where it lies: its mode lets someone write it (a file
// made read-only for all is left alone, by root too) and the user may write the file and its
// folder (the workgroup keeps its log beside it).
bool YerindeYazılabilirMi(const QString& yol);

// The workgroup the account steps work on, for the workgroup file beside the program.
struct ÇalışmaGrubuYeri {
  QString yol;
  bool kopya = false;  // the user's own copy, not the file beside the program
};
// The file itself when the user may write it; otherwise the user's copy, made from the file
// when there is none yet.  Fails with a MotorHatası when the copy cannot be made.
ÇalışmaGrubuYeri ÇalışmaGrubunuBul(const QString& kurulan);
// Makes the user's copy afresh from the installed file, its log included.
void KopyayıYenile(const QString& kurulan, const QString& kopya);

// The file whose lock stands for the exclusive opening of a data file: one in the user's own
// folder, so that the opening is exclusive per user and two users each run their own program.
// Empty when the user has no folder to keep it in.
QString ÖzelKilitDosyası(const QString& veritabanı);
