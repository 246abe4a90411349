// Any phrase, escaped into the search queries, gives one read-only statement without parameters
// that finds exactly the verses whose folded text holds the folded phrase; any text used as a
// number or a name in the lookups finds exactly what its value names.

#include <sqlite3.h>

#include <set>

#include "baglanti.h"
#include "fikstur.h"
#include "metin_karsilastirma.h"
#include "motor_hatasi.h"
#include "sorgu_degerleri.h"
#include "sorgular.h"

namespace {

// A second, plain connection: only to look at how SQLite reads the query text.
sqlite3* inceleyici() {
  static sqlite3* db = [] {
    sqlite3* d = nullptr;
    const QByteArray adres = "file:" + FiksturuAç().toUtf8() + "?mode=ro";
    if (sqlite3_open_v2(adres.constData(), &d, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr))
      Bulgu("fikstür açılamadı", FiksturuAç());
    return d;
  }();
  return db;
}

void tekDeyimMi(const QString& sorgu) {
  sqlite3_stmt* deyim = nullptr;
  const void* kalan = nullptr;
  const int kod = sqlite3_prepare16_v2(inceleyici(), sorgu.utf16(),
                                       static_cast<int>(sorgu.size() * 2), &deyim, &kalan);
  if (kod != SQLITE_OK || !deyim)
    Bulgu("sorgu derlenmedi", sorgu + "\n" + sqlite3_errmsg(inceleyici()));
  const bool parametreli = sqlite3_bind_parameter_count(deyim) != 0;
  const bool yazar = !sqlite3_stmt_readonly(deyim);
  sqlite3_finalize(deyim);
  const void* son = sorgu.utf16() + sorgu.size();
  if (kalan != son) Bulgu("sorguda ikinci deyim", sorgu);
  if (parametreli) Bulgu("sorguda parametre", sorgu);
  if (yazar) Bulgu("sorgu yazıyor", sorgu);
}

std::vector<int> çalıştır(const QString& sorgu, const char* alan) {
  tekDeyimMi(sorgu);
  std::vector<int> bulunan;
  try {
    auto küme = KuranVeritabanı->OpenRecordset(sorgu);
    for (; !küme->Eof(); küme->MoveNext()) bulunan.push_back(küme->AlanSayı(alan));
  } catch (const MotorHatası& hata) {
    Bulgu("sorgu hata verdi", sorgu + "\n" + hata.açıklama());
  }
  return bulunan;
}

void karşılaştır(const std::vector<int>& bulunan, const std::vector<int>& beklenen,
                 const QString& sorgu) {
  if (bulunan == beklenen) return;
  QString ayrıntı = sorgu + "\nbulunan:";
  for (int n : bulunan) ayrıntı += QString(" %1").arg(n);
  ayrıntı += "\nbeklenen:";
  for (int n : beklenen) ayrıntı += QString(" %1").arg(n);
  Bulgu("sorgu başka ayetler buldu", ayrıntı);
}

// The number and name lookups: a number is read as its leading digits, a name matches only
// itself (a NUL cannot stand in a SQL literal, and names come from the data, never typed).
void aramalarıDenetle(const QString& metin) {
  const QString sayı = SayıDeğeri(metin);
  bool rakam = !sayı.isEmpty() && sayı.size() <= 18;
  for (QChar c : sayı) rakam = rakam && c >= '0' && c <= '9';
  if (!rakam) Bulgu("sayı değeri rakam değil", metin + "\n" + sayı);
  const qint64 no = sayı.toLongLong();
  std::vector<int> sure, ayet;
  for (int s : FiksturSureleri())
    if (s == no) sure.push_back(s);
  for (const auto& a : FiksturAyetleri())
    if (a.sure == no && a.ayet == no) ayet.push_back(a.ayet);
  const QString noyaGöre = NoyaGöreSureSorgusu(metin);
  karşılaştır(çalıştır(noyaGöre, "KurandakiSirasi"), sure, noyaGöre);
  const QString ayetSorgusu = AyetSorgusu(metin, metin);
  karşılaştır(çalıştır(ayetSorgusu, "AyetNo"), ayet, ayetSorgusu);
  if (metin.contains(QChar(0))) return;
  std::vector<int> adı;
  for (int s : FiksturSureleri())
    if (metin == QString("Sure %1").arg(s)) adı.push_back(s);
  const QString adaGöre = AdaGöreSureSorgusu(metin);
  karşılaştır(çalıştır(adaGöre, "KurandakiSirasi"), adı, adaGöre);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  FiksturuAç();
  const QString ifade = Utf8Metin(veri, boyut);
  const QString katlanmış = Katla(ifade);
  for (int çeviri : {0, 1}) {
    std::set<int> bulunanSureler;
    for (int sure : FiksturSureleri()) {
      std::vector<int> beklenen;
      for (const auto& a : FiksturAyetleri())
        if (a.sure == sure && Katla(a.metin[çeviri]).contains(katlanmış))
          beklenen.push_back(a.ayet);
      if (!beklenen.empty()) bulunanSureler.insert(sure);
      const QString no = QString::number(sure);
      const QString sorgu = SuredeAramaSorgusu(çeviri, ifade, no);
      karşılaştır(çalıştır(sorgu, "AyetNo"), beklenen, sorgu);
      const QString sonuç = SonuçAyetleriSorgusu(no, çeviri, ifade);
      karşılaştır(çalıştır(sonuç, "AyetNo"), beklenen, sonuç);
    }
    const QString tümü = TümSurelerdeAramaSorgusu(çeviri, ifade);
    karşılaştır(çalıştır(tümü, "KurandakiSirasi"), {bulunanSureler.begin(), bulunanSureler.end()},
                tümü);
  }
  aramalarıDenetle(ifade);
  return 0;
}
