/*
 * Holds the table of text kinds, Arabic and two translations, with lookups by kind and by settings
 * key. Each entry pairs a loader, which reads one sura's verses from the Quran database, with a
 * matcher. The matcher turns the positions given by the shared comparison routines into Eşleşme
 * values.
 */
#include "metin_turleri.h"

#include "arapca_ayet.h"
#include "arapca_katlama.h"
#include "arapca_sorgular.h"
#include "baglanti.h"
#include "metin_karsilastirma.h"
#include "motor.h"
#include "sorgular.h"

namespace {

// One translation's field of every verse of the sura; an empty or NULL field is no text.
QMap<int, QString> ÇeviriMetinleri(int çeviri, int sure) {
  QMap<int, QString> metinler;
  auto küme = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu(QString::number(sure)));
  const QString alan = ÇeviriAlanı(çeviri);
  for (; !küme->Eof(); küme->MoveNext()) {
    QString metin = küme->Alan(alan);
    // Keyed by AyetNo; a whitespace-only field is skipped like an empty one.
    if (!metin.trimmed().isEmpty()) metinler.insert(küme->AlanSayı("AyetNo"), std::move(metin));
  }
  return metinler;
}

// The Arabic text of every verse of the sura, closed by its end-of-verse sign.
QMap<int, QString> ArapçaMetinler(int sure) {
  QMap<int, QString> metinler;
  auto küme = KuranVeritabanı->OpenRecordset(SureninArapçaAyetleriSorgusu(QString::number(sure)));
  for (; !küme->Eof(); küme->MoveNext()) {
    const QString metin = küme->Alan(QString::fromLatin1(ArapçaMetinAlanı));
    const int no = küme->AlanSayı("AyetNo");
    // The verse number goes to ArapçaAyetMetni, which builds the verse's closing sign with the
    // text.
    if (!metin.trimmed().isEmpty()) metinler.insert(no, ArapçaAyetMetni(metin, no));
  }
  return metinler;
}

}  // namespace

QList<Eşleşme> ArapçaEşleşmeler(const QString& metin, const QString& ifade) {
  QList<Eşleşme> sonuç;
  for (const auto& [baş, uzunluk] : ArapçaGeçtiğiAralıklar(metin, ifade))
    sonuç.append({baş, uzunluk});
  return sonuç;
}

QList<Eşleşme> TürkçeEşleşmeler(const QString& metin, const QString& ifade) {
  QList<Eşleşme> sonuç;
  // An empty phrase gives no matches. Every hit gets the phrase's own length, since this
  // comparison matches it character for character.
  if (ifade.isEmpty()) return sonuç;
  const int uzunluk = static_cast<int>(ifade.size());
  for (const int yer : GeçtiğiYerler(metin, ifade)) sonuç.append({yer, uzunluk});
  return sonuç;
}

const QList<MetinTürüTanımı>& MetinTürleri() {
  // The Arabic text stands above the translations, as in a printed edition.
  static const QList<MetinTürüTanımı> türler{
      {MetinTürü::Arapça, QStringLiteral("A"), QStringLiteral("Arapça"), true, ArapçaMetinler,
       ArapçaEşleşmeler},
      {MetinTürü::Çeviri1, QStringLiteral("1"), QStringLiteral("Lemirat Çevirisi"), false,
       [](int sure) { return ÇeviriMetinleri(0, sure); }, TürkçeEşleşmeler},
      {MetinTürü::Çeviri2, QStringLiteral("2"),
       QStringLiteral("Diyanet İşleri Başkanlığı Çevirisi"), false,
       [](int sure) { return ÇeviriMetinleri(1, sure); }, TürkçeEşleşmeler},
  };
  return türler;
}

const MetinTürüTanımı& TürTanımı(MetinTürü tür) {
  for (const MetinTürüTanımı& tanım : MetinTürleri())
    if (tanım.tür == tür) return tanım;
  // A kind not in the table falls back to the first entry, the Arabic.
  return MetinTürleri().front();
}

const MetinTürüTanımı* AnahtarlaTür(const QString& anahtar) {
  for (const MetinTürüTanımı& tanım : MetinTürleri())
    if (tanım.anahtar == anahtar) return &tanım;
  return nullptr;
}
