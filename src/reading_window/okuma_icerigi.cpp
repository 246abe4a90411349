/*
 * Reads a sura's facts and the texts of each chosen kind from the database, then merges them into
 * one list of verses. SureyiOku gathers the name, revelation order and verse count, and fetches
 * one verse-to-text map per kind. It then hands these to OkumaSuresiKur and adds the besmele last.
 * OkumaSuresiKur counts, per kind, the verses that lack its text.
 */
#include "okuma_icerigi.h"

#include <QSet>

#include "baglanti.h"
#include "besmele.h"
#include "motor.h"
#include "sorgular.h"

// Verse numbers are the union of every shown kind's keys and 1 to ayetSayısı, sorted, so a text
// numbered past the count still gets a verse. Each verse takes its texts in gösterilenler order.
OkumaSuresi OkumaSuresiKur(const SureBilgisi& bilgi, const QList<MetinTürü>& gösterilenler,
                           const QMap<MetinTürü, QMap<int, QString>>& metinler) {
  OkumaSuresi sure;
  sure.bilgi = bilgi;
  QSet<int> numaralar;
  for (const MetinTürü tür : gösterilenler)
    for (auto it = metinler.value(tür).keyBegin(); it != metinler.value(tür).keyEnd(); ++it)
      numaralar.insert(*it);
  // Every verse the sura counts stands, even one no shown kind has a text for.
  for (int no = 1; no <= bilgi.ayetSayısı; ++no) numaralar.insert(no);
  QList<int> sıralı(numaralar.begin(), numaralar.end());
  std::sort(sıralı.begin(), sıralı.end());

  // Per kind, the number of verses without its text. Only kinds with a count above zero enter
  // eksikler, in gösterilenler order.
  QMap<MetinTürü, int> eksik;
  for (const int no : sıralı) {
    OkumaAyeti ayet{no, {}};
    for (const MetinTürü tür : gösterilenler) {
      const auto bulunan = metinler.value(tür).constFind(no);
      if (bulunan == metinler.value(tür).constEnd())
        ++eksik[tür];
      else
        ayet.metinler.append({tür, *bulunan});
    }
    sure.ayetler.append(std::move(ayet));
  }
  for (const MetinTürü tür : gösterilenler)
    if (eksik.value(tür) > 0) sure.eksikler.append({tür, eksik.value(tür)});
  return sure;
}

OkumaSuresi SureyiOku(int sure, const QList<MetinTürü>& gösterilenler) {
  SureBilgisi bilgi;
  bilgi.no = sure;
  auto küme = KuranVeritabanı->OpenRecordset(NoyaGöreSureSorgusu(QString::number(sure)));
  // With no matching row, ad stays empty and iniş stays 0.
  if (!küme->Eof()) {
    bilgi.ad = küme->Alan("SureAdi");
    bilgi.iniş = küme->AlanSayı("InisSirasi");
  }
  küme->Close();
  QMap<MetinTürü, QMap<int, QString>> metinler;
  for (const MetinTürü tür : gösterilenler)
    metinler.insert(tür, TürTanımı(tür).sureMetinleri(sure));
  // The sura's verse count is that of its verse rows, whatever their texts hold.
  auto ayetler = KuranVeritabanı->OpenRecordset(SureninAyetleriSorgusu(QString::number(sure)));
  // The verse count comes from the recordset's row count; a sura with no rows gets 0 and so only
  // the verses some kind has text for.
  bilgi.ayetSayısı = ayetler->RecordCount();
  SureKünyesiniOku(bilgi);
  OkumaSuresi okunan = OkumaSuresiKur(bilgi, gösterilenler, metinler);
  BesmeleyiEkle(okunan, gösterilenler);
  return okunan;
}

QString SureAdıBaşlığı(const QString& ad) { return ad + QStringLiteral(" Suresi"); }

QString AyetKaynağı(const SureBilgisi& bilgi, int ayet) {
  return bilgi.ad + u' ' + QString::number(bilgi.no) + u':' + QString::number(ayet);
}
