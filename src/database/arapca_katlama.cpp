#include "arapca_katlama.h"

namespace {

constexpr char16_t Elif = 0x0627;
constexpr char16_t Vav = 0x0648;
constexpr char16_t Ye = 0x064A;
constexpr char16_t ElifMaksure = 0x0649;
constexpr char16_t KüçükElifHarfi = 0x0670;
constexpr char16_t ŞeddeHarfi = 0x0651;

bool ArapçaBlokta(char16_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

enum class Tür {
  Harf,       // a letter: eşi() gives the one it counts as
  Düşen,      // counts for nothing and is no word break: marks, hamza, what cannot be seen
  Okunmaz,    // marks the letter before as not read
  Şedde,      // doubles the letter before
  KüçükElif,  // the small alef
  Ayraç       // blank, digit, punctuation: a word break
};

Tür TürüBul(QChar c) {
  switch (c.unicode()) {
    case 0x0621:  // hamza
    case 0x0674:  // high hamza
    case 0x0640:  // tatweel
    case 0x06E5:  // small waw
    case 0x06E6:  // small yeh
    case 0x06DD:  // end of verse
    case 0x06DE:  // start of rub el hizb
    case 0x06E9:  // place of sajdah
    case 0x2009:  // the thin space the package writes inside a word
      return Tür::Düşen;
    // The package writes the sign of a letter not read (the rounded zero) as U+0652.
    case 0x0652:
    case 0x06DF:
    case 0x06E0:
      return Tür::Okunmaz;
    case ŞeddeHarfi:
      return Tür::Şedde;
    case KüçükElifHarfi:
      return Tür::KüçükElif;
    case 0x06E7:  // small high yeh: a yeh
      return Tür::Harf;
    default:
      break;
  }
  switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
    case QChar::Other_Format:  // direction marks and isolates, ZWJ, ZWNJ
      return Tür::Düşen;
    default:
      return c.isLetter() ? Tür::Harf : Tür::Ayraç;
  }
}

char16_t Eşi(char16_t c) {
  switch (c) {
    case 0x0671:  // alef wasla
    case 0x0623:  // alef with hamza above
    case 0x0625:  // alef with hamza below
    case 0x0622:  // alef with madda
    case 0x0672:
    case 0x0673:
      return Elif;
    case ElifMaksure:
    case 0x06CC:  // Farsi yeh
    case 0x0626:  // yeh with hamza
    case 0x06E7:  // small high yeh
      return Ye;
    case 0x0624:  // waw with hamza
      return Vav;
    case 0x0629:  // teh marbuta
      return 0x0647;
    case 0x06A9:  // keheh
      return 0x0643;
    default:
      return c;
  }
}

// Yeh and waw that stand twice (as a hamza's seat beside its own letter) count once.
bool TekSayılır(char16_t c) { return c == Ye || c == Vav; }

bool Uyar(const ArapçaBirim& b, char16_t c) {
  return b.harf == c || (b.ikinciHarf != 0 && b.ikinciHarf == c);
}

// The end of a match of desen[j..] from unit i on, or -1; son is the end so far.
int Eşle(const std::vector<ArapçaBirim>& b, std::size_t i, const QString& desen, qsizetype j,
         int son);

// Unit i takes desen[j] (a doubled unit takes desen[j + 1] too where it repeats the letter).
int Tüket(const std::vector<ArapçaBirim>& b, std::size_t i, const QString& desen, qsizetype j) {
  const char16_t c = desen[j].unicode();
  const int son = static_cast<int>(i) + 1;
  if (b[i].tür == BirimTürü::Şeddeli && j + 1 < desen.size() && desen[j + 1].unicode() == c) {
    if (const int e = Eşle(b, i + 1, desen, j + 2, son); e >= 0) return e;
  }
  return Eşle(b, i + 1, desen, j + 1, son);
}

int Eşle(const std::vector<ArapçaBirim>& b, std::size_t i, const QString& desen, qsizetype j,
         int son) {
  if (j == desen.size()) return son;
  const char16_t c = desen[j].unicode();
  if (c == AtlanabilirBoşluk) {
    if (i < b.size() && b[i].tür == BirimTürü::Boşluk) {
      if (const int e = Eşle(b, i + 1, desen, j + 1, static_cast<int>(i) + 1); e >= 0) return e;
    }
    return Eşle(b, i, desen, j + 1, son);
  }
  if (i == b.size()) return -1;
  const ArapçaBirim& birim = b[i];
  if (birim.tür == BirimTürü::Boşluk) return c == u' ' ? Tüket(b, i, desen, j) : -1;
  if (c != u' ' && Uyar(birim, c)) {
    if (const int e = Tüket(b, i, desen, j); e >= 0) return e;
  }
  return birim.tür == BirimTürü::İsteğeBağlı ? Eşle(b, i + 1, desen, j, son) : -1;
}

// The end of a match that starts by unit i taking the pattern's first letter, or -1.
int BuradaEşle(const std::vector<ArapçaBirim>& b, std::size_t i, const ArapçaDesen& desen) {
  const char16_t ilk = desen.harfler[0].unicode();
  if (b[i].tür == BirimTürü::Boşluk || !Uyar(b[i], ilk)) return -1;
  return Tüket(b, i, desen.harfler, 0);
}

}  // namespace

