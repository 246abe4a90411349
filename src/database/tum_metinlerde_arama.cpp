/*
 * Holds every searchable text in memory as sources, each with its verse places, its raw texts and
 * the same texts prepared for one comparison, Arabic units or Turkish forms. Ara takes the
 * comparison from the phrase, scans only the chosen sources of that kind and keeps one hit per
 * verse. Aralıklar then finds the hit spans in one found text, and ÖzetÇıkar cuts a display line
 * around them. Ara indexes yerler and the prepared texts by the same j, so KaybakEkle needs at
 * least as many texts as places. The dictionary set by SözlüğüKoy is used only when word forms are
 * searched.
 */
#include "tum_metinlerde_arama.h"

#include <algorithm>

#include "baglanti.h"
#include "metin_karsilastirma.h"

void TümMetinler::KaynakEkle(const QString& ad, Karşılaştırma karşılaştırma,
                             const std::vector<AyetYeri>& yerler, const QStringList& metinler) {
  // The two prepared lists start empty, and only the one for the source's comparison is filled: an
  // Arabic source leaves türkçe empty, and a Turkish one leaves arapça empty.
  Kaynak k{ad, karşılaştırma, yerler, metinler, {}, {}};
  for (const QString& metin : metinler) {
    if (karşılaştırma == Karşılaştırma::Arapça) {
      k.arapça.emplace_back();
      // Folded in place into the element just added, so k.arapça[j] stays aligned with
      // metinler[j].
      ArapçaMetniKatla(metin, k.arapça.back());
    } else {
      k.türkçe.Ekle(metin);
    }
  }
  kaynaklar_.push_back(std::move(k));
}

TümMetinler TümMetinler::KurandanOku() {
  std::vector<AyetYeri> yerler;
  QStringList arapça, çeviri1, çeviri2;
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT * FROM [AyetMetinleriTablosu] NATURAL JOIN [ArapcaMetinTablosu] "
                     "ORDER BY [KurandakiSirasi], [AyetNo]"));
  // Each row is one verse, so all three sources get the same yerler, and index j names the same
  // verse in each.
  for (; !küme->Eof(); küme->MoveNext()) {
    yerler.push_back({küme->AlanSayı(QStringLiteral("KurandakiSirasi")),
                      küme->AlanSayı(QStringLiteral("AyetNo"))});
    arapça << küme->Alan(QStringLiteral("ArapcaMetin"));
    çeviri1 << küme->Alan(QStringLiteral("AyetMetni-1"));
    çeviri2 << küme->Alan(QStringLiteral("AyetMetni-2"));
  }
  küme->Close();
  TümMetinler t;
  // The order of these calls fixes the source indices 0, 1 and 2 that seçili and Bulgu.kaynak use,
  // and so which source wins a verse in AyetBaşınaBir.
  t.KaynakEkle(QStringLiteral("Arapça"), Karşılaştırma::Arapça, yerler, arapça);
  t.KaynakEkle(QStringLiteral("Lemirat Çevirisi"), Karşılaştırma::Türkçe, yerler, çeviri1);
  t.KaynakEkle(QStringLiteral("Diyanet İşleri Başkanlığı Çevirisi"), Karşılaştırma::Türkçe, yerler,
               çeviri2);
  t.SözlüğüKoy(BiçimSözlüğünüOku());
  auto sureler = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT [KurandakiSirasi], [SureAdi] FROM [SureListesiTablosu]"));
  // A sura with no row here has no name, and Kaynakça then gives only its numbers.
  for (; !sureler->Eof(); sureler->MoveNext())
    t.SureAdınıKoy(sureler->AlanSayı(QStringLiteral("KurandakiSirasi")),
                   sureler->Alan(QStringLiteral("SureAdi")));
  sureler->Close();
  return t;
}

QString TümMetinler::Kaynakça(int sure, int ayet) const {
  const QString ad = sureAdları_.value(sure);
  const QString yer = QString::number(sure) + u':' + QString::number(ayet);
  // With "Bakara" stored for 2, (2, 255) gives "Bakara 2:255"; without a name, "2:255".
  return ad.isEmpty() ? yer : ad + u' ' + yer;
}

const QString& TümMetinler::Metin(const Bulgu& b) const {
  return kaynaklar_[static_cast<std::size_t>(b.kaynak)].metinler[b.sıra];
}

BiçimliMetinler::Desen TümMetinler::TürkçeDesen(const Kaynak& k, const QString& ifade,
                                                bool biçimler) const {
  // Without word forms the pattern is only the folded phrase with an empty second part, so only
  // the written form matches.
  return biçimler ? k.türkçe.DesenKur(sözlük_, ifade) : BiçimliMetinler::Desen{Katla(ifade), {}};
}

std::optional<Karşılaştırma> ArananKarşılaştırma(const QString& ifade) {
  const İfadeTürü tür = İfadeTürünüBul(ifade);
  // Mixed-script phrases and short Arabic ones are not searched; any other Arabic phrase is
  // searched whatever its length.
  if (tür == İfadeTürü::Karışık || tür == İfadeTürü::KısaArapça) return std::nullopt;
  if (tür == İfadeTürü::Arapça) return Karşılaştırma::Arapça;
  // A non-Arabic phrase needs at least two characters after trimming: " a " gives none.
  if (ifade.trimmed().size() < 2) return std::nullopt;
  return Karşılaştırma::Türkçe;
}

