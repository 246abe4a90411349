/*
 * Writes reader data (yer imleri, notlar, hatimler and an optional reading place) as indented JSON
 * and reads it back under strict checks. All reading goes through oku, whose helpers throw Ret
 * with a message naming the failing entry. AktarımDosyasınıOku catches that once and returns
 * either the data or the message, so a read gives complete data or none. AktarımDosyasınıAç
 * refuses files of the wrong type and reads at most one byte past the size limit.
 * AktarımDosyasınıYaz writes through DosyayıGüvenleYaz and turns its result into a message, or
 * into an empty string on success.
 */
#include "aktarim_dosyasi.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <cmath>

#include "guvenli_yazim.h"
#include "kuran_olculeri.h"

namespace {

// Caps, in QString units, on a bookmark name's length and a note's length, and a cap on the number
// of hatim entries.
constexpr qsizetype EnUzunAd = 1000;
constexpr qsizetype EnUzunNot = 100000;
constexpr qsizetype EnÇokHatim = 10000;

// A missing day is written as JSON null, which boşOlabilirGün reads back as nullopt.
QJsonValue günDeğeri(const std::optional<QDate>& gün) {
  return gün ? QJsonValue(gün->toString(Qt::ISODate)) : QJsonValue();
}

// Each map entry becomes {no, tarih}. QMap iterates in ascending key order, so the list comes out
// sorted by number.
QJsonArray okunanlar(const QMap<int, QDate>& harita) {
  QJsonArray dizi;
  for (auto it = harita.begin(); it != harita.end(); ++it)
    dizi.append(QJsonObject{{"no", it.key()}, {"tarih", it.value().toString(Qt::ISODate)}});
  return dizi;
}

// A refusal: thrown inside the reader, caught once at its top.
struct Ret {
  QString sorun;
};

// Only an absent key fails here. A null that is present is returned, and the caller's type check
// decides on it.
QJsonValue alan(const QJsonObject& nesne, const char* ad, const QString& yer) {
  const QJsonValue değer = nesne.value(QLatin1StringView(ad));
  if (değer.isUndefined())
    throw Ret{QStringLiteral("%1: \"%2\" alanı yok.").arg(yer, QLatin1StringView(ad))};
  return değer;
}

int tamSayı(const QJsonObject& nesne, const char* ad, const QString& yer, int en, int çok) {
  const QJsonValue değer = alan(nesne, ad, yer);
  const double sayı = değer.toDouble(NAN);
  if (!değer.isDouble() || sayı != std::floor(sayı) || sayı < en || sayı > çok)
    throw Ret{QStringLiteral("%1: \"%2\" %3 ile %4 arasında bir tam sayı olmalı.")
                  .arg(yer, QLatin1StringView(ad))
                  .arg(en)
                  .arg(çok)};
  return static_cast<int>(sayı);
}

QString metin(const QJsonObject& nesne, const char* ad, const QString& yer, qsizetype enUzun) {
  const QJsonValue değer = alan(nesne, ad, yer);
  if (!değer.isString())
    throw Ret{QStringLiteral("%1: \"%2\" bir metin olmalı.").arg(yer, QLatin1StringView(ad))};
  // The length counts UTF-16 code units, as QString::size does.
  if (değer.toString().size() > enUzun)
    throw Ret{QStringLiteral("%1: \"%2\" çok uzun.").arg(yer, QLatin1StringView(ad))};
  return değer.toString();
}

QDateTime zaman(const QJsonObject& nesne, const QString& yer) {
  // The date text may be at most 40 units long and must parse as ISO 8601.
  const QDateTime t = QDateTime::fromString(metin(nesne, "tarih", yer, 40), Qt::ISODate);
  if (!t.isValid()) throw Ret{yer + QStringLiteral(": \"tarih\" geçerli bir tarih değil.")};
  return t;
}

QDate gün(const QJsonValue& değer, const QString& yer, const char* ad) {
  const QDate g = QDate::fromString(değer.toString(), Qt::ISODate);
  // A non-string, or a string that is not a valid ISO day, is refused, and the message names the
  // field ad.
  if (!değer.isString() || !g.isValid())
    throw Ret{QStringLiteral("%1: \"%2\" geçerli bir gün değil (YYYY-AA-GG).")
                  .arg(yer, QLatin1StringView(ad))};
  return g;
}

std::optional<QDate> boşOlabilirGün(const QJsonObject& nesne, const char* ad, const QString& yer) {
  const QJsonValue değer = nesne.value(QLatin1StringView(ad));
  // An absent key and an explicit null both mean no day. Any other value must be a valid ISO day.
  if (değer.isUndefined() || değer.isNull()) return std::nullopt;
  return gün(değer, yer, ad);
}

QJsonArray dizi(const QJsonObject& kök, const char* ad, qsizetype enÇok) {
  const QJsonValue değer = kök.value(QLatin1StringView(ad));
  // An absent list reads as empty. A list that is present must be an array of at most enÇok
  // entries.
  if (değer.isUndefined()) return {};
  if (!değer.isArray())
    throw Ret{QStringLiteral("\"%1\" bir liste olmalı.").arg(QLatin1StringView(ad))};
  if (değer.toArray().size() > enÇok)
    throw Ret{QStringLiteral("\"%1\" listesinde çok fazla kayıt var (en çok %2).")
                  .arg(QLatin1StringView(ad))
                  .arg(enÇok)};
  return değer.toArray();
}

QJsonObject nesne(const QJsonValue& değer, const QString& yer) {
  if (!değer.isObject()) throw Ret{yer + QStringLiteral(": bir nesne olmalı.")};
  return değer.toObject();
}

// The verse an entry names, which must be in the Quran.
std::pair<int, int> ayet(const QJsonObject& n, const QString& yer) {
  const int sure = tamSayı(n, "sure", yer, 1, SureSayısı);
  const int ayet = tamSayı(n, "ayet", yer, 1, 99999);
  // The ayet range above is only a loose first bound. KurandaMı decides whether the pair exists,
  // and the refusal quotes the sura's verse count from SureninAyetSayısı.
  if (!KurandaMı(sure, ayet))
    throw Ret{QStringLiteral("%1: Kur'an'da olmayan bir ayet: %2:%3 (%2. surede %4 ayet var).")
                  .arg(yer)
                  .arg(sure)
                  .arg(ayet)
                  .arg(SureninAyetSayısı(sure))};
  return {sure, ayet};
}

QMap<int, QDate> okunanlarıOku(const QJsonObject& h, const char* ad, int enÇok,
                               const QString& yer) {
  QMap<int, QDate> harita;
  const QJsonArray liste = dizi(h, ad, enÇok);
  for (qsizetype i = 0; i < liste.size(); ++i) {
    // Each entry's place reads like "3. hatim, cuzler 2" for i = 1, since entries are counted from
    // 1.
    const QString öğe = QStringLiteral("%1, %2 %3").arg(yer, QLatin1StringView(ad)).arg(i + 1);
    const QJsonObject o = nesne(liste[i], öğe);
    // no must lie between 1 and enÇok. A repeated no overwrites the earlier entry, because
    // QMap::insert replaces it.
    harita.insert(tamSayı(o, "no", öğe, 1, enÇok), gün(alan(o, "tarih", öğe), öğe, "tarih"));
  }
  return harita;
}

OkuyucuVerisi oku(const QByteArray& içerik) {
  // The size is checked before parsing, so an oversized input costs no JSON work.
  if (içerik.size() > EnBüyükAktarım)
    throw Ret{QStringLiteral("Dosya çok büyük (%1 bayt; en çok %2 bayt okunur).")
                  .arg(içerik.size())
                  .arg(EnBüyükAktarım)};
  QJsonParseError hata;
  const QJsonDocument belge = QJsonDocument::fromJson(içerik, &hata);
  if (hata.error != QJsonParseError::NoError)
    throw Ret{QStringLiteral("Dosya okunamadı: JSON eksik ya da bozuk (%1. baytta: %2).")
                  .arg(hata.offset)
                  .arg(hata.errorString())};
  const QJsonObject kök = belge.object();
  // isObject refuses a non-object root, such as an array, and bicim must equal AktarımBiçimi.
  if (!belge.isObject() || kök.value("bicim").toString() != QLatin1StringView(AktarımBiçimi))
    throw Ret{QStringLiteral("Bu dosya bir Selvaran okuyucu verisi değil.")};
  const QJsonValue sürüm = kök.value("surum");
  // A missing or non-numeric surum becomes NaN, which never equals the version, so it is refused
  // and reported as "belirsiz".
  if (sürüm.toDouble(NAN) != AktarımSürümü)
    throw Ret{
        QStringLiteral("Dosyanın biçim sürümü %1; bu program yalnızca %2. sürümü okur.")
            .arg(sürüm.isDouble() ? QString::number(sürüm.toDouble()) : QStringLiteral("belirsiz"))
            .arg(AktarımSürümü)};
  const int ayetSayısı = 6236;
  OkuyucuVerisi veri;
  // ayetSayısı caps both the yer imleri list and the notlar list.
  const QJsonArray yerİmleri = dizi(kök, "yer_imleri", ayetSayısı);
  for (qsizetype i = 0; i < yerİmleri.size(); ++i) {
    const QString yer = QStringLiteral("%1. yer imi").arg(i + 1);
    const QJsonObject o = nesne(yerİmleri[i], yer);
    const auto [sure, a] = ayet(o, yer);
    const QJsonValue ad = o.value("ad");
    // A missing or null ad becomes an empty QString. Any other value must be a string within
    // EnUzunAd.
    veri.yerİmleri.append(
        {sure, a, ad.isUndefined() || ad.isNull() ? QString() : metin(o, "ad", yer, EnUzunAd),
         zaman(o, yer)});
  }
  const QJsonArray notlar = dizi(kök, "notlar", ayetSayısı);
  for (qsizetype i = 0; i < notlar.size(); ++i) {
    const QString yer = QStringLiteral("%1. not").arg(i + 1);
    const QJsonObject o = nesne(notlar[i], yer);
    const auto [sure, a] = ayet(o, yer);
    // A note's metin is required, unlike a bookmark's ad.
    veri.notlar.append({sure, a, metin(o, "metin", yer, EnUzunNot), zaman(o, yer)});
  }
  const QJsonArray hatimler = dizi(kök, "hatimler", EnÇokHatim);
  for (qsizetype i = 0; i < hatimler.size(); ++i) {
    const QString yer = QStringLiteral("%1. hatim").arg(i + 1);
    const QJsonObject o = nesne(hatimler[i], yer);
    Hatim h;
    // baslangic is required, while hedef and bitis may be absent or null.
    h.başlangıç = gün(alan(o, "baslangic", yer), yer, "baslangic");
    h.hedef = boşOlabilirGün(o, "hedef", yer);
    h.bitiş = boşOlabilirGün(o, "bitis", yer);
    // cuzler numbers run from 1 to CüzSayısı and sayfalar numbers from 1 to SayfaSayısı. Each list
    // is also no longer than that count.
    h.okunanCüzler = okunanlarıOku(o, "cuzler", CüzSayısı, yer);
    h.okunanSayfalar = okunanlarıOku(o, "sayfalar", SayfaSayısı, yer);
    veri.hatimler.append(h);
  }
  const QJsonValue yer = kök.value("yer");
  // The reading place is optional; when it is absent or null, veri.yer stays empty.
  if (!yer.isUndefined() && !yer.isNull()) {
    const QString ad = QStringLiteral("Okuma yeri");
    const QJsonObject o = nesne(yer, ad);
    // The unit is looked up by its file name of at most 10 units. The unit found sets the upper
    // bound for no.
    const auto birim = DosyaAdındanBirim(metin(o, "birim", ad, 10));
    if (!birim) throw Ret{ad + QStringLiteral(": \"birim\" sure, cuz ya da sayfa olmalı.")};
    const int sınır = *birim == Birim::Sure  ? SureSayısı
                      : *birim == Birim::Cüz ? CüzSayısı
                                             : SayfaSayısı;
    const int no = tamSayı(o, "no", ad, 1, sınır);
    const auto [sure, a] = ayet(o, ad);
    veri.yer = OkumaYeri{*birim, no, sure, a};
  }
  return veri;
}

}  // namespace

