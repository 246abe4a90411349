/*
 * Carries out a terminal request read from the arguments: a phrase search, a verse reference, a
 * cüz or page, or the places of verses, and maps the outcome to the exit codes. KomutSatırıAra
 * reads the request and rejects a bad phrase before any data is opened. It then runs Yanıtla
 * inside VeriyleÇalış, which picks one writer by what the request holds.
 */
#include "komut_satiri_arama.h"
#include "cikis_kodlari.h"

#include <QCoreApplication>
#include <QTextStream>

#include "arama_istegi.h"
#include "arapca_katlama.h"
#include "arapca_sorgular.h"
#include "baglanti.h"
#include "bicimli_arama.h"
#include "komut_satiri_ayet.h"
#include "komut_satiri_birim.h"
#include "sorgular.h"
#include "tanzil_satiri.h"
#include "veri_klasoru.h"
#include "veri_oturumu.h"

namespace {

// Writes a set's rows as sura|verse|text; returns how many.
int Yaz(KayıtKümesi& ayetler, const QString& alan, QTextStream& out) {
  // Each written row is counted so that the caller can tell a search with no hits; the set is
  // closed here, so callers must not use it afterwards.
  int sayı = 0;
  for (; !ayetler.Eof(); ayetler.MoveNext(), ++sayı) out << TanzilSatırı(ayetler, alan) << u'\n';
  ayetler.Close();
  return sayı;
}

// The two searches of the windows: in one sura, or the found suras and each one's hits.  A
// phrase in Arabic letters prints the verses' Arabic text.
int Ara(const Aramaİsteği& istek, QTextStream& out) {
  // The forms search gives its own rows, each already holding its sura, verse and text.
  if (istek.biçimler) {
    const auto bulunan = BiçimliAra(BiçimSözlüğünüOku(), istek.çeviri, istek.ifade, istek.sure);
    for (const BulunanAyet& a : bulunan)
      out << a.sure << u'|' << a.ayet << u'|' << a.metin << u'\n';
    return static_cast<int>(bulunan.size());
  }
  const QString alan =
      ArapçaMı(istek.ifade) ? QString::fromLatin1(ArapçaMetinAlanı) : ÇeviriAlanı(istek.çeviri);
  // One sura is one query. Otherwise a first query lists the suras with hits, and each of them
  // gets a second query for its verses, in the order the first returns them.
  if (istek.sure > 0) {
    auto ayetler = KuranVeritabanı->OpenRecordset(
        İfadeyiSuredeAramaSorgusu(istek.çeviri, istek.ifade, QString::number(istek.sure)));
    return Yaz(*ayetler, alan, out);
  }
  int sayı = 0;
  auto sureler =
      KuranVeritabanı->OpenRecordset(İfadeyiTümSurelerdeAramaSorgusu(istek.çeviri, istek.ifade));
  for (; !sureler->Eof(); sureler->MoveNext()) {
    auto ayetler = KuranVeritabanı->OpenRecordset(İfadeninSonuçAyetleriSorgusu(
        sureler->Alan(QStringLiteral("KurandakiSirasi")), istek.çeviri, istek.ifade));
    sayı += Yaz(*ayetler, alan, out);
  }
  sureler->Close();
  return sayı;
}

int Yanıtla(const Aramaİsteği& istek, QTextStream& out, QTextStream& err) {
  // A reference wins over a unit, and either wins over searching; with --yer the reference prints
  // places instead of text.
  if (istek.ayet && istek.yer) return YerleriYaz(*istek.ayet, out, err);
  if (istek.ayet) return AyetleriYaz(*istek.ayet, istek.çeviri, istek.arapça, out, err);
  if (istek.birim)
    return BirimiYaz(*istek.birim, istek.birimNo, istek.çeviri, istek.arapça, out, err);
  // Zero lines written gives exit code 1.
  return Ara(istek, out) > 0 ? ÇıkışTamam : ÇıkışBulunamadı;
}

}  // namespace

int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err) {
  return KomutSatırıAra(args, out, err,
                        VeriKlasörünüBul(QCoreApplication::applicationDirPath()) + u'/');
}

int KomutSatırıAra(const QStringList& args, QTextStream& out, QTextStream& err,
                   const QString& programKlasörü) {
  QString hata;
  const auto istek = AramaİsteğiniOku(args, hata);
  if (!istek) {
    err << hata << u'\n' << AramaKullanımı << u'\n';
    return ÇıkışKullanılamaz;
  }
  // Said before the data is read: mixed letters are a wrong request, a phrase of marks alone
  // a search that finds nothing.
  if (const auto sorun = istek->ifade.isEmpty() ? std::nullopt : AramaİfadesiSorunu(istek->ifade)) {
    err << *sorun << u'\n';
    err.flush();
    return İfadeTürünüBul(istek->ifade) == İfadeTürü::Karışık ? ÇıkışKullanılamaz : ÇıkışBulunamadı;
  }
  const int sonuç = VeriyleÇalış(programKlasörü, err, [&] { return Yanıtla(*istek, out, err); });
  out.flush();
  err.flush();
  return sonuç;
}
