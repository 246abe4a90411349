#pragma once

// What the builder reads from the plain text sources.

#include <QString>
#include <vector>

#include "kuran_sayilari.h"

struct KaynakAyet {
  int sure;
  int ayetNo;
  QString metin;
  int satır;
};

// One translation, its verses in the file's order (checked: suras ascending, each sura's verses
// numbered 1, 2, 3, ... without a gap).
struct Çeviri {
  QString dosyaAdı;
  std::vector<KaynakAyet> ayetler;
};

struct KaynakSure {
  int kurandakiSırası;
  int inişSırası;
  QString ad;
  int ayetSayısı;
  int satır;
};

// The sura file: exactly 114 suras in Quran order.
struct SureBilgileri {
  QString dosyaAdı;
  std::vector<KaynakSure> sureler;
};
