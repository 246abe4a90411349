/*
 * Reads the form|lemma file into pairs of folded form and folded lemma. Each pair is kept once, in
 * the order first seen. A missing file gives none, and any malformed line fails.
 */
#include "bicim_okuyucu.h"

#include <QFileInfo>
#include <QSet>

#include "derleme_hatasi.h"
#include "metin_karsilastirma.h"
#include "satir_okuyucu.h"

std::vector<std::pair<QString, QString>> BiçimleriOku(const QString& yol) {
  std::vector<std::pair<QString, QString>> çiftler;
  // A missing file is not an error: the builder goes on without word forms.
  if (!QFileInfo::exists(yol)) return çiftler;
  const KaynakDosyası dosya = KaynakDosyasıOku(yol);
  QSet<QString> görülen;
  for (const KaynakSatırı& satır : dosya.satırlar) {
    const auto alanlar = AlanlaraBöl(satır.metin, 2);
    const QStringList kökler =
        alanlar ? (*alanlar)[1].split(u' ', Qt::SkipEmptyParts) : QStringList();
    // A line fails when it cannot be split, when its form is empty, or when its lemmas are only
    // spaces.
    if (!alanlar || (*alanlar)[0].isEmpty() || kökler.isEmpty())
      throw DerlemeHatası(QStringLiteral("%1:%2: biçim|kök beklendi").arg(dosya.ad).arg(satır.no));
    // The forms are looked up under the program's own fold, which joins â with a and the
    // apostrophe forms.
    const QString biçim = Katla((*alanlar)[0]);
    for (const QString& kök : kökler) {
      const QString katlanmışKök = Katla(kök);
      const QString anahtar = biçim + u'|' + katlanmışKök;
      // The key joins the folded form and lemma, so two spellings that fold alike, or a lemma
      // repeated on one line, add one pair only.
      if (görülen.contains(anahtar)) continue;
      görülen.insert(anahtar);
      çiftler.emplace_back(biçim, katlanmışKök);
    }
  }
  return çiftler;
}
