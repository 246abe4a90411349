/*
 * Matches a phrase in texts either as typed or word by word with each word in any form that shares
 * a dictionary form. Matching is done under the program's fold. BiçimSözlüğü maps forms to
 * dictionary forms as loaded from the data file. BiçimliMetinler numbers each distinct word of the
 * stored texts so a phrase pattern becomes one lookup table per word. BiçimTarayıcısı does the
 * same match on one text at a time through hash sets. Both try the literal folded phrase first and
 * fall back to a sliding window over the text's words.
 */
#include "kelime_bicimleri.h"

#include <algorithm>

#include "baglanti.h"
#include "metin_karsilastirma.h"

namespace {

// The straight apostrophe and the curly, acute and modifier marks all count.
bool KesmeMi(QChar c) { return c == u'\'' || c == u'’' || c == u'‘' || c == u'´' || c == u'ʼ'; }

}  // namespace

// Dictionary forms are numbered in first-seen order. A form may belong to several dictionary
// forms, and a repeated (form, dictionary form) pair changes nothing.
void BiçimSözlüğü::Ekle(const QString& biçim, const QString& kök) {
  auto yer = kökNo_.constFind(kök);
  if (yer == kökNo_.cend()) {
    yer = kökNo_.insert(kök, static_cast<int>(biçimler_.size()));
    biçimler_.append(QStringList());
  }
  const int no = *yer;
  QList<int>& kökleri = kökler_[biçim];
  if (kökleri.contains(no)) return;
  kökleri.append(no);
  biçimler_[no].append(biçim);
}

QStringList BiçimSözlüğü::AynıKöktenBiçimler(const QString& kelime) const {
  QStringList biçimler{kelime};
  // Forms of every dictionary form the word belongs to are gathered, and the result may name a
  // form more than once.
  QList<int> kökler = kökler_.value(kelime);
  // A word typed as its dictionary form finds its forms even where it never stands alone.
  if (const auto yer = kökNo_.constFind(kelime); yer != kökNo_.cend() && !kökler.contains(*yer))
    kökler.append(*yer);
  for (const int no : kökler) biçimler += biçimler_[no];
  return biçimler;
}

BiçimSözlüğü BiçimSözlüğünüOku() {
  BiçimSözlüğü sözlük;
  // The table's presence is checked first, so a data file built without forms gives an empty
  // dictionary instead of a query error.
  auto tablo = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='%1'")
          .arg(QLatin1String(BiçimTablosu)));
  const bool var = !tablo->Eof();
  tablo->Close();
  if (!var) return sözlük;
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT [Bicim], [Kok] FROM [%1]").arg(QLatin1String(BiçimTablosu)));
  for (; !küme->Eof(); küme->MoveNext())
    sözlük.Ekle(küme->Alan(QStringLiteral("Bicim")), küme->Alan(QStringLiteral("Kok")));
  küme->Close();
  return sözlük;
}

QList<KelimeYeri> Kelimeler(QStringView metin) {
  QList<KelimeYeri> kelimeler;
  const qsizetype n = metin.size();
  qsizetype i = 0;
  while (i < n) {
    if (!metin[i].isLetter()) {
      ++i;
      continue;
    }
    const qsizetype baş = i;
    // An apostrophe joins the word only with a letter on each side. For example, "Musa'nın" is one
    // word [0,8), while in "Musa' " the word ends at 4.
    while (i < n && (metin[i].isLetter() ||
                     (KesmeMi(metin[i]) && i + 1 < n && metin[i + 1].isLetter() && i > baş)))
      ++i;
    kelimeler.append({static_cast<int>(baş), static_cast<int>(i)});
  }
  return kelimeler;
}

qsizetype BiçimliMetinler::Ekle(const QString& metin) {
  Metin m{Katla(metin), {}};
  for (const KelimeYeri& k : Kelimeler(m.katlanmış)) {
    const QString kelime = m.katlanmış.mid(k.baş, k.son - k.baş);
    auto yer = kelimeNo_.constFind(kelime);
    // A new word gets the next number, so the numbers stay dense from 0 and can index the
    // pattern's tables.
    if (yer == kelimeNo_.cend()) yer = kelimeNo_.insert(kelime, static_cast<int>(kelimeNo_.size()));
    const int no = *yer;
    m.kelimeler.push_back({k.baş, k.son, no});
  }
  metinler_.push_back(std::move(m));
  // The returned index is the position used by İçeriyorMu and Aralıklar.
  return Sayı() - 1;
}

BiçimliMetinler::Desen BiçimliMetinler::DesenKur(const BiçimSözlüğü& sözlük,
                                                 const QString& ifade) const {
  Desen d{Katla(ifade), {}};
  for (const KelimeYeri& k : Kelimeler(d.yazıldığıGibi)) {
    // Each table is sized by the words numbered so far. The pattern must therefore be built after
    // every text is added, or a later word's number would fall past its end.
    std::vector<bool> bulduğu(static_cast<std::size_t>(kelimeNo_.size()), false);
    for (const QString& biçim :
         sözlük.AynıKöktenBiçimler(d.yazıldığıGibi.mid(k.baş, k.son - k.baş))) {
      if (const auto yer = kelimeNo_.constFind(biçim); yer != kelimeNo_.cend())
        bulduğu[static_cast<std::size_t>(*yer)] = true;
    }
    d.kelimeler.push_back(std::move(bulduğu));
  }
  return d;
}

