/*
 * Numbers every verse by one place, counted from 0 in Quran order, so sura, cüz, page and sajda
 * questions become searches over ascending lists of places. The constructor turns sura verse
 * counts into running sums and turns the unit and sajda verses into places. Sıra and Ayet convert
 * between a verse and its place; BirimNo and Aralık search the lists of unit beginnings.
 */
#include "mushaf_yerleri.h"

#include <QString>
#include <algorithm>

namespace {

// The unit whose first place is the last one at or before sıra, from 1.
int Bul(const std::vector<int>& başlar, int sıra) {
  // upper_bound finds the first beginning past sıra, and its index is the 1-based number of the
  // unit holding sıra. With beginnings {0, 7, 293}, place 10 gives 2, and a place before the first
  // beginning gives 0. The list must be ascending.
  return static_cast<int>(std::upper_bound(başlar.begin(), başlar.end(), sıra) - başlar.begin());
}

}  // namespace

MushafYerleri::MushafYerleri(const std::vector<int>& sureAyetSayıları,
                             const std::vector<AyetYeri>& cüzBaşları,
                             const std::vector<AyetYeri>& sayfaBaşları,
                             const std::vector<AyetYeri>& secdeler) {
  sureBaşları_.push_back(0);
  // Counts {7, 286} give {0, 7, 293}: sura 2 starts at place 7, and there are 293 verses in all.
  for (const int sayı : sureAyetSayıları) sureBaşları_.push_back(sureBaşları_.back() + sayı);
  const auto yerler = [this](const std::vector<AyetYeri>& ayetler) {
    std::vector<int> sıralar;
    for (const AyetYeri& a : ayetler)
      if (const auto sıra = Sıra(a)) sıralar.push_back(*sıra);
    return sıralar;
  };
  cüzBaşları_ = yerler(cüzBaşları);
  sayfaBaşları_ = yerler(sayfaBaşları);
  secdeler_ = yerler(secdeler);
}

const std::vector<int>& MushafYerleri::Başlar(Birim birim) const {
  // Any birim other than Cüz gives the page list, so callers handle Sure before they get here.
  return birim == Birim::Cüz ? cüzBaşları_ : sayfaBaşları_;
}

int MushafYerleri::BirimSayısı(Birim birim) const {
  if (birim == Birim::Sure) return std::max(static_cast<int>(sureBaşları_.size()) - 1, 0);
  return static_cast<int>(Başlar(birim).size());
}

int MushafYerleri::AyetSayısı(int sure) const {
  // Index 0 is not a sura, so valid numbers run from 1 to size - 1; any other number counts no
  // verses, which makes Sıra refuse it.
  if (sure < 1 || sure >= static_cast<int>(sureBaşları_.size())) return 0;
  return sureBaşları_[sure] - sureBaşları_[sure - 1];
}

std::optional<int> MushafYerleri::Sıra(AyetYeri ayet) const {
  if (ayet.ayet < 1 || ayet.ayet > AyetSayısı(ayet.sure)) return std::nullopt;
  // For 2:255 with beginnings {0, 7, …}, the place is 7 + 255 - 1 = 261.
  return sureBaşları_[ayet.sure - 1] + ayet.ayet - 1;
}

AyetYeri MushafYerleri::Ayet(int sıra) const {
  if (sıra < 0 || sıra >= ToplamAyet()) return {};
  // The last sura beginning at or before the place.
  const int sure = Bul(sureBaşları_, sıra);
  // Place 261 gives sura 2 and verse 261 - 7 + 1 = 255.
  return {sure, sıra - sureBaşları_[sure - 1] + 1};
}

int MushafYerleri::BirimNo(Birim birim, AyetYeri ayet) const {
  const std::optional<int> sıra = Sıra(ayet);
  if (!sıra) return 0;
  if (birim == Birim::Sure) return ayet.sure;
  return Bul(Başlar(birim), *sıra);
}

std::optional<BirimAralığı> MushafYerleri::Aralık(Birim birim, int no) const {
  if (no < 1 || no > BirimSayısı(birim)) return std::nullopt;
  if (birim == Birim::Sure) return BirimAralığı{{no, 1}, {no, AyetSayısı(no)}};
  const std::vector<int>& başlar = Başlar(birim);
  // A unit ends one place before the next unit begins, and the last unit ends at the last verse.
  const int son = no < static_cast<int>(başlar.size()) ? başlar[no] - 1 : ToplamAyet() - 1;
  return BirimAralığı{Ayet(başlar[no - 1]), Ayet(son)};
}

bool MushafYerleri::SecdeMi(AyetYeri ayet) const {
  const std::optional<int> sıra = Sıra(ayet);
  // secdeler_ must stay ascending for binary_search; the loader reads the sajda verses ordered by
  // sura and verse.
  return sıra && std::binary_search(secdeler_.begin(), secdeler_.end(), *sıra);
}

QString BirimAdı(Birim birim, int no) {
  switch (birim) {
    case Birim::Cüz:
      return QStringLiteral("Cüz %1").arg(no);
    case Birim::Sayfa:
      return QStringLiteral("Sayfa %1").arg(no);
    case Birim::Sure:
      break;
  }
  // Sure, and any value outside the enum, are named "Sure n".
  return QStringLiteral("Sure %1").arg(no);
}
