/*
 * Reads the cüz, page and sajda files and checks them against the suras. BirimDosyası holds one
 * file and turns each line into numbers, checking that its last two name an existing verse.
 * BaşlangıçlarıOku serves both cüz and pages: it checks numbering from 1, ascending beginnings and
 * known beginnings. SecdeleriOku checks the sajdas. BirimleriOku first checks the Quran's verse
 * total, then reads all three. Every fault throws a DerlemeHatası through SatırHatası.
 */
#include "birim_okuyucu.h"

#include <QFileInfo>
#include <algorithm>
#include <span>

#include "derleme_hatasi.h"
#include "satir_okuyucu.h"

namespace {

// Pairs a unit number with the verse that must begin that unit.
struct BilinenBaşlangıç {
  int no;
  MushafAyeti ayet;
};

// Beginnings every printing of the Medina Mushaf agrees on: a list shifted by one verse or one
// unit misses them.
constexpr BilinenBaşlangıç BilinenCüzler[] = {{2, {2, 142}}, {30, {78, 1}}};
constexpr BilinenBaşlangıç BilinenSayfalar[] = {{2, {2, 1}}, {604, {112, 1}}};
constexpr MushafAyeti HanefîOlmayanSecde{22, 77};

// Formats a verse as sura:aya, for example {2, 142} as "2:142".
QString Ayet(const MushafAyeti& a) { return QStringLiteral("%1:%2").arg(a.sure).arg(a.ayet); }

// Strict order, by sura and then aya: 2:286 comes before 3:1, but 2:5 does not come before 2:5, so
// a repeat fails the callers' checks.
bool Önce(const MushafAyeti& a, const MushafAyeti& b) {
  return a.sure < b.sure || (a.sure == b.sure && a.ayet < b.ayet);
}

class BirimDosyası {
 public:
  // The whole file is read here. sureler_ is held by reference, so the SureBilgileri must outlive
  // this object.
  BirimDosyası(const QDir& klasör, const char* ad, const SureBilgileri& sureler)
      : dosya_(KaynakDosyasıOku(klasör.filePath(QString::fromLatin1(ad)))), sureler_(sureler) {}

  const std::vector<KaynakSatırı>& satırlar() const { return dosya_.satırlar; }

  // The line's fields as numbers; the last two name a verse that has to exist.
  std::vector<int> Oku(const KaynakSatırı& satır, const QStringList& adlar) const {
    const QStringList alanlar = satır.metin.split(u'|');
    // The field count must equal the count of names; for a cüz, "2|2|142" matches three names.
    if (alanlar.size() != adlar.size())
      Hata(satır, QStringLiteral("satır «%1» biçiminde değil").arg(adlar.join(u'|')));
    std::vector<int> sayılar;
    for (qsizetype i = 0; i < alanlar.size(); ++i)
      sayılar.push_back(SayıAlanı(alanlar[i].trimmed(), adlar[i], dosya_.ad, satır.no));
    // Callers pass at least two names, so the last two numbers always exist.
    const MushafAyeti ayet{sayılar[sayılar.size() - 2], sayılar.back()};
    const bool sureVar = ayet.sure >= 1 && ayet.sure <= static_cast<int>(sureler_.sureler.size());
    // sureVar is tested first, so an out-of-range sura is never used as an index into sureler_.
    if (!sureVar || ayet.ayet < 1 || ayet.ayet > sureler_.sureler[ayet.sure - 1].ayetSayısı)
      Hata(satır, QStringLiteral("%1 diye bir ayet yok").arg(Ayet(ayet)));
    return sayılar;
  }

  [[noreturn]] void Hata(const KaynakSatırı& satır, const QString& açıklama) const {
    SatırHatası(dosya_.ad, satır.no, açıklama);
  }
  [[noreturn]] void SonHata(const QString& açıklama) const {
    SatırHatası(dosya_.ad, std::max(dosya_.satırSayısı, 1), açıklama);
  }