bool BiçimliMetinler::İçeriyorMu(qsizetype i, const Desen& desen) const {
  const Metin& m = metinler_[static_cast<std::size_t>(i)];
  if (desen.yazıldığıGibi.isEmpty()) return false;
  // The phrase as typed is looked up first, which also covers text that Kelimeler does not cut
  // into words.
  if (m.katlanmış.contains(desen.yazıldığıGibi)) return true;
  if (desen.kelimeler.empty()) return false;
  const auto& ilk = desen.kelimeler.front();
  const std::size_t n = m.kelimeler.size();
  for (std::size_t w = 0; w + desen.kelimeler.size() <= n; ++w) {
    // The first word is tested before the inner loop, so most windows are skipped at once.
    if (!ilk[static_cast<std::size_t>(m.kelimeler[w].no)]) continue;
    bool uyar = true;
    for (std::size_t j = 1; j < desen.kelimeler.size() && uyar; ++j)
      uyar = desen.kelimeler[j][static_cast<std::size_t>(m.kelimeler[w + j].no)];
    if (uyar) return true;
  }
  return false;
}

QList<std::pair<int, int>> BiçimliMetinler::Aralıklar(qsizetype i, const Desen& desen) const {
  const Metin& m = metinler_[static_cast<std::size_t>(i)];
  QList<std::pair<int, int>> aralıklar;  // as [baş, son) while they are gathered
  if (desen.yazıldığıGibi.isEmpty()) return aralıklar;
  const int uzunluk = static_cast<int>(desen.yazıldığıGibi.size());
  for (const int yer : KatlanmışGeçtiğiYerler(m.katlanmış, desen.yazıldığıGibi))
    aralıklar.append({yer, yer + uzunluk});
  const std::size_t k = desen.kelimeler.size();
  for (std::size_t w = 0; k > 0 && w + k <= m.kelimeler.size(); ++w) {
    bool uyar = true;
    for (std::size_t j = 0; j < k && uyar; ++j)
      uyar = desen.kelimeler[j][static_cast<std::size_t>(m.kelimeler[w + j].no)];
    if (uyar) aralıklar.append({m.kelimeler[w].baş, m.kelimeler[w + k - 1].son});
  }
  std::sort(aralıklar.begin(), aralıklar.end());
  QList<std::pair<int, int>> birleşik;
  for (const auto& [baş, son] : aralıklar) {
    // Ranges are joined when they overlap or touch. For example, [2,7) and [5,10) become (2,5) and
    // then (2,8).
    if (!birleşik.isEmpty() && baş <= birleşik.last().first + birleşik.last().second) {
      auto& o = birleşik.last();
      // The stored pair is (start, length), so the end is recomputed before the wider one is kept.
      o.second = std::max(o.first + o.second, son) - o.first;
    } else {
      birleşik.append({baş, son - baş});
    }
  }
  return birleşik;
}

namespace {

std::u16string_view Görünüm(QStringView s) {
  // The view points into the string's UTF-16 data without copying, so it is valid only while that
  // string is unchanged.
  return {reinterpret_cast<const char16_t*>(s.utf16()), static_cast<std::size_t>(s.size())};
}

}  // namespace

BiçimTarayıcısı::BiçimTarayıcısı(const BiçimSözlüğü& sözlük, const QString& ifade)
    : yazıldığıGibi_(Katla(ifade)) {
  const QList<KelimeYeri> yerler = Kelimeler(yazıldığıGibi_);
  QList<qsizetype> başlar;
  for (const KelimeYeri& k : yerler) {
    // Records where each phrase word's forms begin in biçimler_. The final entry closes the last
    // word's slice.
    başlar << biçimler_.size();
    biçimler_ += sözlük.AynıKöktenBiçimler(yazıldığıGibi_.mid(k.baş, k.son - k.baş));
  }
  başlar << biçimler_.size();
  for (qsizetype w = 0; w < yerler.size(); ++w) {
    // Each set holds views into biçimler_, which is filled before any view is taken and is not
    // changed afterwards.
    std::unordered_set<std::u16string_view> küme;
    for (qsizetype i = başlar[w]; i < başlar[w + 1]; ++i) küme.insert(Görünüm(biçimler_[i]));
    kelimeler_.push_back(std::move(küme));
  }
}

bool BiçimTarayıcısı::İçeriyorMu(QStringView metin) const {
  if (yazıldığıGibi_.isEmpty()) return false;
  if (metin.contains(yazıldığıGibi_)) return true;
  if (kelimeler_.empty()) return false;
  // The text is cut into words again on every call. This is the cost of not numbering its words
  // ahead.
  const QList<KelimeYeri> yerler = Kelimeler(metin);
  const std::size_t k = kelimeler_.size();
  for (std::size_t w = 0; w + k <= static_cast<std::size_t>(yerler.size()); ++w) {
    bool uyar = true;
    for (std::size_t j = 0; j < k && uyar; ++j) {
      const KelimeYeri& y = yerler[static_cast<qsizetype>(w + j)];
      // A view into the caller's text is looked up by content, so it finds the equal form stored
      // in biçimler_.
      uyar = kelimeler_[j].count(Görünüm(metin.mid(y.baş, y.son - y.baş))) > 0;
    }
    if (uyar) return true;
  }
  return false;
}

QList<std::pair<int, int>> BiçimliGeçtiğiAralıklar(const BiçimSözlüğü& sözlük, const QString& metin,
                                                   const QString& ifade) {
  // A throwaway store of one text, so that text is index 0.
  BiçimliMetinler m;
  m.Ekle(metin);
  return m.Aralıklar(0, m.DesenKur(sözlük, ifade));
}
