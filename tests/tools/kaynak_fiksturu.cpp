/*
 * Builds the fixture's data in memory and writes it as source files into a temporary folder. The
 * constructor makes 114 suras with SureOluştur, renders them into the sura list, the two
 * translations and the Arabic text with TanzilSatırları, and adds the installation file from
 * kimlik. Tests may then edit satırlar before calling Yaz, which writes every file still listed
 * there. yollar and hedef hand the builder its source folder, installation file and target folder,
 * all inside that temporary folder.
 */
#include "kaynak_fiksturu.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace {

// Sura no gets revelation order 115 - no, so 1..114 map onto 114..1 with no repeats, and 1 + no %
// 3 verses: sura 1 has 2, sura 2 has 3, sura 3 has 1. The texts carry Turkish letters, both forms
// of I, quotes and a '|', so a build that alters any of them fails the read-back.
FikstürSuresi SureOluştur(int no) {
  FikstürSuresi sure{no, 115 - no, QStringLiteral("Sûre-i Çığ %1").arg(no), {}, {}, {}};
  for (int ayet = 1; ayet <= 1 + no % 3; ++ayet) {
    sure.metinler1.push_back(QStringLiteral("Birinci çeviri, %1:%2 — ğüşıöç İI").arg(no).arg(ayet));
    // A '|' inside a verse belongs to its text.
    sure.metinler2.push_back(QStringLiteral("İkinci çeviri %1|%2 'tırnak' ve ’").arg(no).arg(ayet));
    sure.arapça.push_back(QStringLiteral("ٱلۡحَمۡدُ لِلَّهِ %1 رَبِّ %2").arg(no).arg(ayet));
  }
  return sure;
}

// metin: 1 or 2 for a translation, 3 for the Arabic text.
std::vector<QByteArray> TanzilSatırları(const std::vector<FikstürSuresi>& sureler, int metin) {
  // Each line is "sura|verse|text" with verses from 1; sura 3's only line, for example, starts
  // "3|1|".
  std::vector<QByteArray> satırlar;
  for (const FikstürSuresi& s : sureler) {
    // Any value other than 1 or 2 selects the Arabic text.
    const std::vector<QString>& metinler = metin == 1   ? s.metinler1
                                           : metin == 2 ? s.metinler2
                                                        : s.arapça;
    for (std::size_t i = 0; i < metinler.size(); ++i)
      satırlar.push_back(
          QStringLiteral("%1|%2|%3").arg(s.kurandakiSırası).arg(i + 1).arg(metinler[i]).toUtf8());
  }
  return satırlar;
}

}  // namespace

KaynakFikstürü::KaynakFikstürü()
    : kimlik{QStringLiteral("admin"),   QStringLiteral("Yönetici Şifresi!"),
             QStringLiteral("Okuyucu"), QStringLiteral("Gizli Söz"),
             QStringLiteral("123456"),  QStringLiteral("Veri Kapısı ğ")} {
  // A folder that could not be made stops construction here instead of surfacing later as a write
  // failure.
  if (!dizin_.isValid()) throw std::runtime_error("no temporary folder");
  for (int no = 1; no <= 114; ++no) sureler.push_back(SureOluştur(no));
  // The fourth field is the verse count, taken from metinler1; the builder checks each translation
  // and the Arabic text against it.
  std::vector<QByteArray>& sure = satırlar[QString::fromLatin1(SureDosyası)];
  for (const FikstürSuresi& s : sureler)
    sure.push_back(QStringLiteral("%1|%2|%3|%4")
                       .arg(s.kurandakiSırası)
                       .arg(s.inişSırası)
                       .arg(s.ad)
                       .arg(s.metinler1.size())
                       .toUtf8());
  satırlar[QString::fromLatin1(ÇeviriDosyaları[0])] = TanzilSatırları(sureler, 1);
  satırlar[QString::fromLatin1(ÇeviriDosyaları[1])] = TanzilSatırları(sureler, 2);
  satırlar[QString::fromLatin1(ArapçaDosyası)] = TanzilSatırları(sureler, 3);
  satırlar[QStringLiteral("kurulum.ini")] = {
      "[Kimlik]",
      "YoneticiAdi=" + kimlik.yöneticiAdı.toUtf8(),
      "YoneticiParolasi=" + kimlik.yöneticiParolası.toUtf8(),
      "ProgramHesabi=" + kimlik.programHesabı.toUtf8(),
      "ProgramParolasi=" + kimlik.programParolası.toUtf8(),
      "ProgramPID=" + kimlik.programPID.toUtf8(),
      "VeritabaniParolasi=" + kimlik.veritabanıParolası.toUtf8()};
}

// Truncate makes a second Yaz replace the old content; each line gets '\n' only, so CRLF comes
// only from a '\r' already in the line. A file removed from satırlar is left on disk.
void KaynakFikstürü::Yaz() const {
  for (const auto& [ad, dosyaSatırları] : satırlar) {
    QFile dosya(dizin_.filePath(ad));
    if (!dosya.open(QIODevice::WriteOnly | QIODevice::Truncate))
      throw std::runtime_error("cannot write a fixture file");
    for (const QByteArray& satır : dosyaSatırları) dosya.write(satır + '\n');
  }
}

DerlemeYolları KaynakFikstürü::yollar() const {
  // kaynak is the temporary folder itself, so kurulum.ini and the target folder both lie inside
  // the source folder.
  return {dizin_.path(), dizin_.filePath(QStringLiteral("kurulum.ini")), hedef()};
}

QString KaynakFikstürü::hedef() const { return dizin_.filePath(QStringLiteral("hedef")); }

QStringList KlasörİçeriğiniListele(const QString& klasör) {
  // Sorted by name, hidden entries included, "." and ".." left out; tests compare the result with
  // lists given in that order.
  return QDir(klasör).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot, QDir::Name);
}
