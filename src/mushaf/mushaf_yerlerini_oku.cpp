/*
 * Fills MushafYerleri and the sura name list from the open Quran database through
 * KuranVeritabanı's record sets. Verse counts come from grouping the verse text table by sura. The
 * cüz, page and sajda beginnings come from their own tables, each read as sura-and-verse pairs,
 * and a table that is absent reads as an empty list.
 */
#include "ayet_referansi.h"
#include "baglanti.h"
#include "motor.h"
#include "mushaf_yerleri.h"
#include "sorgular.h"

namespace {

// A data file made before the units were added has not their tables: it reads as one without
// the units.
bool TabloVar(const QString& ad) {
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='%1'").arg(ad));
  return !küme->Eof();
}

std::vector<AyetYeri> AyetleriOku(const QString& tablo, const QString& sıra) {
  std::vector<AyetYeri> ayetler;
  if (!TabloVar(tablo)) return ayetler;
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT * FROM [%1] ORDER BY %2").arg(tablo, sıra));
  for (; !küme->Eof(); küme->MoveNext())
    ayetler.push_back({küme->AlanSayı(QStringLiteral("KurandakiSirasi")),
                       küme->AlanSayı(QStringLiteral("AyetNo"))});
  küme->Close();
  return ayetler;
}

}  // namespace

MushafYerleri MushafYerleriniOku() {
  std::vector<int> sayılar;
  auto sureler = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT [KurandakiSirasi], COUNT(*) AS [Sayi] FROM [AyetMetinleriTablosu] "
                     "GROUP BY [KurandakiSirasi] ORDER BY [KurandakiSirasi]"));
  // A sura the data lacks counts no verses, so the later suras keep their numbers.
  for (; !sureler->Eof(); sureler->MoveNext()) {
    // Resizing to the sura number fills any skipped suras with 0 and makes this sura the last
    // slot, so rows for suras 1 and 3 give {n1, 0, n3}.
    sayılar.resize(sureler->AlanSayı(QStringLiteral("KurandakiSirasi")), 0);
    sayılar.back() = sureler->AlanSayı(QStringLiteral("Sayi"));
  }
  sureler->Close();
  return MushafYerleri(
      sayılar, AyetleriOku(QStringLiteral("CuzBaslangiclari"), QStringLiteral("[Cuz]")),
      AyetleriOku(QStringLiteral("SayfaBaslangiclari"), QStringLiteral("[Sayfa]")),
      AyetleriOku(QStringLiteral("SecdeAyetleri"), QStringLiteral("[KurandakiSirasi], [AyetNo]")));
}

QList<SureAdı> SureAdlarınıOku() {
  QList<SureAdı> adlar;
  auto sureler = KuranVeritabanı->OpenRecordset(KurandakiSırayaGöreSurelerSorgusu());
  for (; !sureler->Eof(); sureler->MoveNext())
    adlar.append({sureler->AlanSayı(QStringLiteral("KurandakiSirasi")),
                  sureler->Alan(QStringLiteral("SureAdi"))});
  sureler->Close();
  return adlar;
}
