/*
 * Keeps all settings in one in-memory map, reloaded from the INI file whenever the file's identity
 * changes, and writes the whole map back through DosyayıGüvenleYaz. Every read goes through
 * güncelle first. A write marks the map pending and saves at once, unless an AyarYazımı is alive,
 * in which case the outermost one saves when it ends. While values are pending the disk is not
 * read again, so another process's file cannot replace changes not yet saved.
 */
#include "ayar_deposu.h"

#include <sys/stat.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMap>
#include <QSettings>
#include <array>
#include <limits>

#include "guvenli_yazim.h"
#include "ini_metni.h"
#include "mesaj_kutusu.h"
#include "sayi_okuma.h"

namespace {

constexpr int EnKüçük = std::numeric_limits<int>::min();
constexpr int EnBüyük = std::numeric_limits<int>::max();

// One row per Ayar value in the enum's order, because Tanım indexes this table by the enum's
// number; the count of 21 matches the enum.
constexpr std::array<AyarTanımı, 21> Tablo{{
    {"Sol", 0, EnKüçük, EnBüyük},       {"Ust", 0, EnKüçük, EnBüyük},
    {"Siralama Sec", 1, 1, 2},          {"Son Sure", 0, 0, EnBüyük},
    {"Son Ayet", 0, 0, EnBüyük},        {"Yazi Tipi", 0, 0, 0},
    {"Yazi Boyutu", 2, 0, 4},           {"Zemin Rengi", 0, 0, 5},
    {"Okuma Sol", 0, EnKüçük, EnBüyük}, {"Okuma Ust", 0, EnKüçük, EnBüyük},
    {"Okuma Genislik", 0, 1, EnBüyük},  {"Okuma Yukseklik", 0, 1, EnBüyük},
    {"Okuma Buyutulmus", 0, 0, 1},      {"Okuma Puntosu", 0, 0, 36},
    {"Okuma Metinleri", 0, 0, 0},       {"Okuma Arapca Orani", 150, 100, 200},
    {"Okuma Temasi", 0, 0, 3},          {"Okuma Arama Metinleri", 0, 0, 0},
    {"Okuma Arama Bicimleri", 1, 0, 1}, {"Okuma Birimi", 0, 0, 2},
    {"Okuma Mushaf", 0, 0, 1},
}};

constexpr const char* Bölüm = "Ayarlar";
const char* const DiskDoluMesajı = "Ayarlar kaydedilemedi: disk dolu";

QString DosyaYolu() {
  // A QSettings object is made only to learn the file's path; reading and writing are done by Depo
  // itself.
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Pirimtel", SELVARAN_URUN_ADI)
      .fileName();
}

// What tells one state of the file from another: a write replaces it by a new file.
struct DosyaKimliği {
  dev_t aygıt = 0;
  ino_t düğüm = 0;
  off_t boy = -1;
  timespec zaman{};
  bool operator==(const DosyaKimliği& b) const {
    return aygıt == b.aygıt && düğüm == b.düğüm && boy == b.boy && zaman.tv_sec == b.zaman.tv_sec &&
           zaman.tv_nsec == b.zaman.tv_nsec;
  }
};

DosyaKimliği KimliğiAl(const QString& yol) {
  struct stat durum {};
  // A missing file gives the default identity (size -1), so two looks at no file compare equal,
  // and a file that appears later counts as a change.
  if (::stat(QFile::encodeName(yol).constData(), &durum) != 0) return {};
  return {durum.st_dev, durum.st_ino, durum.st_size, durum.st_mtim};
}

// The values as the program holds them, read again whenever the file changed under them.  The
// program writes the file itself (QSettings' own writing can leave it empty when the disk fills).
struct Depo {
  QString yol;
  QMap<QString, QString> değerler;
  DosyaKimliği okunan;
  bool okundu = false;
  bool bekleyen = false;  // values not yet on the disk
  int toplu = 0;          // AyarYazımı nesting
  bool uyarıldı = false;
  bool sessiz = false;

  void güncelle() {
    if (yol.isEmpty()) yol = DosyaYolu();
    if (bekleyen) return;  // the program's own values win over the disk's until written
    const DosyaKimliği şimdiki = KimliğiAl(yol);
    // An unchanged identity keeps the map as it is, so repeated reads do not parse the file again.
    if (okundu && şimdiki == okunan) return;
    değerler.clear();
    // A path that is not a regular file leaves the map empty, and it still counts as read.
    if (DüzenliDosyaMı(yol)) {
      const QSettings dosya(yol, QSettings::IniFormat);
      for (const QString& anahtar : dosya.allKeys()) {
        const QVariant değer = dosya.value(anahtar);
        // QSettings reads a value with commas as a list; joining it with ", " keeps every value
        // text, so "A,1,2" comes back as "A, 1, 2".
        değerler.insert(anahtar, değer.typeId() == QMetaType::QStringList
                                     ? değer.toStringList().join(QStringLiteral(", "))
                                     : değer.toString());
      }
    }
    okunan = şimdiki;
    okundu = true;
  }

