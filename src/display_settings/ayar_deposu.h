#pragma once

// The per-user settings store: section "Ayarlar" of the INI store of organisation "Pirimtel",
// application "Selvaran".  Every value is kept as text.

#include <QString>
#include <optional>

enum class Ayar {
  Sol,
  Ust,
  SıralamaSeç,
  SonSure,
  SonAyet,
  YazıTipi,
  YazıBoyutu,
  ZeminRengi,
  // The reading window's own: its place and size in twips, maximised or not, its zoom in points
  // (0: the settings dialog's size), the kinds of text it shows, the Arabic text's size in
  // hundredths of the translations' and its colour theme.
  OkumaSol,
  OkumaUst,
  OkumaGenişlik,
  OkumaYükseklik,
  OkumaBüyütülmüş,
  OkumaPuntosu,
  OkumaMetinleri,
  OkumaArapçaOranı,
  OkumaTeması,
  // Its search panel: the texts searched ("A,1,2") and whether every word form is found.
  OkumaAramaMetinleri,
  OkumaAramaBiçimleri,
  OkumaBirimi,  // 0 sura, 1 cüz, 2 page
  OkumaMushaf,  // the Mushaf view, 1 or 0
};

struct AyarTanımı {
  const char* anahtar;
  // For whole numbers: the default, and the values the program can take.  A default that
  // depends on the screen, a list or the window's font is given by the caller instead.
  int varsayılan;
  int enAz;
  int enÇok;
};

const AyarTanımı& Tanım(Ayar ayar);

// The stored text, none when the key is absent.
std::optional<QString> AyarMetni(Ayar ayar);
QString MetinOku(Ayar ayar, const QString& varsayılan);
// The leading number of the stored text; the default when the key is absent.
double SayıOku(Ayar ayar, double varsayılan);
// A whole number rounded half to even; a value outside [enAz, enÇok] counts as absent.
int TamSayıOku(Ayar ayar, int varsayılan, int enAz, int enÇok);
// The same with the table's default and range.
int TamSayıOku(Ayar ayar);

void AyarıYaz(Ayar ayar, const QString& değer);
void AyarıYaz(Ayar ayar, double değer);

// Writes pending values to disk; false when the store cannot be written.  The file is replaced
// whole or not at all: a failed write keeps the earlier file and the values stay pending.  A
// full disk is said once a run ("Ayarlar kaydedilemedi: disk dolu"); every failure is logged.
bool AyarlarıKaydet();
// From now on a failure is only logged: the session is ending and no one answers a box.
void AyarUyarılarınıSustur();

// While one lives (nested ones count as one), the values written reach the disk once, when
// they are saved or the outermost goes; without it every changed value rewrites the file.
class AyarYazımı {
 public:
  AyarYazımı();
  ~AyarYazımı();
  AyarYazımı(const AyarYazımı&) = delete;
  AyarYazımı& operator=(const AyarYazımı&) = delete;
};
// Removes every stored value (a fresh start).
void AyarlarıSil();
QString AyarDosyası();
