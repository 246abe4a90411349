#include "arapca_katlama.h"

namespace {

enum class Tür { Boşluk, İşaret, DüşenHarf, Harf };

constexpr char16_t Vav = 0x0648;
constexpr char16_t KüçükElif = 0x0670;

bool ArapçaBlokta(char16_t c) {
  return (c >= 0x0600 && c <= 0x06FF) || (c >= 0x0750 && c <= 0x077F) ||
         (c >= 0x08A0 && c <= 0x08FF) || (c >= 0xFB50 && c <= 0xFDFF) ||
         (c >= 0xFE70 && c <= 0xFEFF);
}

Tür TürüBul(QChar c) {
  switch (c.unicode()) {
    case 0x0640:  // tatweel
    case 0x06E5:  // small waw
    case 0x06E6:  // small yeh
    case 0x06DD:  // end of verse
    case 0x06DE:  // start of rub el hizb
    case 0x06E9:  // place of sajdah
      return Tür::İşaret;
    case 0x0627:  // alef
    case 0x0671:  // alef wasla
    case 0x0623:  // alef with hamza above
    case 0x0625:  // alef with hamza below
    case 0x0622:  // alef with madda
    case 0x0621:  // hamza
      return Tür::DüşenHarf;
    default:
      break;
  }
  if (c.isSpace()) return Tür::Boşluk;
  if (c.category() == QChar::Mark_NonSpacing) return Tür::İşaret;
  return Tür::Harf;
}

QChar Eşi(QChar c) {
  switch (c.unicode()) {
    case 0x0649:  // alef maksura
    case 0x06CC:  // Farsi yeh
    case 0x0626:  // yeh with hamza
      return QChar(0x064A);
    case 0x0624:  // waw with hamza
      return QChar(0x0648);
    case 0x0629:  // teh marbuta
      return QChar(0x0647);
    default:
      return c;
  }
}

// Walks metin once, calling harf(folded character, start, end) for each kept character and
// uzat(end) when the last kept character takes in what follows it.
template <typename Harf, typename Uzat>
void Katla(QStringView metin, Harf harf, Uzat uzat) {
  const qsizetype n = metin.size();
  bool kelimeBaşı = true;  // nothing kept since the last blank (or the start)
  bool boşlukBekliyor = false;
  int boşlukBaşı = 0;
  int boşlukSonu = 0;
  int bekleyenBaş = -1;  // a word's leading dropped letters, waiting for its first letter
  for (qsizetype i = 0; i < n; ++i) {
    const QChar c = metin[i];
    Tür tür = TürüBul(c);
    qsizetype son = i + 1;
    if (c.unicode() == Vav && i + 1 < n && metin[i + 1].unicode() == KüçükElif) {
      tür = Tür::DüşenHarf;
      son = i + 2;
    }
    switch (tür) {
      case Tür::Boşluk:
        if (!kelimeBaşı || boşlukBekliyor) {
          if (!boşlukBekliyor) boşlukBaşı = static_cast<int>(i);
          boşlukSonu = static_cast<int>(son);
          boşlukBekliyor = true;
        }
        kelimeBaşı = true;
        bekleyenBaş = -1;
        break;
      case Tür::İşaret:
      case Tür::DüşenHarf:
        if (!kelimeBaşı)
          uzat(static_cast<int>(son));
        else if (tür == Tür::DüşenHarf && bekleyenBaş < 0)
          bekleyenBaş = static_cast<int>(i);
        break;
      case Tür::Harf:
        // A blank is kept only between two kept characters: the ends come out trimmed.
        if (boşlukBekliyor) harf(QChar(u' '), boşlukBaşı, boşlukSonu);
        boşlukBekliyor = false;
        harf(Eşi(c), bekleyenBaş >= 0 ? bekleyenBaş : static_cast<int>(i), static_cast<int>(son));
        bekleyenBaş = -1;
        kelimeBaşı = false;
        break;
    }
    i = son - 1;
  }
}

}  // namespace

ArapçaKatlama ArapçaKatlaKonumlu(QStringView metin) {
  ArapçaKatlama k;
  k.metin.reserve(metin.size());
  Katla(
      metin,
      [&k](QChar c, int baş, int son) {
        k.metin.append(c);
        k.baş.append(baş);
        k.son.append(son);
      },
      [&k](int son) { k.son.last() = son; });
  return k;
}

void ArapçaKatla(QStringView metin, QString& hedef) {
  hedef.resize(metin.size());
  QChar* const baş = hedef.data();
  QChar* h = baş;
  Katla(
      metin, [&h](QChar c, int, int) { *h++ = c; }, [](int) {});
  hedef.resize(h - baş);
}

QString ArapçaKatla(QStringView metin) {
  QString sonuç;
  ArapçaKatla(metin, sonuç);
  return sonuç;
}

std::pair<int, int> ÖzgünAralık(const ArapçaKatlama& k, int katlanmışBaş, int uzunluk) {
  const int baş = k.baş[katlanmışBaş];
  return {baş, k.son[katlanmışBaş + uzunluk - 1] - baş};
}

QList<std::pair<int, int>> ArapçaGeçtiğiAralıklar(QStringView metin, QStringView ifade) {
  QList<std::pair<int, int>> aralıklar;
  const QString aranan = ArapçaKatla(ifade);
  if (aranan.isEmpty()) return aralıklar;
  const ArapçaKatlama k = ArapçaKatlaKonumlu(metin);
  for (qsizetype p = k.metin.indexOf(aranan); p >= 0; p = k.metin.indexOf(aranan, p + 1))
    aralıklar.append(ÖzgünAralık(k, static_cast<int>(p), static_cast<int>(aranan.size())));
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
  return ArapçaKatla(ifade).isEmpty() ? İfadeTürü::HarfsizArapça : İfadeTürü::Arapça;
}

bool ArapçaMı(QStringView ifade) { return İfadeTürünüBul(ifade) == İfadeTürü::Arapça; }