  bool kaydet() {
    güncelle();
    if (!bekleyen) return true;
    // The folder is made first, since on a first run it may not exist yet.
    QDir().mkpath(QFileInfo(yol).absolutePath());
    const YazımSonucu sonuç = DosyayıGüvenleYaz(yol, IniMetni(değerler), 0644);
    if (sonuç.tamamMı()) {
      bekleyen = false;
      // Records the new file's identity, so the next güncelle sees the program's own write as
      // unchanged and does not read it back.
      okunan = KimliğiAl(yol);
      return true;
    }
    // bekleyen stays true on failure, so the values stay in memory and the next save tries again.
    bildir(sonuç);
    return false;
  }

  // Once a run: a reader who closes on a full disk hears it, and not at every value again.
  void bildir(const YazımSonucu& sonuç) {
    const bool yerYok = sonuç.durum == YazımDurumu::YerYok;
    const QString cümle =
        yerYok ? QString::fromUtf8(DiskDoluMesajı) : QStringLiteral("Ayarlar kaydedilemedi");
    qWarning("%s (%s: %s)", qUtf8Printable(cümle), qUtf8Printable(yol),
             qUtf8Printable(sonuç.ayrıntı));
    // Every failure is logged above, but only a full disk raises a box: once a run, and never
    // after AyarUyarılarınıSustur.
    if (!yerYok || uyarıldı || sessiz) return;
    uyarıldı = true;
    MesajKutusuGöster(MesajSimgesi::Kritik, cümle);
  }
};

Depo& depo() {
  static Depo d;
  return d;
}

QString Anahtar(Ayar ayar) {
  // Ayar::SonSure gives "Ayarlar/Son Sure".
  return QString::fromLatin1(Bölüm) + u'/' + QString::fromLatin1(Tanım(ayar).anahtar);
}

}  // namespace

const AyarTanımı& Tanım(Ayar ayar) { return Tablo[static_cast<std::size_t>(ayar)]; }

std::optional<QString> AyarMetni(Ayar ayar) {
  Depo& d = depo();
  d.güncelle();
  const auto bulunan = d.değerler.constFind(Anahtar(ayar));
  if (bulunan == d.değerler.cend()) return std::nullopt;
  return *bulunan;
}

QString MetinOku(Ayar ayar, const QString& varsayılan) {
  return AyarMetni(ayar).value_or(varsayılan);
}

double SayıOku(Ayar ayar, double varsayılan) {
  const auto metin = AyarMetni(ayar);
  return metin ? BaştakiSayı(*metin) : varsayılan;
}

int TamSayıOku(Ayar ayar, int varsayılan, int enAz, int enÇok) {
  const auto metin = AyarMetni(ayar);
  if (!metin) return varsayılan;
  return AralıktakiTamSayı(*metin, enAz, enÇok).value_or(varsayılan);
}

int TamSayıOku(Ayar ayar) {
  const AyarTanımı& t = Tanım(ayar);
  return TamSayıOku(ayar, t.varsayılan, t.enAz, t.enÇok);
}

void AyarıYaz(Ayar ayar, const QString& değer) {
  Depo& d = depo();
  d.güncelle();
  const QString anahtar = Anahtar(ayar);
  // An unchanged value that is already stored does nothing: nothing is marked pending and no file
  // is written. The contains check tells an absent key from one stored empty.
  if (d.değerler.value(anahtar, QString()) == değer && d.değerler.contains(anahtar)) return;
  d.değerler.insert(anahtar, değer);
  d.bekleyen = true;
  // Inside an AyarYazımı the save waits for the outermost one to end.
  if (d.toplu == 0) d.kaydet();
}

// Fifteen significant digits, so that 0.1 is written as "0.1".
void AyarıYaz(Ayar ayar, double değer) { AyarıYaz(ayar, QString::number(değer, 'g', 15)); }

bool AyarlarıKaydet() { return depo().kaydet(); }

AyarYazımı::AyarYazımı() { ++depo().toplu; }

AyarYazımı::~AyarYazımı() {
  // The save's result is dropped here, so a failure at this point is reported only through bildir.
  if (--depo().toplu == 0) depo().kaydet();
}

void AyarlarıSil() {
  Depo& d = depo();
  d.güncelle();
  d.değerler.clear();
  // Pending values are dropped too, so a later save cannot write back what was just removed.
  d.bekleyen = false;
  QFile::remove(d.yol);
  // Records the identity after the removal, the default one when the file is gone, so the next
  // güncelle does not read the file again.
  d.okunan = KimliğiAl(d.yol);
}

QString AyarDosyası() {
  // güncelle sets yol on first use, so the path is known even before any value is read.
  depo().güncelle();
  return depo().yol;
}

void AyarUyarılarınıSustur() { depo().sessiz = true; }
