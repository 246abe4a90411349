/*
 * Gets the Besmele and the sura heading's details from the open Quran database and writes them
 * into a text document. The Besmele is Fatiha's first verse in each shown kind. The Arabic is read
 * from the stored Arabic field rather than the text shown for that verse. The Arabic name and
 * place of revelation are read only when the SureKunyeleri table exists.
 */
#include "besmele.h"

#include <QTextCursor>
#include <cmath>

#include "acik_tenvin.h"
#include "arapca_sorgular.h"
#include "baglanti.h"
#include "motor.h"

namespace {

constexpr int Fatiha = 1;
constexpr int Tevbe = 9;

// Looks the table up in sqlite_master, so a database without it is skipped rather than queried.
bool KünyeTablosuVar() {
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT name FROM sqlite_master WHERE type='table' AND name='SureKunyeleri'"));
  return !küme->Eof();
}

QString FatihanınİlkAyeti(MetinTürü tür) {
  // For a translation, verse 1 of Fatiha; value() gives an empty string when that verse has no
  // text, and the caller then drops the kind.
  if (tür != MetinTürü::Arapça) return TürTanımı(tür).sureMetinleri(Fatiha).value(1);
  // The stored text: the shown one carries verse 1's end sign.
  auto küme = KuranVeritabanı->OpenRecordset(SureninArapçaAyetleriSorgusu(QString::number(Fatiha)));
  return küme->Eof() ? QString() : küme->Alan(QString::fromLatin1(ArapçaMetinAlanı)).trimmed();
}

}  // namespace

bool BesmeleİleAçılır(int sure) { return sure != Fatiha && sure != Tevbe; }

QList<GösterilenMetin> BesmeleMetinleri(const QList<MetinTürü>& gösterilenler) {
  QList<GösterilenMetin> metinler;
  // Iterating the kinds table rather than the given list keeps the result in the kinds' order,
  // whatever order gösterilenler has.
  for (const MetinTürüTanımı& tanım : MetinTürleri()) {
    if (!gösterilenler.contains(tanım.tür)) continue;
    const QString metin = FatihanınİlkAyeti(tanım.tür);
    if (!metin.trimmed().isEmpty()) metinler.append({tanım.tür, metin});
  }
  return metinler;
}

void SureKünyesiniOku(SureBilgisi& bilgi) {
  if (!KünyeTablosuVar()) return;
  auto küme = KuranVeritabanı->OpenRecordset(
      QStringLiteral("SELECT * FROM [SureKunyeleri] WHERE [KurandakiSirasi]=%1").arg(bilgi.no));
  if (küme->Eof()) return;
  bilgi.arapçaAd = küme->Alan(QStringLiteral("ArapcaAdi"));
  bilgi.indiğiYer = küme->Alan(QStringLiteral("InisYeri"));
}

QString İndiğiYerYazısı(const QString& yer) {
  return yer.isEmpty() ? QString() : QStringLiteral("İndiği Yer: ") + yer;
}

void ArapçaAdıEkle(QTextCursor& imleç, const SureBilgisi& bilgi, const QTextCharFormat& arapça) {
  if (bilgi.arapçaAd.isEmpty()) return;
  imleç.insertText(QStringLiteral("   "));
  // U+2068 and U+2069 open and close a first-strong isolate, so the Arabic name's direction cannot
  // reorder the rest of the heading line.
  imleç.insertText(QChar(0x2068) + bilgi.arapçaAd + QChar(0x2069), arapça);
}

void BesmeleParagraflarınıEkle(QTextCursor& imleç, const QList<GösterilenMetin>& besmele,
                               const QTextCharFormat& düz, const QTextCharFormat& arapça,
                               double üstBoşluk) {
  bool ilk = true;
  for (const GösterilenMetin& m : besmele) {
    const bool sağdanSola = TürTanımı(m.tür).sağdanSola;
    QTextBlockFormat paragraf;
    paragraf.setAlignment(Qt::AlignHCenter);
    // The first paragraph gets the full space and the later ones a third, rounded: 14 gives 14,
    // then 5.
    paragraf.setTopMargin(std::round(ilk ? üstBoşluk : üstBoşluk / 3));
    paragraf.setLayoutDirection(sağdanSola ? Qt::RightToLeft : Qt::LeftToRight);
    imleç.insertBlock(paragraf);
    // Right-to-left kinds go through AçıkTenvinleÇiz and take the Arabic format.
    imleç.insertText(sağdanSola ? AçıkTenvinleÇiz(m.metin) : m.metin, sağdanSola ? arapça : düz);
    ilk = false;
  }
}

void BesmeleyiEkle(OkumaSuresi& sure, const QList<MetinTürü>& gösterilenler) {
  // A sura with no verses gets no Besmele either.
  if (BesmeleİleAçılır(sure.bilgi.no) && !sure.ayetler.isEmpty())
    sure.besmele = BesmeleMetinleri(gösterilenler);
}
