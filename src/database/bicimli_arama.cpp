#include "bicimli_arama.h"

#include "baglanti.h"
#include "sorgular.h"

QList<BulunanAyet> BiçimliAra(const BiçimSözlüğü& sözlük, int çeviri, const QString& ifade,
                              int sure) {
  const QString alan = ÇeviriAlanı(çeviri);
  QString sorgu = "SELECT [KurandakiSirasi], [AyetNo], [" + alan + "] FROM [AyetMetinleriTablosu]";
  if (sure > 0) sorgu += " WHERE [KurandakiSirasi]=" + QString::number(sure);
  sorgu += " ORDER BY [KurandakiSirasi], [AyetNo]";
  QList<BulunanAyet> ayetler;
  BiçimliMetinler metinler;
  auto küme = KuranVeritabanı->OpenRecordset(sorgu);
  for (; !küme->Eof(); küme->MoveNext()) {
    ayetler.append({küme->AlanSayı(QStringLiteral("KurandakiSirasi")),
                    küme->AlanSayı(QStringLiteral("AyetNo")), küme->Alan(alan)});
    metinler.Ekle(ayetler.last().metin);
  }
  küme->Close();
  const BiçimliMetinler::Desen desen = metinler.DesenKur(sözlük, ifade);
  QList<BulunanAyet> bulunan;
  for (qsizetype i = 0; i < ayetler.size(); ++i)
    if (metinler.İçeriyorMu(i, desen)) bulunan.append(ayetler[i]);
  return bulunan;
}
