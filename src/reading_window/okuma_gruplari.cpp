/*
 * Finds runs of consecutively numbered verses that carry the same text, then reshapes a read sura
 * around them. The reshaping applies to each left-to-right kind: the text is taken off every verse
 * of the run but the last, and those verses list the kind in gruptakiler. The last verse keeps the
 * text, with grupİlki set to the run's first number. AyetinKaynaklıSatırları later reads these
 * marks to build copy lines, and GruptakiAyetleriYerleştir gives verses left without a paragraph
 * the range of the verse after them.
 */
#include "okuma_gruplari.h"

// A trailing iterator pairs each entry with the one before it. A pair n, n+1 with equal text
// either lengthens the last group (when that group ended at n) or opens {n, n+1}. For example,
// with 3, 4 and 5 holding "a" and 7 holding "a", the result is the single group {3,5}, because 5
// and 7 are not neighbours. An empty or one-entry map gives no groups.
QList<AyetGrubu> AyetGrupları(const QMap<int, QString>& metinler) {
  QList<AyetGrubu> gruplar;
  auto önceki = metinler.cend();
  // `önceki = it++` makes önceki the entry just checked before the loop moves on.
  for (auto it = metinler.cbegin(); it != metinler.cend(); önceki = it++) {
    const bool devam =
        önceki != metinler.cend() && önceki.key() + 1 == it.key() && önceki.value() == it.value();
    if (!devam) continue;
    // Two runs with different texts that touch, such as 3-4 "a" and 5-6 "b", stay apart: the pair
    // 4,5 is skipped, so the last group no longer ends at 5.
    if (!gruplar.isEmpty() && gruplar.back().son == önceki.key())
      gruplar.back().son = it.key();
    else
      gruplar.append({önceki.key(), it.key()});
  }
  return gruplar;
}

QString GrupNumarası(int ilk, int son) { return QStringLiteral("%1-%2").arg(ilk).arg(son); }

QString GrupKaynağı(const SureBilgisi& bilgi, int ilk, int son) {
  return bilgi.ad + u' ' + QString::number(bilgi.no) + u':' + GrupNumarası(ilk, son);
}

// Only texts not already grouped (grupİlki == 0) are collected, so a text that already stands for
// a group is not paired again. Take Diyanet's 26:124-135. Verses 124 to 134 lose that kind's text
// and record the kind. Verse 135 keeps the text with grupİlki 124.
void GruplarıBirleştir(OkumaSuresi& sure) {
  for (const MetinTürüTanımı& tanım : MetinTürleri()) {
    if (tanım.sağdanSola) continue;
    QMap<int, QString> metinler;
    // Turns each group's verse numbers back into list positions.
    QMap<int, int> sıralar;  // verse number to its index in sure.ayetler
    for (int i = 0; i < sure.ayetler.size(); ++i)
      for (const GösterilenMetin& m : sure.ayetler[i].metinler)
        if (m.tür == tanım.tür && m.grupİlki == 0) {
          metinler.insert(sure.ayetler[i].no, m.metin);
          sıralar.insert(sure.ayetler[i].no, i);
        }
    for (const AyetGrubu& grup : AyetGrupları(metinler)) {
      // Stops before son: the group's last verse keeps its text.
      for (int no = grup.ilk; no < grup.son; ++no) {
        OkumaAyeti& ayet = sure.ayetler[sıralar.value(no)];
        ayet.metinler.removeIf([&](const GösterilenMetin& m) { return m.tür == tanım.tür; });
        ayet.gruptakiler.append(tanım.tür);
      }
      for (GösterilenMetin& m : sure.ayetler[sıralar.value(grup.son)].metinler)
        if (m.tür == tanım.tür) m.grupİlki = grup.ilk;
    }
  }
}

OkumaSuresi SureyiGruplarıylaOku(int sure, const QList<MetinTürü>& gösterilenler) {
  OkumaSuresi okunan = SureyiOku(sure, gösterilenler);
  GruplarıBirleştir(okunan);
  return okunan;
}

// Walks backwards from the next-to-last entry, so a run of unset verses all take the range of the
// first set verse after them. For example, starts -1, -1, 40 become 40, 40, 40, each with that
// verse's end. The last entry is never changed.
void GruptakiAyetleriYerleştir(QList<AyetAralığı>& ayetler) {
  for (int i = static_cast<int>(ayetler.size()) - 2; i >= 0; --i)
    if (ayetler[i].başlangıç < 0) {
      ayetler[i].başlangıç = ayetler[i + 1].başlangıç;
      ayetler[i].bitiş = ayetler[i + 1].bitiş;
    }
}

// Builds the lines in order: own texts under the verse's reference, then each group text this
// verse carries under "ad no:first-this".
QStringList AyetinKaynaklıSatırları(const OkumaSuresi& sure, int sıra, bool kopyanınSonu) {
  const OkumaAyeti& ayet = sure.ayetler[sıra];
  QStringList satırlar;
  QStringList kendi;
  for (const GösterilenMetin& m : ayet.metinler)
    if (m.grupİlki == 0) kendi << m.metin;
  // A verse with no texts at all and nothing waiting in a group still gets its reference line.
  if (!kendi.isEmpty() || (ayet.gruptakiler.isEmpty() && ayet.metinler.isEmpty()))
    satırlar << AyetKaynağı(sure.bilgi, ayet.no) << kendi;
  for (const GösterilenMetin& m : ayet.metinler)
    if (m.grupİlki > 0) satırlar << GrupKaynağı(sure.bilgi, m.grupİlki, ayet.no) << m.metin;
  if (!kopyanınSonu) return satırlar;
  // The group goes on past the copy: its text comes from the verse that carries it.
  for (const MetinTürü tür : ayet.gruptakiler)
    for (int i = sıra + 1; i < sure.ayetler.size(); ++i) {
      const auto taşıyan =
          std::find_if(sure.ayetler[i].metinler.cbegin(), sure.ayetler[i].metinler.cend(),
                       [&](const GösterilenMetin& m) { return m.tür == tür && m.grupİlki > 0; });
      if (taşıyan == sure.ayetler[i].metinler.cend()) continue;
      satırlar << GrupKaynağı(sure.bilgi, taşıyan->grupİlki, sure.ayetler[i].no) << taşıyan->metin;
      break;
    }
  return satırlar;
}
