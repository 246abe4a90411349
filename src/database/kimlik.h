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
  enum Durum { Tamam, Okunamadı, BiçimHatalı, DeğerEksik } durum = Tamam;
  QString eksikAnahtar;  // with DeğerEksik: the first key without a value
  Kimlik kimlik;
};
KimlikOkuması KimlikDosyasınıOku(const QString& yol);

// Reads the file; fails with a MotorHatası (DosyaBulunamadı) when it is missing or incomplete.
Kimlik KimlikOku(const QString& yol);
// Writes the file with owner-only permissions.
void KimlikYaz(const QString& yol, const Kimlik& kimlik);
