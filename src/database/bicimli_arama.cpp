/*
 * Reads the chosen translation's verses and tests each one in the program, not in SQL. Each text
 * is folded with Katla and passed to the word-form scanner, and hits keep the unfolded text for
 * display.
 */
#include "bicimli_arama.h"

#include "baglanti.h"
#include "metin_karsilastirma.h"
#include "sorgular.h"

QList<BulunanAyet> BiçimliAra(const BiçimSözlüğü& sözlük, int çeviri, const QString& ifade,
                              int sure) {
  const QString alan = ÇeviriAlanı(çeviri);
  QString sorgu = "SELECT [KurandakiSirasi], [AyetNo], [" + alan + "] FROM [AyetMetinleriTablosu]";
  // A sure of zero or less adds no filter, so every sura is read.
  if (sure > 0) sorgu += " WHERE [KurandakiSirasi]=" + QString::number(sure);
  sorgu += " ORDER BY [KurandakiSirasi], [AyetNo]";
  // Built once from the phrase and used for every row.
  const BiçimTarayıcısı tarayıcı(sözlük, ifade);
  QList<BulunanAyet> bulunan;
  QString katlanmış;
  auto küme = KuranVeritabanı->OpenRecordset(sorgu);
  for (; !küme->Eof(); küme->MoveNext()) {
    const QString metin = küme->Alan(alan);
    katlanmış = Katla(metin);
    if (tarayıcı.İçeriyorMu(katlanmış))
      bulunan.append({küme->AlanSayı(QStringLiteral("KurandakiSirasi")),
                      küme->AlanSayı(QStringLiteral("AyetNo")), metin});
  }
  küme->Close();
  return bulunan;
}
