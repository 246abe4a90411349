/*
 * Sends the heading and selected text to soffice. They are written as a flat ODT file in an
 * owner-only cache folder, and soffice is started detached to open it as a new document. Any
 * failure shows a centred critical box built by WordHataMetni. The files outlive the export, and
 * EskiAktarımlarıSil removes those more than a day old.
 */
#include "word_aktarimi.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryFile>
#include <cstring>

#include "duz_odt.h"
#include "mesaj_kutusu.h"
#include "sure_basligi.h"
#include "xdg_klasorleri.h"

namespace {

// One day in seconds: 24 × 60 × 60 = 86400.
constexpr qint64 SaklamaSaniyesi = 24 * 60 * 60;

struct Hata {
  int kod;
  QString açıklama;
};

void HatayıBildir(const Hata& hata) {
  MesajKutusunuOrtala();
  MesajKutusuGöster(MesajSimgesi::Kritik, WordHataMetni(hata.kod, hata.açıklama));
}

}  // namespace

QString WordHataMetni(int kod, const QString& açıklama) {
  return QStringLiteral("Aşağıdaki hata nedeniyle Word başlatılamadı!\r\n\r\nHata Kodu: ") +
         QString::number(kod) + QStringLiteral("\r\n\r\nHata Mesajı: ") + açıklama;
}

int SistemHataKodu(const QString& hataMetni) {
  const QString açıklama = hataMetni.section(QStringLiteral(": "), -1);
  // The text after the last ": " is compared with the local 8-bit strerror text for codes 1 to
  // 255. The first match gives the code, and no match gives 0.
  for (int kod = 1; kod < 256; ++kod) {
    if (açıklama == QString::fromLocal8Bit(std::strerror(kod))) return kod;
  }
  return 0;
}

void WordeYapıştır(const QString& başlık, const QString& seçiliMetin) {
  const QString soffice = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (soffice.isEmpty()) {
    MesajKutusunuOrtala();
    MesajKutusuGöster(MesajSimgesi::Bilgi, WordYokMesajı);
    return;
  }
  // Created with owner-only rights under a fresh name; kept, since soffice reads it later, until
  // a later start finds it old.
  const QString klasör = WordKlasörü();
  // When the folder cannot be made, the template points under /nonexistent, so open fails and the
  // error is reported rather than the file being written elsewhere.
  QTemporaryFile dosya((klasör.isEmpty() ? QStringLiteral("/nonexistent") : klasör) +
                       QStringLiteral("/selvaran-XXXXXX.fodt"));
  dosya.setAutoRemove(false);
  if (!dosya.open() || dosya.write(DüzOdtBelgesi(BaşlıklıMetin(başlık, seçiliMetin))) < 0 ||
      !dosya.flush()) {
    // The error is read before remove() so that the report describes the open or write failure.
    const Hata hata{static_cast<int>(dosya.error()), dosya.errorString()};
    dosya.remove();
    HatayıBildir(hata);
    return;
  }
  dosya.close();
  QProcess süreç;
  süreç.setProgram(soffice);
  süreç.setArguments({QStringLiteral("--writer"), QStringLiteral("-n"), dosya.fileName()});
  // startDetached does not wait for soffice. When it fails, the file is removed, since nothing
  // will read it.
  if (!süreç.startDetached()) {
    dosya.remove();
    HatayıBildir({SistemHataKodu(süreç.errorString()), süreç.errorString()});
  }
}

QString WordKlasörü() {
  const QString klasör = XdgÖnbellekKlasörü() + QStringLiteral("/Pirimtel/" SELVARAN_URUN_ADI);
  if (!QDir().mkpath(klasör)) return {};
  // Owner-only, whoever made it: the exports are the user's verses.
  if (!QFile::setPermissions(klasör, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner))
    return {};
  return klasör;
}

int EskiAktarımlarıSil(const QDateTime& şimdi) {
  const QString klasör = XdgÖnbellekKlasörü() + QStringLiteral("/Pirimtel/" SELVARAN_URUN_ADI);
  int silinen = 0;
  const QFileInfoList dosyalar =
      QDir(klasör).entryInfoList({QStringLiteral("selvaran-*.fodt")}, QDir::Files | QDir::Hidden);
  for (const QFileInfo& dosya : dosyalar) {
    // Age is measured from the last modification, and only removals that succeed are counted.
    if (dosya.lastModified().secsTo(şimdi) > SaklamaSaniyesi && QFile::remove(dosya.filePath()))
      ++silinen;
  }
  return silinen;
}