// Every list is written even when it is empty, and yer is written only when it is set.
QByteArray AktarımDosyası(const OkuyucuVerisi& veri) {
  QJsonArray yerİmleri, notlar, hatimler;
  for (const Yerİmi& y : veri.yerİmleri)
    yerİmleri.append(QJsonObject{{"sure", y.sure},
                                 {"ayet", y.ayet},
                                 {"ad", y.ad},
                                 {"tarih", y.tarih.toUTC().toString(Qt::ISODate)}});
  for (const AyetNotu& n : veri.notlar)
    notlar.append(QJsonObject{{"sure", n.sure},
                              {"ayet", n.ayet},
                              {"metin", n.metin},
                              {"tarih", n.tarih.toUTC().toString(Qt::ISODate)}});
  for (const Hatim& h : veri.hatimler)
    hatimler.append(QJsonObject{{"baslangic", h.başlangıç.toString(Qt::ISODate)},
                                {"hedef", günDeğeri(h.hedef)},
                                {"bitis", günDeğeri(h.bitiş)},
                                {"cuzler", okunanlar(h.okunanCüzler)},
                                {"sayfalar", okunanlar(h.okunanSayfalar)}});
  QJsonObject kök{{"bicim", QLatin1StringView(AktarımBiçimi)},
                  {"surum", AktarımSürümü},
                  {"yer_imleri", yerİmleri},
                  {"notlar", notlar},
                  {"hatimler", hatimler}};
  if (veri.yer)
    kök.insert("yer", QJsonObject{{"birim", BirimDosyaAdı(veri.yer->birim)},
                                  {"no", veri.yer->no},
                                  {"sure", veri.yer->sure},
                                  {"ayet", veri.yer->ayet}});
  return QJsonDocument(kök).toJson(QJsonDocument::Indented);
}

