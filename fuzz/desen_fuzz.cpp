// The pattern matcher on any pattern and text: no crash, the same answer as a plain
// dynamic-programming matcher written from the pattern language, and an escaped phrase between
// stars behaves as the plain containment test.

#include <cstring>
#include <string>
#include <vector>

#include "desen.h"
#include "fikstur.h"
#include "metin_karsilastirma.h"
#include "sorgu_degerleri.h"

namespace {

// One position of the pattern: a set of folded characters, or "*".
struct Öğe {
  bool yıldız = false;
  bool değil = false;
  std::vector<std::pair<QChar, QChar>> aralıklar;
  bool uyar(QChar c) const {
    bool içinde = false;
    for (const auto& [alt, üst] : aralıklar) içinde = içinde || (alt <= c && c <= üst);
    return içinde != değil;
  }
};

std::vector<Öğe> çözümle(const QString& desen) {
  std::vector<Öğe> öğeler;
  for (qsizetype i = 0; i < desen.size(); ++i) {
    const QChar c = desen[i];
    Öğe öğe;
    if (c == '*') {
      öğe.yıldız = true;
    } else if (c == '?') {
      öğe.değil = true;  // the empty set, negated: any character
    } else if (c == '#') {
      öğe.aralıklar = {{'0', '9'}};
    } else if (c == '[' && desen.indexOf(']', i + 1) > i) {
      const qsizetype son = desen.indexOf(']', i + 1);
      qsizetype j = i + 1;
      if (j < son && desen[j] == '!') {
        öğe.değil = true;
        ++j;
      }
      for (; j < son; ++j) {
        if (j + 2 < son && desen[j + 1] == '-') {
          öğe.aralıklar.emplace_back(Katla(desen[j]), Katla(desen[j + 2]));
          j += 2;
        } else {
          öğe.aralıklar.emplace_back(Katla(desen[j]), Katla(desen[j]));
        }
      }
      i = son;
      if (öğe.aralıklar.empty() && !öğe.değil) continue;  // "[]" stands for nothing
    } else {
      öğe.aralıklar = {{Katla(c), Katla(c)}};
    }
    öğeler.push_back(std::move(öğe));
  }
  return öğeler;
}

bool örnekUyarMı(const QString& metin, const QString& desen) {
  const std::vector<Öğe> öğeler = çözümle(desen);
  const QString katlanmış = Katla(metin);
  // uyar[m]: the pattern so far matches the first m characters.
  std::vector<char> uyar(katlanmış.size() + 1, 0);
  uyar[0] = 1;
  for (const Öğe& öğe : öğeler) {
    std::vector<char> sonraki(uyar.size(), 0);
    for (size_t m = 0; m < uyar.size(); ++m) {
      if (öğe.yıldız)
        sonraki[m] = uyar[m] || (m > 0 && sonraki[m - 1]);
      else
        sonraki[m] = m > 0 && uyar[m - 1] && öğe.uyar(katlanmış[m - 1]);
    }
    uyar.swap(sonraki);
  }
  return uyar.back();
}

// The escaped phrase as the pattern language sees it, once SQL has undoubled the quotes.
QString desenİçinde(const QString& ifade) { return DesenDeğeri(ifade).replace("''", "'"); }

void denetle(const QString& metin, const QString& desen) {
  if (DesenUyarMı(metin, desen) != örnekUyarMı(metin, desen))
    Bulgu("desen örnek eşleyiciden ayrıldı", "metin: " + metin + "\ndesen: " + desen);
  const QString içeren = "*" + desenİçinde(desen) + "*";
  if (DesenUyarMı(metin, içeren) != Katla(metin).contains(Katla(desen)))
    Bulgu("kaçışlı ifade düz aramadan ayrıldı", "metin: " + metin + "\nifade: " + desen);
}

void dene(const QString& girdi) {
  const qsizetype satırSonu = girdi.indexOf('\n');
  const QString desen = satırSonu < 0 ? girdi : girdi.left(satırSonu);
  const QString metin = satırSonu < 0 ? girdi : girdi.mid(satırSonu + 1);
  denetle(metin, desen);
  denetle(desen, desen);
  if (!DesenUyarMı(metin, desenİçinde(metin))) Bulgu("metin kendi kaçışına uymadı", metin);
  for (const auto& a : FiksturAyetleri()) denetle(a.metin[0], desen);
}

}  // namespace

// Input: the pattern on the first line, the text after it (or the pattern itself); read once as
// UTF-8 and once as raw UTF-16, which lets lone surrogates in.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  if (boyut > 4096) return -1;  // the reference is quadratic
  dene(Utf8Metin(veri, boyut));
  std::u16string utf16(boyut / 2, u'\0');
  std::memcpy(utf16.data(), veri, utf16.size() * 2);
  dene(QString::fromStdU16String(utf16));
  return 0;
}
