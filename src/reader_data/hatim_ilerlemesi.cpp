/*
 * Computes a hatim's progress from its two maps of marked cüz and marked pages, each keyed by
 * number and holding the day it was marked. OkunanSayfalar expands each marked cüz into its page
 * range from CüzünSayfaları. CüzOkunduMu, the counts and HatimBittiMi build on these maps.
 * BugününCüzleri shares the cüz still unread at the start of the day over the days left to the
 * goal.
 */
#include "hatim_ilerlemesi.h"

#include <QStringList>

#include "kuran_olculeri.h"

namespace {

QSet<int> cüzününSayfaları(int cüz) {
  QSet<int> sayfalar;
  const auto [ilk, son] = CüzünSayfaları(cüz);
  for (int s = ilk; s <= son; ++s) sayfalar.insert(s);
  return sayfalar;
}

// The hatim as it stood before gün: what was marked that day or later is left out.
Hatim günBaşındaki(const Hatim& hatim, const QDate& gün) {
  Hatim önce = hatim;
  // Removes entries dated gün or later from both maps, so what is marked today does not shrink
  // today's portion.
  for (auto* harita : {&önce.okunanCüzler, &önce.okunanSayfalar})
    harita->removeIf([&](const auto& öğe) { return öğe.value() >= gün; });
  return önce;
}

}  // namespace

QSet<int> OkunanSayfalar(const Hatim& hatim) {
  QSet<int> sayfalar;
  for (auto it = hatim.okunanSayfalar.begin(); it != hatim.okunanSayfalar.end(); ++it)
    sayfalar.insert(it.key());
  for (auto it = hatim.okunanCüzler.begin(); it != hatim.okunanCüzler.end(); ++it)
    sayfalar.unite(cüzününSayfaları(it.key()));
  return sayfalar;
}

bool CüzOkunduMu(const Hatim& hatim, int cüz) {
  if (hatim.okunanCüzler.contains(cüz)) return true;
  // Without a mark on the cüz itself it counts as read only when every page of its range is
  // marked; for cüz 2 that is pages 22 to 41.
  const auto [ilk, son] = CüzünSayfaları(cüz);
  for (int s = ilk; s <= son; ++s)
    if (!hatim.okunanSayfalar.contains(s)) return false;
  return true;
}

int OkunanCüzSayısı(const Hatim& hatim) {
  int sayı = 0;
  for (int c = 1; c <= CüzSayısı; ++c) sayı += CüzOkunduMu(hatim, c);
  return sayı;
}

// Counts distinct pages, so a page marked alone and again through its cüz counts once.
bool HatimBittiMi(const Hatim& hatim) { return OkunanSayfalar(hatim).size() == SayfaSayısı; }

QString İlerlemeMetni(const Hatim& hatim) {
  return QStringLiteral("Hatim: %1 / %2 cüz · %3 / %4 sayfa")
      .arg(OkunanCüzSayısı(hatim))
      .arg(CüzSayısı)
      .arg(OkunanSayfalar(hatim).size())
      .arg(SayfaSayısı);
}

QList<int> BugününCüzleri(const Hatim& hatim, const QDate& bugün) {
  // No portion without a goal, or once the hatim has an end day.
  if (!hatim.hedef || hatim.bitiş) return {};
  const Hatim önce = günBaşındaki(hatim, bugün);
  QList<int> kalan;
  for (int c = 1; c <= CüzSayısı; ++c)
    if (!CüzOkunduMu(önce, c)) kalan.append(c);
  if (kalan.isEmpty()) return {};
  // A goal already passed leaves all that remains for today.
  const qint64 günler = std::max<qint64>(1, bugün.daysTo(*hatim.hedef) + 1);
  // Integer ceiling: 10 cüz left over 4 days gives (10 + 3) / 4 = 3, so the first three unread cüz
  // are today's.
  const qint64 pay = (kalan.size() + günler - 1) / günler;
  return kalan.first(std::min<qint64>(pay, kalan.size()));
}

QString BugünMetni(const Hatim& hatim, const QDate& bugün) {
  const QList<int> cüzler = BugününCüzleri(hatim, bugün);
  if (cüzler.isEmpty()) return {};
  QStringList sıralar;
  for (int c : cüzler) sıralar << QString::number(c) + u'.';
  return QStringLiteral("Bugün: ") + sıralar.join(QStringLiteral(", ")) + QStringLiteral(" cüz");
}

const Hatim* SüregelenHatim(const QList<Hatim>& hatimler) {
  // Walks from the end, so with the list in start order, as HatimleriOku returns it, the latest
  // unfinished hatim is returned; nullptr when all are finished or the list is empty.
  for (auto it = hatimler.rbegin(); it != hatimler.rend(); ++it)
    if (!it->bitiş) return &*it;
  return nullptr;
}
