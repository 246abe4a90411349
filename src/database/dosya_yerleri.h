#pragma once

// Where the files that change while the program runs live for the user who runs it.  An
// installed program's folder belongs to root and no user writes there, root included, so what
// must change goes to the user's own data folder instead, one folder per installation, as a
// protected program folder's files are kept per user on the original platform.  A folder of the
// user's own that the user may write is used as it is.

#include <QString>

#include "motor_hatasi.h"

// The user's own folder of the program's files: $XDG_DATA_HOME/Pirimtel/Selvaran.
QString KullanıcıVeriKlasörü();
// The name of that folder for the installation in programKlasörü: from the folder's real path.
QString KurulumKlasörüAdı(const QString& programKlasörü);
// The user's folder for the installation in programKlasörü (named by that folder's place), made
// owner-only when missing.  Empty when it cannot be made.
QString KurulumVeriKlasörü(const QString& programKlasörü);

// Whether this user may change the file where it lies: its folder is the user's own (root does
// not write a folder of another owner's, nor a package's), its mode lets someone write it (a
// file made read-only for all is left alone, by root too) and the user may write the file and
// its folder (the workgroup keeps its log beside it).
bool YerindeYazılabilirMi(const QString& yol);

// The workgroup the account steps work on, for the workgroup file beside the program.
struct ÇalışmaGrubuYeri {
  QString yol;
  bool kopya = false;  // the user's own copy, not the file beside the program
};
// The file itself when the user may write it in place; otherwise the user's copy for its
// installation, which may not exist yet.  Changes nothing.
ÇalışmaGrubuYeri ÇalışmaGrubunuBul(const QString& kurulan);

// Whether the copy is there and was made from the installed file as it is now (an update of the
// installation brings a new file, which replaces a copy of the old one).
bool KopyaGüncelMi(const QString& kurulan, const QString& kopya);
// Makes the user's copy afresh from the installed file, its log included, and records which
// file it came from.  Only while the user's account lock is held.  The old copy is replaced only
// by one written whole; a full disk fails with DiskDolu and a message that names the disk.
void KopyayıYenile(const QString& kurulan, const QString& kopya);

// The failure for something other than a file where a file belongs, naming both.
MotorHatası YanlışTürHatası(const QString& yol);
// Opens (making it when missing) a lock file of the user's own; a link, a FIFO or a folder there
// fails with YanlışTürHatası, never waits.  -1 when it cannot be made.
int KilitDosyasıAç(const QString& yol);

// The file whose lock stands for the exclusive opening of a data file: one in the user's own
// folder, so that the opening is exclusive per user and two users each run their own program.
// Empty when the user has no folder to keep it in.
QString ÖzelKilitDosyası(const QString& veritabanı);

// The user's lock on the account steps of an installation: held while the copy is checked or
// made and the accounts change, so that one user's processes take turns.  Waits a while for
// another process of the user's, then fails with the engine's "file in use" error.
class HesapKilidi {
 public:
  explicit HesapKilidi(const QString& programKlasörü);
  ~HesapKilidi();
  HesapKilidi(const HesapKilidi&) = delete;
  HesapKilidi& operator=(const HesapKilidi&) = delete;

 private:
  int fd_ = -1;
};
