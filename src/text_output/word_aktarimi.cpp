/*
 * Hands selected text to soffice. The heading and text are written as a document file into a
 * temporary folder that lasts until the process ends, and soffice is then started detached on that
 * file. A missing soffice, a failed write and a failed start each end in a centred message box;
 * the last two show a numeric code and a description built by WordHataMetni.
 */
#include "word_aktarimi.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <cstring>
#include <memory>

#include "duz_odt.h"
#include "mesaj_kutusu.h"
#include "sure_basligi.h"
#include "surec.h"

namespace {

// One function-local static, so AktarımKlasörü and WordKlasörü reach the same folder; it stays
// null until the first export.
std::unique_ptr<QTemporaryDir>& Klasör() {
  static std::unique_ptr<QTemporaryDir> klasör;
  return klasör;
}

// Made again if something removed it while the program ran.
QString AktarımKlasörü() {
  auto& klasör = Klasör();
  if (!klasör || !QFileInfo(klasör->path()).isDir()) {
    // Registers the reset with SüreçBitmedenÖnce on the first creation only; resetting deletes the
    // QTemporaryDir, which removes the folder and its files.
    static const bool kaydedildi = (SüreçBitmedenÖnce([] { Klasör().reset(); }), true);
    Q_UNUSED(kaydedildi);
    klasör = std::make_unique<QTemporaryDir>(QDir::tempPath() + QStringLiteral("/selvaran-XXXXXX"));
  }
  // If the folder could not be made, files go straight into the system temp folder.
  return klasör->isValid() ? klasör->path() : QDir::tempPath();
}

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
  // Maps the text after the last ": " back to an errno value by comparing it with strerror for
  // each code from 1 to 255; 0 when none matches.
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
  // Created with owner-only rights under a fresh name; kept, since soffice reads it later.
  QTemporaryFile dosya(AktarımKlasörü() + QStringLiteral("/selvaran-XXXXXX.fodt"));
  dosya.setAutoRemove(false);
  // A negative write count or a failed flush is handled like a failed open, and the partly written
  // file is removed.
  if (!dosya.open() || dosya.write(DüzOdtBelgesi(BaşlıklıMetin(başlık, seçiliMetin))) < 0 ||
      !dosya.flush()) {
    const Hata hata{static_cast<int>(dosya.error()), dosya.errorString()};
    dosya.remove();
    HatayıBildir(hata);
    return;
  }
  // Closed before the process starts, so all that was written is on disk when soffice reads it.
  dosya.close();
  QProcess süreç;
  süreç.setProgram(soffice);
  süreç.setArguments({QStringLiteral("--writer"), QStringLiteral("-n"), dosya.fileName()});
  // On failure the file is removed, since no process will read it.
  if (!süreç.startDetached()) {
    dosya.remove();
    HatayıBildir({SistemHataKodu(süreç.errorString()), süreç.errorString()});
  }
}

// Empty until an export has made the folder; this call never creates one.
QString WordKlasörü() { return Klasör() ? Klasör()->path() : QString(); }
