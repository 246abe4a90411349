/*
 * Implements the account collection of the workgroup database, with one row per account in the
 * Hesaplar table, ordered by Sira. Every read re-queries the table, so a position given to Name is
 * only valid against the current rows. Only the account named "admin" may add or remove accounts,
 * and the PID and password are stored only as hashes.
 */
#include <future>

#include "motor.h"
#include "parola.h"
#include "sqlite_tutamagi.h"

namespace {

// Only the administrator manages accounts.
void yöneticiMi(const ÇalışmaAlanı& alan) {
  if (alan.kullanıcı() != QLatin1String("admin"))
    throw MotorHatası(HataNo::İzinYok, "Hesapları yönetmek için izniniz yok.");
}

}  // namespace

// Costs a full query of the names on each call.
int Hesaplar::Count() const { return static_cast<int>(Adlar().size()); }

QStringList Hesaplar::Adlar() const {
  auto deyim = alan_.grup().hazırla("SELECT Ad FROM Hesaplar ORDER BY Sira");
  QStringList adlar;
  while (deyim.adım()) adlar << deyim.metin(0);
  return adlar;
}

// sıra is a 0-based position in Sira order. It is checked against the list just read.
QString Hesaplar::Name(int sıra) const {
  const QStringList adlar = Adlar();
  if (sıra < 0 || sıra >= adlar.size())
    throw MotorHatası(HataNo::ÖğeYok, "Öğe bu koleksiyonda bulunamadı.");
  return adlar.at(sıra);
}

void Hesaplar::Append(const Hesap& hesap) {
  yöneticiMi(alan_);
  // 3001 is passed as a raw number, unlike the named errors around it.
  if (hesap.Name.isEmpty()) throw MotorHatası(3001, "Geçersiz bağımsız değişken.");
  // The duplicate check compares exact text in the list read, before any hashing is done.
  if (Adlar().contains(hesap.Name)) throw MotorHatası(HataNo::HesapVar, "Hesap adı zaten var.");
  auto deyim =
      alan_.grup().hazırla("INSERT INTO Hesaplar (Ad, PIDOzeti, ParolaOzeti) VALUES (?, ?, ?)");
  deyim.bağla(1, hesap.Name);
  // Each hash takes milliseconds of one core: the two are made side by side.
  auto pid = std::async(std::launch::async, ParolaÖzeti, hesap.PID);
  deyim.bağla(3, ParolaÖzeti(hesap.Password));
  deyim.bağla(2, pid.get());
  deyim.adım();
}

void Hesaplar::Delete(const QString& ad) {
  yöneticiMi(alan_);
  auto deyim = alan_.grup().hazırla("DELETE FROM Hesaplar WHERE Ad = ?");
  deyim.bağla(1, ad);
  deyim.adım();
  // DELETE matching no row is not an SQL error, so the row count from the connection decides
  // whether the name existed.
  if (sqlite3_changes(alan_.grup().tutamak()) == 0)
    throw MotorHatası(HataNo::ÖğeYok, "Öğe bu koleksiyonda bulunamadı.");
}
