#include "sorgu_ac.h"

#include "baglanti.h"

namespace {
constexpr int NesneYok = 91;  // the original engine's "object variable not set"
}

std::unique_ptr<KayıtKümesi> SorguAç(const QString& sorgu) {
  if (!KuranVeritabanı) throw MotorHatası(NesneYok, "Veritabanı bağlantısı açık değil.");
  return KuranVeritabanı->OpenRecordset(sorgu);
}