ArapçaDesen ArapçaİfadeyiKatla(QStringView ifade) {
  ArapçaDesen d;
  QString& h = d.harfler;
  h.reserve(ifade.size());
  char16_t önceki = 0;  // the character just before, as written
  for (const QChar c : ifade) {
    const char16_t u = c.unicode();
    switch (TürüBul(c)) {
      case Tür::Harf: {
        const char16_t harf = Eşi(u);
        if (!(TekSayılır(harf) && !h.isEmpty() && h.back().unicode() == harf)) h.append(harf);
        break;
      }
      case Tür::KüçükElif:
        // A waw or alef maksura carrying it reads as an alef.
        if ((önceki == Vav || önceki == ElifMaksure) && !h.isEmpty())
          h.back() = QChar(Elif);
        else
          h.append(QChar(Elif));
        break;
      case Tür::Ayraç:
        if (!h.isEmpty() && h.back() != u' ') h.append(u' ');
        break;
      default:
        break;
    }
    önceki = u;
  }
  if (h.endsWith(u' ')) h.chop(1);
  // The vocative يا and the ها of ها أنتم, typed as words of their own, are joined to the next
  // word in the Quran.
  for (qsizetype i = 0; i + 2 < h.size(); ++i) {
    const bool kelimeBaşı = i == 0 || h[i - 1] == u' ';
    if (kelimeBaşı && (h[i] == QChar(Ye) || h[i] == QChar(0x0647)) && h[i + 1] == QChar(Elif) &&
        h[i + 2] == u' ')
      h[i + 2] = QChar(AtlanabilirBoşluk);
  }
  for (const QChar c : h)
    if (c != u' ' && c != QChar(AtlanabilirBoşluk)) ++d.harfSayısı;
  return d;
}

