#pragma once

#include <QString>

// Source file names in the source folder.
inline constexpr const char* ÇeviriDosyaları[] = {"ceviri-1.txt", "ceviri-2.txt"};
inline constexpr const char* ArapçaDosyası = "arapca.txt";
inline constexpr const char* SureDosyası = "sureler.txt";
// Data file names in the target folder (the credentials file's name comes with kimlik.h).
inline constexpr const char* VeritabanıDosyası = "Zedoz.mde";
inline constexpr const char* ÇalışmaGrubuDosyası = "Zedoz";

struct DerlemeYolları {
  QString kaynak;   // folder holding the two translations, the Arabic text and the sura file
  QString kurulum;  // the installation settings (credentials)
  QString hedef;    // folder that receives the data files
};

// Reads and checks every source, then writes the database, the workgroup and the credentials
// file into the target folder.  Each is first written under a temporary name and put in place
// only when all three are complete, so a failure leaves the target folder as it was.  Fails
// with a DerlemeHatası (bad input) or a MotorHatası (the engine could not write).
void VeriDosyalarınıDerle(const DerlemeYolları& yollar);
