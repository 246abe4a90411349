#include "sayi_okuma.h"

#include <cfenv>
#include <cmath>

namespace {

bool Rakam(QChar c) { return c >= u'0' && c <= u'9'; }

// Moves past a run of digits; returns how many there were.
int RakamlarıGeç(const QString& metin, qsizetype& i) {
  int sayı = 0;
  while (i < metin.size() && Rakam(metin[i])) {
    ++i;
    ++sayı;
  }
  return sayı;
}

bool İşaret(QChar c) { return c == u'+' || c == u'-'; }

}  // namespace

double BaştakiSayı(const QString& metin) {
  qsizetype i = 0;
  while (i < metin.size() && metin[i].isSpace()) ++i;
  const qsizetype baş = i;
  if (i < metin.size() && İşaret(metin[i])) ++i;
  int rakamlar = RakamlarıGeç(metin, i);
  if (i < metin.size() && metin[i] == u'.') {
    ++i;
    rakamlar += RakamlarıGeç(metin, i);
  }
  // A sign or a point with no digits, such as "+." or "-", counts as no number.
  if (rakamlar == 0) return 0;
  qsizetype son = i;
  // An exponent counts only when digits follow it.
  if (i < metin.size() && (metin[i] == u'e' || metin[i] == u'E')) {
    qsizetype j = i + 1;
    if (j < metin.size() && İşaret(metin[j])) ++j;
    // Example: in "12e" or "12e+" the exponent is dropped and 12 is read; "12e3" gives 12000.
    if (RakamlarıGeç(metin, j) > 0) son = j;
  }
  bool tamam = false;
  const double sayı = metin.mid(baş, son - baş).toDouble(&tamam);
  return tamam ? sayı : 0;
}

double ÇifteYuvarla(double sayı) {
  // The caller's rounding mode is restored, so the change stays local to this call.
  const int eskiKip = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double sonuç = std::nearbyint(sayı);
  std::fesetround(eskiKip);
  return sonuç;
}

std::optional<int> AralıktakiTamSayı(const QString& metin, int enAz, int enÇok) {
  const double sayı = ÇifteYuvarla(BaştakiSayı(metin));
  // The negated test also rejects NaN, which fails both comparisons.
  if (!(sayı >= enAz && sayı <= enÇok)) return std::nullopt;
  return static_cast<int>(sayı);
}
