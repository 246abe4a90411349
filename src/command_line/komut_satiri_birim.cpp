/*
 * Writes the verses of a cüz or a page, and the cüz and page of referenced verses, using the
 * Mushaf places read from the data. BirimiYaz gets the unit's first and last verse from BirimiBul
 * and reads each sura between them. YerleriYaz takes the verse count from the same places instead
 * of from verse rows.
 */
#include "komut_satiri_birim.h"
#include "cikis_kodlari.h"

#include <QTextStream>

#include "arapca_sorgular.h"
#include "ayet_referansi.h"
#include "baglanti.h"
#include "gitme_ifadesi.h"
#include "motor.h"
#include "sorgular.h"
#include "tanzil_satiri.h"

namespace {}  // namespace

int BirimiYaz(Birim birim, const QString& numara, int çeviri, bool arapça, QTextStream& out,
              QTextStream& err) {
  QString hata;
  const std::optional<BirimAralığı> aralık = BirimiBul(birim, numara, MushafYerleriniOku(), hata);
  if (!aralık) {
    err << hata << u'\n';
    return ÇıkışKullanılamaz;
  }
  const QString alan = arapça ? QString::fromLatin1(ArapçaMetinAlanı) : ÇeviriAlanı(çeviri);
  // Covers the suras from the first verse's to the last's: a range from 3:93 to 4:23 reads suras 3
  // and 4 whole and keeps only the verses between the two ends.
  for (int sure = aralık->ilk.sure; sure <= aralık->son.sure; ++sure) {
    const QString no = QString::number(sure);
    auto ayetler = KuranVeritabanı->OpenRecordset(arapça ? SureninArapçaAyetleriSorgusu(no)
                                                         : SureninAyetleriSorgusu(no));
    for (; !ayetler->Eof(); ayetler->MoveNext()) {
      const AyetYeri ayet{sure, ayetler->AlanSayı(QStringLiteral("AyetNo"))};
      if (ayet >= aralık->ilk && ayet <= aralık->son) out << TanzilSatırı(*ayetler, alan) << u'\n';
    }
    ayetler->Close();
  }
  return ÇıkışTamam;
}

int YerleriYaz(const AyetReferansı& referans, QTextStream& out, QTextStream& err) {
  const QList<SureAdı> adlar = SureAdlarınıOku();
  const MushafYerleri yerler = MushafYerleriniOku();
  QString hata;
  const std::optional<int> sure = SureyiBul(referans.sure, adlar, hata);
  // Stays empty when the sura is not found, so both failures share the message path below, with
  // hata set by the call that failed.
  std::optional<std::pair<int, int>> aralık;
  if (sure) {
    QString ad = QString::number(*sure);
    for (const SureAdı& a : adlar)
      if (a.no == *sure) ad = a.ad;
    aralık = AyetAralığı(referans, ad, yerler.AyetSayısı(*sure), hata);
  }
  if (!aralık) {
    err << hata << u'\n';
    return ÇıkışKullanılamaz;
  }
  // No verse rows are read; each verse number in the range is printed with its cüz and page.
  for (int ayet = aralık->first; ayet <= aralık->second; ++ayet) {
    const AyetYeri yer{*sure, ayet};
    out << *sure << u'|' << ayet << u'|' << yerler.BirimNo(Birim::Cüz, yer) << u'|'
        << yerler.BirimNo(Birim::Sayfa, yer) << u'\n';
  }
  return ÇıkışTamam;
}