 private:
  KaynakDosyası dosya_;
  const SureBilgileri& sureler_;
};

std::vector<MushafAyeti> BaşlangıçlarıOku(const QDir& klasör, const char* ad, const QString& birim,
                                          int sayı, std::span<const BilinenBaşlangıç> bilinenler,
                                          const SureBilgileri& sureler) {
  const BirimDosyası dosya(klasör, ad, sureler);
  const QStringList adlar{birim + QStringLiteral(" numarası"), QStringLiteral("sure numarası"),
                          QStringLiteral("ayet numarası")};
  std::vector<MushafAyeti> başlar;
  for (const KaynakSatırı& satır : dosya.satırlar()) {
    const std::vector<int> s = dosya.Oku(satır, adlar);
    const int beklenen = static_cast<int>(başlar.size()) + 1;
    // Tested before the numbering, so a 31st cüz line fails as a surplus, not as a wrong number.
    if (beklenen > sayı)
      dosya.Hata(satır, QStringLiteral("%1 %2 olmalı, fazlası var").arg(sayı).arg(birim));
    if (s[0] != beklenen)
      dosya.Hata(
          satır,
          QStringLiteral("%1 numarası %2 olmalı, %3 bulundu").arg(birim).arg(beklenen).arg(s[0]));
    const MushafAyeti ayet{s[1], s[2]};
    // Only the first unit is held to 1:1; later ones are checked against the unit before them.
    if (başlar.empty() && !(ayet == MushafAyeti{1, 1}))
      dosya.Hata(satır,
                 QStringLiteral("1. %1 1:1 ayetinde başlamalı, %2 bulundu").arg(birim, Ayet(ayet)));
    // Each beginning must come strictly after the one before, so a repeated beginning fails.
    if (!başlar.empty() && !Önce(başlar.back(), ayet))
      dosya.Hata(satır,
                 QStringLiteral("%1. %2 %3 ayetinde başlıyor, %4. %2 %5 ayetinde başladıktan "
                                "sonra başlamalı")
                     .arg(beklenen)
                     .arg(birim, Ayet(ayet))
                     .arg(beklenen - 1)
                     .arg(Ayet(başlar.back())));
    // Any unit without a known beginning passes this loop unchecked.
    for (const BilinenBaşlangıç& b : bilinenler)
      if (b.no == beklenen && !(b.ayet == ayet))
        dosya.Hata(satır, QStringLiteral("%1. %2 %3 ayetinde başlamalı, %4 bulundu")
                              .arg(beklenen)
                              .arg(birim, Ayet(b.ayet), Ayet(ayet)));
    başlar.push_back(ayet);
  }
  // Catches a file with fewer lines than units. A longer file has already failed inside the loop.
  if (static_cast<int>(başlar.size()) != sayı)
    dosya.SonHata(QStringLiteral("%1 %2 olmalı, %3 var").arg(sayı).arg(birim).arg(başlar.size()));
  return başlar;
}

std::vector<MushafAyeti> SecdeleriOku(const QDir& klasör, const SureBilgileri& sureler) {
  const BirimDosyası dosya(klasör, SecdeDosyası, sureler);
  std::vector<MushafAyeti> secdeler;
  for (const KaynakSatırı& satır : dosya.satırlar()) {
    const std::vector<int> s =
        dosya.Oku(satır, {QStringLiteral("sure numarası"), QStringLiteral("ayet numarası")});
    const MushafAyeti ayet{s[0], s[1]};
    // Rejected by name, since ascending order alone would accept it.
    if (ayet == HanefîOlmayanSecde)
      dosya.Hata(satır, QStringLiteral("%1 Hanefî okunuşta secde ayeti değil").arg(Ayet(ayet)));
    if (!secdeler.empty() && !Önce(secdeler.back(), ayet))
      dosya.Hata(satır, QStringLiteral("secde ayeti %1, %2 ayetinden sonra gelmeli")
                            .arg(Ayet(ayet), Ayet(secdeler.back())));
    secdeler.push_back(ayet);
  }
  // Checked after the loop, so an order fault is reported at its own line before any count fault.
  if (static_cast<int>(secdeler.size()) != SecdeSayısı)
    dosya.SonHata(
        QStringLiteral("%1 secde ayeti olmalı, %2 var").arg(SecdeSayısı).arg(secdeler.size()));
  return secdeler;
}

}  // namespace

MushafBirimleri BirimleriOku(const QDir& klasör, const SureBilgileri& sureler) {
  const char* const dosyalar[] = {CüzDosyası, SayfaDosyası, SecdeDosyası};
  // Only a folder with none of the three files returns empty units; otherwise all three are read.
  if (std::none_of(std::begin(dosyalar), std::end(dosyalar), [&](const char* ad) {
        return QFileInfo::exists(klasör.filePath(QString::fromLatin1(ad)));
      }))
    return {};
  int toplam = 0;
  for (const KaynakSure& sure : sureler.sureler) toplam += sure.ayetSayısı;
  // Checked before any file is read, since the counts of 30 cüz and 604 pages assume exactly this
  // total of verses.
  if (toplam != MushafAyetSayısı)
    throw DerlemeHatası(QStringLiteral("%1: cüz ve sayfalar %2 ayetlik Kur'an'ındır, %3 %4 ayet "
                                       "sayıyor")
                            .arg(QString::fromLatin1(CüzDosyası))
                            .arg(MushafAyetSayısı)
                            .arg(sureler.dosyaAdı)
                            .arg(toplam));
  // Cüz, pages and sajdas are read in this order, matching the order of MushafBirimleri's fields.
  return {BaşlangıçlarıOku(klasör, CüzDosyası, QStringLiteral("cüz"), CüzSayısı, BilinenCüzler,
                           sureler),
          BaşlangıçlarıOku(klasör, SayfaDosyası, QStringLiteral("sayfa"), SayfaSayısı,
                           BilinenSayfalar, sureler),
          SecdeleriOku(klasör, sureler)};
}
