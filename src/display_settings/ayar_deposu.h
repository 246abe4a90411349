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
  // The reading window's own: its place and size in twips, maximised or not, its text size
  // index and the kinds of text it shows.
  OkumaSol,
  OkumaUst,
  OkumaGenişlik,
  OkumaYükseklik,
  OkumaBüyütülmüş,
  OkumaBoyutu,
  OkumaMetinleri,
  OkumaBirimi,  // 0 sura, 1 cüz, 2 page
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

// Writes pending values to disk; false when the store cannot be written.
bool AyarlarıKaydet();

// While one lives, the values written go into one store and reach the disk once, when it is
// saved or goes; without it every value rewrites and flushes the whole file.
class AyarYazımı {
 public:
  AyarYazımı();
  ~AyarYazımı();
  AyarYazımı(const AyarYazımı&) = delete;
  AyarYazımı& operator=(const AyarYazımı&) = delete;

 private:
  bool sahip_;  // the outermost of nested ones owns the store
};
// Removes every stored value (a fresh start).
void AyarlarıSil();
QString AyarDosyası();