void ArapçaMetniKatla(QStringView metin, std::vector<ArapçaBirim>& b) {
  b.clear();
  int bekleyenBaş = -1;  // what stands before a word's first letter goes with it
  bool boşlukBekliyor = false;
  char16_t öncekiHarf = 0;  // the last unit's letter as written, while nothing followed it
  const qsizetype n = metin.size();
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = metin[i];
    const char16_t u = c.unicode();
    const int konum = static_cast<int>(i);
    const Tür tür = TürüBul(c);
    const bool kelimede = !b.empty() && b.back().tür != BirimTürü::Boşluk && !boşlukBekliyor;
    switch (tür) {
      case Tür::Harf: {
        if (boşlukBekliyor && !b.empty())
          b.push_back(
              {u' ', 0, BirimTürü::Boşluk, b.back().son, bekleyenBaş >= 0 ? bekleyenBaş : konum});
        boşlukBekliyor = false;
        const char16_t harf = Eşi(u);
        const int baş = bekleyenBaş >= 0 ? bekleyenBaş : konum;
        bekleyenBaş = -1;
        if (TekSayılır(harf) && !b.empty() && b.back().harf == harf &&
            b.back().tür != BirimTürü::Boşluk) {
          ArapçaBirim& o = b.back();
          o.son = konum + 1;
          o.ikinciHarf = 0;
          o.tür = BirimTürü::Harf;
        } else {
          b.push_back({harf, 0, BirimTürü::Harf, baş, konum + 1});
        }
        öncekiHarf = u;
        continue;
      }
      case Tür::KüçükElif:
        if (kelimede && öncekiHarf == Vav) {
          b.back().harf = Elif;
          b.back().son = konum + 1;
        } else if (kelimede && öncekiHarf == ElifMaksure) {
          b.back().ikinciHarf = Elif;
          b.back().son = konum + 1;
        } else {
          if (boşlukBekliyor && !b.empty())
            b.push_back(
                {u' ', 0, BirimTürü::Boşluk, b.back().son, bekleyenBaş >= 0 ? bekleyenBaş : konum});
          boşlukBekliyor = false;
          b.push_back(
              {Elif, 0, BirimTürü::İsteğeBağlı, bekleyenBaş >= 0 ? bekleyenBaş : konum, konum + 1});
          bekleyenBaş = -1;
        }
        break;
      case Tür::Ayraç:
        if (!b.empty()) boşlukBekliyor = true;
        bekleyenBaş = -1;
        break;
      case Tür::Okunmaz:
      case Tür::Şedde:
        if (kelimede) {
          ArapçaBirim& o = b.back();
          o.son = konum + 1;
          if (tür == Tür::Okunmaz)
            o.tür = BirimTürü::İsteğeBağlı;
          else if (o.tür == BirimTürü::Harf && !TekSayılır(o.harf))
            o.tür = BirimTürü::Şeddeli;
        }
        break;
      case Tür::Düşen:
        if (kelimede)
          b.back().son = konum + 1;
        else if (bekleyenBaş < 0)
          bekleyenBaş = konum;
        break;
    }
    öncekiHarf = 0;
  }
}

bool ArapçaİçeriyorMu(const std::vector<ArapçaBirim>& b, const ArapçaDesen& desen) {
  if (desen.harfler.isEmpty()) return false;
  for (std::size_t i = 0; i < b.size(); ++i)
    if (BuradaEşle(b, i, desen) >= 0) return true;
  return false;
}

QList<std::pair<int, int>> ArapçaGeçtiğiAralıklar(QStringView metin, QStringView ifade) {
  QList<std::pair<int, int>> aralıklar;
  const ArapçaDesen desen = ArapçaİfadeyiKatla(ifade);
  if (desen.harfler.isEmpty()) return aralıklar;
  std::vector<ArapçaBirim> b;
  ArapçaMetniKatla(metin, b);
  for (std::size_t i = 0; i < b.size(); ++i) {
    const int son = BuradaEşle(b, i, desen);
    if (son >= 0) aralıklar.append({b[i].baş, b[son - 1].son - b[i].baş});
  }
  return aralıklar;
}

İfadeTürü İfadeTürünüBul(QStringView ifade) {
  bool arapça = false;
  bool başkaHarf = false;
  for (const QChar c : ifade) {
    if (ArapçaBlokta(c.unicode()))
      arapça = true;
    else if (c.isLetter())
      başkaHarf = true;
  }
  if (!arapça) return İfadeTürü::Türkçe;
  if (başkaHarf) return İfadeTürü::Karışık;
  return ArapçaİfadeyiKatla(ifade).harfSayısı < EnAzArapçaHarf ? İfadeTürü::KısaArapça
                                                               : İfadeTürü::Arapça;
}

bool ArapçaMı(QStringView ifade) { return İfadeTürünüBul(ifade) == İfadeTürü::Arapça; }
