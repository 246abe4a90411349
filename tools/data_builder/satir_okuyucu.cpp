/*
 * Splits a source file into numbered lines and decodes each line separately. It also offers
 * helpers that split a line into '|' fields and parse its numbers. All of these fail through
 * SatırHatası with the file name and line number.
 */
#include "satir_okuyucu.h"

#include <QFile>
#include <QFileInfo>
#include <QStringDecoder>

#include "derleme_hatasi.h"

namespace {

QString SatırıÇöz(QByteArrayView bayt, const QString& dosya, int no) {
  // A stateless decoder is made per line, so an invalid byte is pinned to the line it is on.
  QStringDecoder çözücü(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
  QString metin = çözücü(bayt);
  if (çözücü.hasError()) SatırHatası(dosya, no, QStringLiteral("satır geçerli UTF-8 değil"));
  return metin;
}

}  // namespace

KaynakDosyası KaynakDosyasıOku(const QString& yol) {
  KaynakDosyası dosya{QFileInfo(yol).fileName(), {}, 0};
  QFile f(yol);
  if (!f.open(QIODevice::ReadOnly))
    throw DerlemeHatası(QStringLiteral("%1: dosya okunamadı").arg(dosya.ad));
  QByteArray içerik = f.readAll();
  if (içerik.startsWith("\xEF\xBB\xBF")) içerik.remove(0, 3);

  int no = 0;
  // A final '\n' leaves baş equal to the size and ends the loop. So "a\nb\n" gives two lines, just
  // as "a\nb" does.
  for (qsizetype baş = 0; baş < içerik.size();) {
    qsizetype son = içerik.indexOf('\n', baş);
    if (son < 0) son = içerik.size();
    QByteArrayView parça(içerik.constData() + baş, son - baş);
    baş = son + 1;
    ++no;
    if (parça.endsWith('\r')) parça.chop(1);
    // Each line is decoded before the skip test, so a comment or blank line with bad UTF-8 still
    // fails. A '#' counts only in the first column, since the test runs on untrimmed text.
    const QString metin = SatırıÇöz(parça, dosya.ad, no);
    if (metin.trimmed().isEmpty() || metin.startsWith(u'#')) continue;
    dosya.satırlar.push_back({no, metin});
  }
  dosya.satırSayısı = no;
  return dosya;
}

std::optional<QStringList> AlanlaraBöl(const QString& satır, int alanSayısı) {
  QStringList alanlar;
  qsizetype baş = 0;
  for (int i = 0; i + 1 < alanSayısı; ++i) {
    const qsizetype ayraç = satır.indexOf(u'|', baş);
    if (ayraç < 0) return std::nullopt;
    alanlar << satır.mid(baş, ayraç - baş);
    baş = ayraç + 1;
  }
  alanlar << satır.mid(baş);
  return alanlar;
}

std::optional<int> SayıOku(const QString& metin) {
  // At most 9 digits keeps the result within int, because 999999999 is below 2147483647. Leading
  // zeros pass: "007" gives 7.
  if (metin.isEmpty() || metin.size() > 9) return std::nullopt;
  int sayı = 0;
  for (QChar c : metin) {
    if (c < u'0' || c > u'9') return std::nullopt;
    sayı = sayı * 10 + (c.unicode() - u'0');
  }
  return sayı;
}

int SayıAlanı(const QString& alan, const QString& ne, const QString& dosya, int satır) {
  const std::optional<int> sayı = SayıOku(alan);
  if (!sayı) SatırHatası(dosya, satır, QStringLiteral("%1 bir sayı olmalı: «%2»").arg(ne, alan));
  return *sayı;
}
