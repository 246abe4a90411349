/*
 * Implements a read-only result set held in memory. KayıtVerisi keeps every field of every row
 * flat in row-major order, as one byte buffer plus each field's end offset and a null flag.
 * KayıtKümesi moves a cursor over those rows and reads a field by column name.
 */
#include "motor.h"

// Fields must be added row by row, column by column. A null value adds no bytes but still gets an
// end offset and a null flag.
void KayıtVerisi::alanEkle(QByteArrayView değer) {
  baytlar.append(değer);
  sonlar.push_back(baytlar.size());
  boşlar.push_back(değer.isNull());
}

KayıtKümesi::KayıtKümesi(QStringList alanlar, KayıtVerisi veri)
    : alanlar_(std::move(alanlar)), veri_(std::move(veri)) {}

namespace {
MotorHatası kayıtYok() { return MotorHatası(HataNo::KayıtYok, "Geçerli kayıt yok."); }
}  // namespace

void KayıtKümesi::MoveFirst() {
  if (veri_.satırSayısı == 0) throw kayıtYok();
  konum_ = 0;
}

void KayıtKümesi::MoveNext() {
  if (Eof()) throw kayıtYok();
  ++konum_;
}

void KayıtKümesi::MoveLast() {
  if (veri_.satırSayısı == 0) throw kayıtYok();
  konum_ = veri_.satırSayısı - 1;
}

// The column name is matched case-insensitively, and the first match wins.
QString KayıtKümesi::Alan(const QString& ad) const {
  int sütun = -1;
  for (int i = 0; i < alanlar_.size() && sütun < 0; ++i)
    if (alanlar_.at(i).compare(ad, Qt::CaseInsensitive) == 0) sütun = i;
  if (sütun < 0) throw MotorHatası(HataNo::ÖğeYok, "Öğe bu koleksiyonda bulunamadı: " + ad);
  if (Bof() || Eof()) throw kayıtYok();
  // The flat index of the field. For example, 3 columns at row 2, column 1 give k = 7, whose bytes
  // run from sonlar[6] to sonlar[7].
  const auto k = static_cast<size_t>(konum_) * static_cast<size_t>(alanlar_.size()) +
                 static_cast<size_t>(sütun);
  // A null field returns a null QString, kept apart from an empty one.
  if (veri_.boşlar[k]) return {};
  const qsizetype baş = k == 0 ? 0 : veri_.sonlar[k - 1];
  return QString::fromUtf8(veri_.baytlar.constData() + baş, veri_.sonlar[k] - baş);
}
