#include "motor.h"

KayıtKümesi::KayıtKümesi(QStringList alanlar, std::vector<QStringList> satırlar)
    : alanlar_(std::move(alanlar)), satırlar_(std::move(satırlar)) {}

namespace {
MotorHatası kayıtYok() { return MotorHatası(HataNo::KayıtYok, "Geçerli kayıt yok."); }
}  // namespace

void KayıtKümesi::MoveFirst() {
  if (satırlar_.empty()) throw kayıtYok();
  konum_ = 0;
}

void KayıtKümesi::MoveNext() {
  if (Eof()) throw kayıtYok();
  ++konum_;
}

void KayıtKümesi::MoveLast() {
  if (satırlar_.empty()) throw kayıtYok();
  konum_ = static_cast<int>(satırlar_.size()) - 1;
}

QString KayıtKümesi::Alan(const QString& ad) const {
  int sütun = -1;
  for (int i = 0; i < alanlar_.size() && sütun < 0; ++i)
    if (alanlar_.at(i).compare(ad, Qt::CaseInsensitive) == 0) sütun = i;
  if (sütun < 0) throw MotorHatası(HataNo::ÖğeYok, "Öğe bu koleksiyonda bulunamadı: " + ad);
  if (Bof() || Eof()) throw kayıtYok();
  return satırlar_[static_cast<size_t>(konum_)].at(sütun);
}
