/*
 * Prints the verses a reference names, taking the sura from its number or name and checking the
 * verse range against that sura's verse count before writing any line.
 */
#include "komut_satiri_ayet.h"
#include "cikis_kodlari.h"

#include <QTextStream>

#include "arapca_sorgular.h"
#include "ayet_referansi.h"
#include "baglanti.h"
#include "motor.h"
#include "sorgular.h"
#include "tanzil_satiri.h"

namespace {}  // namespace

int AyetleriYaz(const AyetReferansı& referans, int çeviri, bool arapça, QTextStream& out,
                QTextStream& err) {
  const QList<SureAdı> adlar = SureAdlarınıOku();
  QString hata;
  const std::optional<int> no = SureyiBul(referans.sure, adlar, hata);
  if (!no) {
    err << hata << u'\n';
    return ÇıkışKullanılamaz;
  }
  // The sura's name, falling back to its number, is handed to AyetAralığı for its message.
  QString ad = QString::number(*no);
  for (const SureAdı& a : adlar)
    if (a.no == *no) ad = a.ad;

  const QString sure = QString::number(*no);
  auto ayetler = KuranVeritabanı->OpenRecordset(arapça ? SureninArapçaAyetleriSorgusu(sure)
                                                       : SureninAyetleriSorgusu(sure));
  const QString alan = arapça ? QString::fromLatin1(ArapçaMetinAlanı) : ÇeviriAlanı(çeviri);
  int ayetSayısı = 0;
  // The count is read after moving to the last row, and the set is rewound so that the loop below
  // sees every row; an empty set leaves 0.
  if (!ayetler->Eof()) {
    ayetler->MoveLast();
    ayetSayısı = ayetler->RecordCount();
    ayetler->MoveFirst();
  }
  const auto aralık = AyetAralığı(referans, ad, ayetSayısı, hata);
  if (!aralık) {
    ayetler->Close();
    err << hata << u'\n';
    return ÇıkışKullanılamaz;
  }
  // Every row of the sura is read; only those whose AyetNo lies inside the inclusive range are
  // written.
  for (; !ayetler->Eof(); ayetler->MoveNext()) {
    const int ayet = ayetler->AlanSayı(QStringLiteral("AyetNo"));
    if (ayet >= aralık->first && ayet <= aralık->second)
      out << TanzilSatırı(*ayetler, alan) << u'\n';
  }
  ayetler->Close();
  return ÇıkışTamam;
}
