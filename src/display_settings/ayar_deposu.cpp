#include "ayar_deposu.h"

#include <QSettings>
#include <array>
#include <limits>

#include "sayi_okuma.h"

namespace {

constexpr int EnKüçük = std::numeric_limits<int>::min();
constexpr int EnBüyük = std::numeric_limits<int>::max();

constexpr std::array<AyarTanımı, 16> Tablo{{
    {"Sol", 0, EnKüçük, EnBüyük},
    {"Ust", 0, EnKüçük, EnBüyük},
    {"Siralama Sec", 1, 1, 2},
    {"Son Sure", 0, 0, EnBüyük},
    {"Son Ayet", 0, 0, EnBüyük},
    {"Yazi Tipi", 0, 0, 0},
    {"Yazi Boyutu", 2, 0, 4},
    {"Zemin Rengi", 0, 0, 5},
    {"Okuma Sol", 0, EnKüçük, EnBüyük},
    {"Okuma Ust", 0, EnKüçük, EnBüyük},
    {"Okuma Genislik", 0, 1, EnBüyük},
    {"Okuma Yukseklik", 0, 1, EnBüyük},
    {"Okuma Buyutulmus", 0, 0, 1},
    {"Okuma Boyutu", 2, 0, 4},
    {"Okuma Metinleri", 0, 0, 0},
    {"Okuma Birimi", 0, 0, 2},
}};

constexpr const char* Bölüm = "Ayarlar";

QSettings Depo() {
  return QSettings(QSettings::IniFormat, QSettings::UserScope, "Pirimtel", SELVARAN_URUN_ADI);
}

// The store of the AyarYazımı alive, if any.
QSettings* toplu = nullptr;

QString Anahtar(Ayar ayar) {
  return QString::fromLatin1(Bölüm) + u'/' + QString::fromLatin1(Tanım(ayar).anahtar);
}

}  // namespace

const AyarTanımı& Tanım(Ayar ayar) { return Tablo[static_cast<std::size_t>(ayar)]; }

std::optional<QString> AyarMetni(Ayar ayar) {
  // Opening a store of the same file would write the batch's values at once.
  const QVariant değer = toplu ? toplu->value(Anahtar(ayar)) : Depo().value(Anahtar(ayar));
  if (!değer.isValid()) return std::nullopt;
  return değer.toString();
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
  if (toplu) {
    toplu->setValue(Anahtar(ayar), değer);
    return;
  }
  Depo().setValue(Anahtar(ayar), değer);
}

void AyarıYaz(Ayar ayar, double değer) { AyarıYaz(ayar, QString::number(değer, 'g', 15)); }

bool AyarlarıKaydet() {
  if (toplu) {
    toplu->sync();
    return toplu->status() == QSettings::NoError;
  }
  QSettings depo = Depo();
  depo.sync();
  return depo.status() == QSettings::NoError;
}

AyarYazımı::AyarYazımı() : sahip_(toplu == nullptr) {
  if (sahip_)
    toplu =
        new QSettings(QSettings::IniFormat, QSettings::UserScope, "Pirimtel", SELVARAN_URUN_ADI);
}

AyarYazımı::~AyarYazımı() {
  if (!sahip_) return;
  delete toplu;  // writes what was not saved yet
  toplu = nullptr;
}

void AyarlarıSil() {
  QSettings depo = Depo();
  depo.clear();
  depo.sync();
}

QString AyarDosyası() { return toplu ? toplu->fileName() : Depo().fileName(); }