AktarımOkuması AktarımDosyasınıOku(const QByteArray& içerik) {
  try {
    return {oku(içerik), {}};
  } catch (const Ret& ret) {
    return {std::nullopt, ret.sorun};
  }
}

AktarımOkuması AktarımDosyasınıAç(const QString& yol) {
  // A FIFO or a device named as the file would hold the import up waiting for a writer.
  if (YanlışTürdeMi(yol)) return {std::nullopt, yol + QStringLiteral(" bir dosya değil.")};
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly))
    return {std::nullopt, QStringLiteral("%1 açılamadı (%2).").arg(yol, dosya.errorString())};
  // One byte past the limit is enough to refuse a file as too large.
  return AktarımDosyasınıOku(dosya.read(EnBüyükAktarım + 1));
}

QString AktarımDosyasınıYaz(const OkuyucuVerisi& veri, const QString& yol) {
  const YazımSonucu sonuç = DosyayıGüvenleYaz(yol, AktarımDosyası(veri));
  // A lack of disk space gets its own message. Any other failure carries the detail text from
  // YazımSonucu.
  if (sonuç.durum == YazımDurumu::YerYok)
    return QStringLiteral("%1 yazılamadı: diskte yer kalmadı.").arg(yol);
  if (!sonuç.tamamMı()) return QStringLiteral("%1 yazılamadı (%2).").arg(yol, sonuç.ayrıntı);
  // An empty string means the file was written.
  return {};
}
