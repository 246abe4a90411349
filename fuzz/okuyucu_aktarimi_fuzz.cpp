// The import file reader on any bytes: no crash; a file read holds only verses, cüz and pages of
// the Quran and names no problem; written back it reads the same; a file refused says why.

#include "aktarim_dosyasi.h"
#include "fikstur.h"
#include "kuran_olculeri.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray içerik(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
  const AktarımOkuması okuma = AktarımDosyasınıOku(içerik);
  const QString metin = QString::fromUtf8(içerik.left(2000));
  if (!okuma.veri) {
    if (okuma.sorun.isEmpty()) Bulgu("reddedilen dosya için sebep yok", metin);
    return 0;
  }
  if (!okuma.sorun.isEmpty()) Bulgu("okunan dosyada sorun metni", metin);
  const OkuyucuVerisi& v = *okuma.veri;
  for (const Yerİmi& y : v.yerİmleri)
    if (!KurandaMı(y.sure, y.ayet) || !y.tarih.isValid()) Bulgu("geçersiz yer imi", metin);
  for (const AyetNotu& n : v.notlar)
    if (!KurandaMı(n.sure, n.ayet) || !n.tarih.isValid()) Bulgu("geçersiz not", metin);
  for (const Hatim& h : v.hatimler) {
    if (!h.başlangıç.isValid()) Bulgu("geçersiz hatim başlangıcı", metin);
    for (int c : h.okunanCüzler.keys())
      if (c < 1 || c > CüzSayısı) Bulgu("Kur'an dışı cüz", metin);
    for (int s : h.okunanSayfalar.keys())
      if (s < 1 || s > SayfaSayısı) Bulgu("Kur'an dışı sayfa", metin);
  }
  if (v.yer && !KurandaMı(v.yer->sure, v.yer->ayet)) Bulgu("Kur'an dışı yer", metin);
  const AktarımOkuması ikinci = AktarımDosyasınıOku(AktarımDosyası(v));
  if (!ikinci.veri) Bulgu("yazılan dosya okunamadı", ikinci.sorun);
  if (AktarımDosyası(*ikinci.veri) != AktarımDosyası(v))
    Bulgu("yeniden yazılan dosya farklı", metin);
  return 0;
}