void AyetBaşınaBir(QList<Bulgu>& bulgular) {
  // The sort is stable and keyed on (sure, ayet, kaynak), so the lowest source index comes first
  // within a verse, and unique keeps the first of each run. Hits (2, 255, source 2) and (2, 255,
  // source 1) leave source 1's.
  std::stable_sort(bulgular.begin(), bulgular.end(), [](const Bulgu& a, const Bulgu& b) {
    return std::tie(a.sure, a.ayet, a.kaynak) < std::tie(b.sure, b.ayet, b.kaynak);
  });
  const auto son = std::unique(
      bulgular.begin(), bulgular.end(),
      [](const Bulgu& a, const Bulgu& b) { return a.sure == b.sure && a.ayet == b.ayet; });
  bulgular.erase(son, bulgular.end());
}

QList<Bulgu> TümMetinler::Ara(const QString& ifade, const QList<bool>& seçili,
                              bool biçimler) const {
  QList<Bulgu> bulgular;
  const std::optional<Karşılaştırma> karşılaştırma = ArananKarşılaştırma(ifade);
  if (!karşılaştırma) return bulgular;
  const Karşılaştırma aranan = *karşılaştırma;
  // The Arabic pattern is built once and shared by every Arabic source.
  const ArapçaDesen arapça = ArapçaİfadeyiKatla(ifade);
  for (int i = 0; i < KaynakSayısı(); ++i) {
    const Kaynak& k = kaynaklar_[static_cast<std::size_t>(i)];
    // A seçili list shorter than the sources leaves the later sources unsearched, as a false entry
    // does.
    if (k.karşılaştırma != aranan || i >= seçili.size() || !seçili[i]) continue;
    const int n = static_cast<int>(k.yerler.size());
    if (aranan == Karşılaştırma::Arapça) {
      for (int j = 0; j < n; ++j)
        if (ArapçaİçeriyorMu(k.arapça[static_cast<std::size_t>(j)], arapça))
          bulgular.append({k.yerler[static_cast<std::size_t>(j)].sure,
                           k.yerler[static_cast<std::size_t>(j)].ayet, i, j});
    } else {
      // Built per source, because the pattern comes from that source's own BiçimliMetinler.
      const BiçimliMetinler::Desen desen = TürkçeDesen(k, ifade, biçimler);
      for (int j = 0; j < n; ++j)
        if (k.türkçe.İçeriyorMu(j, desen))
          bulgular.append({k.yerler[static_cast<std::size_t>(j)].sure,
                           k.yerler[static_cast<std::size_t>(j)].ayet, i, j});
    }
  }
  AyetBaşınaBir(bulgular);
  return bulgular;
}

QList<std::pair<int, int>> TümMetinler::Aralıklar(const Bulgu& b, const QString& ifade,
                                                  bool biçimler) const {
  const Kaynak& k = kaynaklar_[static_cast<std::size_t>(b.kaynak)];
  // Arabic spans are looked for in the stored text itself, with the phrase as typed, not in the
  // folded units.
  if (k.karşılaştırma == Karşılaştırma::Arapça) return ArapçaGeçtiğiAralıklar(Metin(b), ifade);
  // Built the same way as in Ara, so with the same biçimler flag the spans agree with the hits.
  return k.türkçe.Aralıklar(b.sıra, TürkçeDesen(k, ifade, biçimler));
}

ÖzetSatırı ÖzetÇıkar(const QString& metin, const QList<std::pair<int, int>>& aralıklar,
                     int genişlik) {
  const int n = static_cast<int>(metin.size());
  int baş = 0;
  int son = n;
  // A text no longer than genişlik is shown whole, with no ellipsis.
  if (n > genişlik) {
    const int ilk = aralıklar.isEmpty() ? 0 : aralıklar.first().first;
    // The window starts a fifth of genişlik before the first hit and is kept inside the text. With
    // n = 300, genişlik = 110 and the hit at 150: baş = clamp(128, 0, 190) = 128 and son = 238.
    baş = std::clamp(ilk - genişlik / 5, 0, n - genişlik);
    son = baş + genişlik;
    // Whole words at both ends.
    if (baş > 0) {
      const qsizetype boşluk = metin.indexOf(u' ', baş);
      // The start moves past the first blank only when that blank lies before the hit, so the hit
      // is never cut.
      if (boşluk >= 0 && boşluk < ilk) baş = static_cast<int>(boşluk) + 1;
    }
    if (son < n) {
      const qsizetype boşluk = metin.lastIndexOf(u' ', son);
      const int ilkSonu =
          aralıklar.isEmpty() ? 0 : aralıklar.first().first + aralıklar.first().second;
      // The end moves back to the last blank at or before son, but only when that blank lies
      // beyond the first hit's end.
      if (boşluk > ilkSonu) son = static_cast<int>(boşluk);
    }
  }
  ÖzetSatırı özet;
  const QString önü = baş > 0 ? QStringLiteral("…") : QString();
  özet.satır = önü + metin.mid(baş, son - baş) + (son < n ? QStringLiteral("…") : QString());
  // Maps a text position to a line position: subtract baş, then add one for a leading "…". With
  // baş = 129, kayma = -128, so a hit at 150 lands at 22.
  const int kayma = static_cast<int>(önü.size()) - baş;
  for (const auto& [yer, uzunluk] : aralıklar) {
    const int a = std::max(yer, baş);
    const int b = std::min(yer + uzunluk, son);
    // Each hit is clipped to the window, and a hit wholly outside it is dropped.
    if (a < b) özet.işaretler.append({a + kayma, b - a});
  }
  return özet;
}
