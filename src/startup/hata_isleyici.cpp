/*
 * Turns any failure into a code, a description and a detail, and reports it. HataBilgisiAl maps
 * engine errors to their own numbers and standard exceptions to fixed codes. ÖlümcülKoru and
 * GenelHataİşleyici log the failure, show a critical box and end the process with code 1. AdımAdım
 * runs its steps and swallows each failure.
 */
#include "hata_isleyici.h"

#include <new>
#include <stdexcept>

#include "mesaj_kutusu.h"
#include "surec.h"

namespace {
// Numbers of the original run-time's own failures, for those that are not the engine's.
constexpr int YetersizBellek = 7;
constexpr int AltSimgeAralıkDışında = 9;
constexpr int İçHata = 51;
}  // namespace

QString ÖlümcülRaporMetni(int kod, const QString& açıklama) {
  return QStringLiteral("Aşağıdaki hata nedeniyle program devam edemiyor!\r\n\r\nHata Kodu: ") +
         QString::number(kod) + QStringLiteral("\r\n\r\nHata Mesajı: ") + açıklama;
}

void GenelHataİşleyici(int kod, const QString& açıklama, const QString& ayrıntı) {
  if (ayrıntı.isEmpty())
    qCritical("Hata %d: %s", kod, qUtf8Printable(açıklama));
  else
    qCritical("Hata %d: %s (%s)", kod, qUtf8Printable(açıklama), qUtf8Printable(ayrıntı));
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Kritik, ÖlümcülRaporMetni(kod, açıklama), MesajDüğmeleri::Tamam,
                    ayrıntı);
  SüreciBitir(1);
}

HataBilgisi HataBilgisiAl(std::exception_ptr hata) {
  try {
    // A null pointer throws nothing and reaches the last return.
    if (hata) std::rethrow_exception(hata);
  } catch (const MotorHatası& motor) {
    return {motor.numara(), motor.açıklama(), motor.ayrıntı()};
  } catch (const std::bad_alloc&) {
    return {YetersizBellek, QStringLiteral("Yetersiz bellek")};
  } catch (const std::out_of_range&) {
    return {AltSimgeAralıkDışında, QStringLiteral("Alt simge aralık dışında")};
  } catch (const std::invalid_argument&) {
    return {HataNo::GeçersizÇağrı,
            QStringLiteral("Geçersiz yordam çağrısı veya bağımsız değişken")};
  } catch (const std::exception& başka) {
    // Only here is what() kept, as the detail.
    return {İçHata, QStringLiteral("İç hata: beklenmeyen bir hata oluştu"),
            QString::fromLocal8Bit(başka.what())};
  } catch (...) {
    return {İçHata, QStringLiteral("İç hata: bilinmeyen bir hata oluştu")};
  }
  return {İçHata, QStringLiteral("İç hata: hata bilgisi yok")};
}

// Unlike BaşlangıçAdımı, no code is let through: an invalid-call failure is fatal here.
void ÖlümcülKoru(const std::function<void()>& işleyici) {
  try {
    işleyici();
  } catch (...) {
    const HataBilgisi bilgi = HataBilgisiAl(std::current_exception());
    GenelHataİşleyici(bilgi.kod, bilgi.açıklama, bilgi.ayrıntı);
  }
}

void AdımAdım(std::initializer_list<std::function<void()>> adımlar) {
  for (const auto& adım : adımlar) {
    try {
      adım();
    } catch (...) {
      // A step that tidies up or hands work to the platform may fail; the rest still run.
    }
  }
}
