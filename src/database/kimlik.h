#pragma once

// The installation's credentials: read from a settings file beside the data files, never
// written in the program's source.

#include <QString>

struct Kimlik {
  QString yöneticiAdı;
  QString yöneticiParolası;
  QString programHesabı;
  QString programParolası;
  QString programPID;
  QString veritabanıParolası;
};

// The file's name in the program's folder.
inline const char* const KimlikDosyasıAdı = "Zedoz.kimlik";

// Reading the file, with the reason when it cannot be used.
struct KimlikOkuması {
  // Okunamadı: no such file; İzinYok: the file is there but this user may not read it.
  enum Durum { Tamam, Okunamadı, İzinYok, BiçimHatalı, DeğerEksik } durum = Tamam;
  QString eksikAnahtar;  // with DeğerEksik: the first key without a value
  Kimlik kimlik;
};
KimlikOkuması KimlikDosyasınıOku(const QString& yol);

// Reads the file; fails with a MotorHatası: İzinYok when this user may not read it,
// DosyaBulunamadı when it is missing or incomplete.
Kimlik KimlikOku(const QString& yol);
// Writes the file with owner-only permissions (an installation makes it readable by all).
void KimlikYaz(const QString& yol, const Kimlik& kimlik);
