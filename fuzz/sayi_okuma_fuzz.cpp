// Reading a stored settings number from any text: the C library's reading of the same leading
// number, invariance to leading blanks and to what follows the number, rounding half to even,
// and the range check.

#include <cerrno>
#include <cfenv>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "fikstur.h"
#include "sayi_okuma.h"

namespace {

QString ayrıntı(const QString& metin, double okunan, double beklenen) {
  return "metin: «" + metin + "»\nokunan: " + QString::number(okunan, 'g', 17) +
         "\nbeklenen: " + QString::number(beklenen, 'g', 17);
}

// strtod reads hex, "inf" and "nan" too; compare only where the number starts with a digit or
// a point, on ASCII text, and where strtod neither overflowed nor underflowed.
void strtodİleKarşılaştır(const QString& metin, double okunan) {
  for (QChar c : metin)
    if (c.unicode() == 0 || c.unicode() > 0x7f) return;
  const QByteArray bayt = metin.toLatin1();
  const char* p = bayt.constData();
  while (*p == ' ' || (*p >= '\t' && *p <= '\r')) ++p;
  const char* q = (*p == '+' || *p == '-') ? p + 1 : p;
  if (!((*q >= '0' && *q <= '9') || *q == '.')) return;
  if (q[0] == '0' && (q[1] == 'x' || q[1] == 'X')) return;
  errno = 0;
  const double beklenen = std::strtod(bayt.constData(), nullptr);
  if (errno != 0 || !std::isfinite(beklenen)) return;
  if (okunan != beklenen)
    Bulgu("baştaki sayı strtod'dan ayrıldı", ayrıntı(metin, okunan, beklenen));
}

void yuvarlamayıDenetle(const QString& metin, double sayı) {
  const int kip = std::fegetround();
  const double y = ÇifteYuvarla(sayı);
  if (std::fegetround() != kip) Bulgu("yuvarlama kipi geri konmadı", metin);
  if (!std::isfinite(sayı)) return;
  const double fark = std::fabs(y - sayı);
  const bool tamSayı = std::trunc(y) == y;
  const bool çift = std::fmod(y, 2.0) == 0;
  if (!tamSayı || fark > 0.5 || (fark == 0.5 && !çift))
    Bulgu("yarım çifte yuvarlanmadı", ayrıntı(metin, y, sayı));
}

void aralığıDenetle(const QString& metin, double yuvarlak, int enAz, int enÇok) {
  const std::optional<int> sonuç = AralıktakiTamSayı(metin, enAz, enÇok);
  const bool içinde = yuvarlak >= enAz && yuvarlak <= enÇok;
  if (sonuç.has_value() != içinde || (sonuç && *sonuç != yuvarlak))
    Bulgu("aralık denetimi yanlış", ayrıntı(metin, sonuç.value_or(INT_MIN), yuvarlak) +
                                        QString(" [%1, %2]").arg(enAz).arg(enÇok));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QString metin = Utf8Metin(veri, boyut);
  const double sayı = BaştakiSayı(metin);
  if (std::isnan(sayı)) Bulgu("sayı NaN", metin);
  strtodİleKarşılaştır(metin, sayı);
  if (BaştakiSayı(" \t" + metin) != sayı) Bulgu("baştaki boşluk sonucu değiştirdi", metin);
  if (BaştakiSayı(metin + "x") != sayı) Bulgu("sayıdan sonrası sonucu değiştirdi", metin);
  yuvarlamayıDenetle(metin, sayı);
  const double yuvarlak = ÇifteYuvarla(sayı);
  aralığıDenetle(metin, yuvarlak, 0, 4);
  aralığıDenetle(metin, yuvarlak, -32768, 32767);
  aralığıDenetle(metin, yuvarlak, INT_MIN, INT_MAX);
  return 0;
}
