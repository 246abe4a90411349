// The data builder's reading of source files from any bytes: it either refuses with a
// DerlemeHatası or gives well-formed lines, and a translation it accepts reads back the same
// when written out again.  Each line's field splitting and number reading keep their promises.

#include <QFile>
#include <QTemporaryDir>

#include "derleme_hatasi.h"
#include "fikstur.h"
#include "satir_okuyucu.h"
#include "sure_okuyucu.h"
#include "tanzil_okuyucu.h"

namespace {

// One path serves every run; each yaz overwrites the same file, and the static folder outlives the
// calls.
const QString& geçiciDosya() {
  static QTemporaryDir dizin;
  static const QString yol = dizin.path() + "/kaynak.txt";
  return yol;
}

void yaz(const QByteArray& içerik) {
  QFile f(geçiciDosya());
  // Truncate keeps a shorter input from leaving the tail of an earlier, longer one; a short write
  // is reported, since the readers would then see other bytes.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(içerik) != içerik.size())
    Bulgu("geçici dosya yazılamadı", geçiciDosya());
}

// Line numbers must rise strictly and stay within satırSayısı; blank lines, lines starting with
// '#' and text holding a newline must never reach satırlar.
void satırlarıDenetle(const KaynakDosyası& dosya) {
  int önceki = 0;
  for (const KaynakSatırı& s : dosya.satırlar) {
    if (s.no <= önceki || s.no > dosya.satırSayısı) Bulgu("satır numarası sırasız", s.metin);
    if (s.metin.trimmed().isEmpty() || s.metin.startsWith('#') || s.metin.contains('\n'))
      Bulgu("atlanacak satır okundu", s.metin);
    önceki = s.no;
  }
}

void çeviriyiDenetle(const Çeviri& çeviri) {
  QByteArray yeniden;
  for (const KaynakAyet& a : çeviri.ayetler) {
    if (a.sure < 1 || a.sure > SureSayısı || a.ayetNo < 1 || a.metin.isEmpty() ||
        a.metin != a.metin.trimmed())
      Bulgu("kabul edilen ayet bozuk", a.metin);
    // The accepted verses are written back one per line as "sura|verse|text", and TanzilOku must
    // read them back unchanged.
    yeniden += QString("%1|%2|%3\n").arg(a.sure).arg(a.ayetNo).arg(a.metin).toUtf8();
  }
  yaz(yeniden);
  Çeviri ikinci;
  try {
    ikinci = TanzilOku(geçiciDosya());
  } catch (const DerlemeHatası& hata) {
    Bulgu("yazılan çeviri okunamadı", QString::fromUtf8(yeniden) + "\n" + hata.mesaj());
  }
  // Count first, then each verse in order, so a reordering is also a finding.
  bool aynı = ikinci.ayetler.size() == çeviri.ayetler.size();
  for (size_t i = 0; aynı && i < çeviri.ayetler.size(); ++i) {
    const KaynakAyet &a = çeviri.ayetler[i], &b = ikinci.ayetler[i];
    aynı = a.sure == b.sure && a.ayetNo == b.ayetNo && a.metin == b.metin;
  }
  if (!aynı) Bulgu("çeviri yazılıp okununca değişti", QString::fromUtf8(yeniden));
}

void alanlarıDenetle(const QString& satır) {
  for (int n = 1; n <= 4; ++n) {
    const std::optional<QStringList> alanlar = AlanlaraBöl(satır, n);
    if (!alanlar) {
      // Refusing is a finding only when the line has at least n - 1 separators: with n = 3, "a|b"
      // may be refused, but "a|b|c|d" must give "a", "b", "c|d".
      if (satır.count('|') >= n - 1) Bulgu("alanlara bölünmedi", satır);
      continue;
    }
    if (alanlar->size() != n || alanlar->join('|') != satır)
      Bulgu("alanlar satırı tutmuyor", satır);
    for (int i = 0; i + 1 < n; ++i)
      if (alanlar->at(i).contains('|')) Bulgu("ilk alanlarda ayraç kaldı", satır);
    for (const QString& alan : *alanlar) {
      const std::optional<int> sayı = SayıOku(alan);
      // A number is read only from 1 to 9 digits: "123456789" gives its value, while "1234567890",
      // "+5", "-1" and " 7" must all be refused.
      bool yalnızRakam = !alan.isEmpty() && alan.size() <= 9;
      for (QChar c : alan) yalnızRakam = yalnızRakam && c >= '0' && c <= '9';
      if (sayı.has_value() != yalnızRakam || (sayı && *sayı != alan.toInt()))
        Bulgu("sayı yanlış okundu", alan);
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* veri, size_t boyut) {
  const QByteArray içerik(reinterpret_cast<const char*>(veri), static_cast<qsizetype>(boyut));
  // Each line's field checks run on the raw input, apart from the file readers.
  for (const QString& satır : QString::fromUtf8(içerik).split('\n')) alanlarıDenetle(satır);
  yaz(içerik);
  try {
    // A DerlemeHatası is an allowed refusal; anything else thrown, or a crash, ends the run.
    satırlarıDenetle(KaynakDosyasıOku(geçiciDosya()));
  } catch (const DerlemeHatası&) {
  }
  try {
    SureleriOku(geçiciDosya());
  } catch (const DerlemeHatası&) {
  }
  yaz(içerik);
  try {
    çeviriyiDenetle(TanzilOku(geçiciDosya()));
  } catch (const DerlemeHatası&) {
  }
  return 0;
}
