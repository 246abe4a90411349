#include "cups_pdf_kuyrugu.h"

#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLockFile>
#include <QPrinterInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QThread>

namespace {

const QString KuyrukAdı = QStringLiteral("SelvaranPDF");
const QString ÇıktıKlasörü = QStringLiteral("/var/spool/cups-pdf/SelvaranPDF");

struct Sonuç {
  int kod;
  QString çıktı;
};

Sonuç Çalıştır(const QString& program, const QStringList& argümanlar) {
  QProcess süreç;
  süreç.setProcessChannelMode(QProcess::MergedChannels);
  süreç.start(program, argümanlar);
  if (!süreç.waitForFinished(60000)) return {-1, süreç.errorString()};
  return {süreç.exitStatus() == QProcess::NormalExit ? süreç.exitCode() : -1,
          QString::fromLocal8Bit(süreç.readAll())};
}

bool ZamanlayıcıÇalışıyor() {
  return Çalıştır("lpstat", {"-r"}).çıktı.contains(QStringLiteral("scheduler is running"));
}

QString ZamanlayıcıyıBaşlat() {
  if (ZamanlayıcıÇalışıyor()) return {};
  if (QStandardPaths::findExecutable("cupsd").isEmpty()) return "cupsd is not installed";
  if (geteuid() != 0) return "cupsd is not running and only root may start it";
  QDir().mkpath("/run/cups");
  const Sonuç başlatma = Çalıştır("cupsd", {});  // forks into the background once ready
  if (başlatma.kod != 0) return "cupsd did not start: " + başlatma.çıktı;
  for (QDeadlineTimer süre(30000); !süre.hasExpired(); QThread::msleep(100))
    if (ZamanlayıcıÇalışıyor()) return {};
  return "cupsd started but does not answer";
}

QString KuyruğuKur() {
  // cups-pdf reads a queue's own settings from cups-pdf-<queue>.conf for URI cups-pdf:/<queue>.
  QFile ayar("/etc/cups/cups-pdf-" + KuyrukAdı + ".conf");
  if (!ayar.open(QIODevice::WriteOnly | QIODevice::Truncate))
    return "cannot write " + ayar.fileName();
  ayar.write(("Out " + ÇıktıKlasörü + "\nLabel 1\n").toUtf8());
  ayar.close();
  QDir().mkpath(ÇıktıKlasörü);
  QFile::setPermissions(ÇıktıKlasörü, QFileDevice::Permissions(0x7777));
  const QString ppd = "/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd";
  if (!QFile::exists(ppd)) return "printer-driver-cups-pdf is not installed";
  Sonuç s = Çalıştır("lpadmin", {"-p", KuyrukAdı, "-v", "cups-pdf:/" + KuyrukAdı, "-P", ppd, "-E"});
  if (s.kod != 0) return "lpadmin could not create the queue: " + s.çıktı;
  // The default renderer turns every font into unnamed Type 3 glyphs, leaving no text to read.
  s = Çalıştır("lpadmin", {"-p", KuyrukAdı, "-o", "pdftops-renderer-default=pdftocairo"});
  if (s.kod != 0) return "lpadmin could not set the renderer: " + s.çıktı;
  s = Çalıştır("lpadmin", {"-d", KuyrukAdı});
  if (s.kod != 0) return "lpadmin could not make the queue the default: " + s.çıktı;
  return {};
}

// Letters outside the PostScript standard encoding reach the PDF as glyphs without text (read
// as nothing or as a space), so the verse is compared on its printable ASCII letters alone.
QString Sıkıştır(const QString& metin) {
  QString sonuç;
  for (const QChar c : metin)
    if (c.unicode() > 0x20 && c.unicode() < 0x7F) sonuç += c;
  return sonuç;
}

// Heading line, one empty line, then the verse (none for an empty verse).
bool BeklenenMetinMi(const QString& okunan, const QString& başlık, const QString& ayet) {
  QStringList satırlar = okunan.split(u'\n');
  while (!satırlar.isEmpty() && satırlar.last().trimmed().isEmpty()) satırlar.removeLast();
  if (satırlar.isEmpty() || satırlar[0].trimmed() != başlık) return false;
  if (ayet.isEmpty()) return satırlar.size() == 1;
  return satırlar.size() >= 3 && satırlar[1].trimmed().isEmpty() &&
         !satırlar[2].trimmed().isEmpty() && Sıkıştır(satırlar.mid(2).join(u' ')) == Sıkıştır(ayet);
}

}  // namespace

QString CupsPdfKuyruğunuHazırla() {
  if (QStandardPaths::findExecutable("lpstat").isEmpty()) return "CUPS is not installed";
  // Test processes run side by side; one at a time sets the queue up.
  QLockFile kilit(QDir::tempPath() + "/selvaran-cups-pdf.lock");
  kilit.setStaleLockTime(0);
  if (!kilit.lock()) return "cannot take " + QDir::tempPath() + "/selvaran-cups-pdf.lock";
  if (QString neden = ZamanlayıcıyıBaşlat(); !neden.isEmpty()) return neden;
  // A destination named in the environment would win over the default.
  qunsetenv("PRINTER");
  qunsetenv("LPDEST");
  if (QString neden = KuyruğuKur(); !neden.isEmpty()) return neden;
  if (QPrinterInfo::defaultPrinterName() != KuyrukAdı)
    return "the default destination is " + QPrinterInfo::defaultPrinterName();
  return {};
}

QString PdfiBekle(const QDateTime& sonra, const QString& başlık, const QString& ayet) {
  QStringList okunanlar;
  // Printing goes through filters and Ghostscript: a generous deadline, no timing claim.
  for (QDeadlineTimer süre(120000); !süre.hasExpired(); QThread::msleep(200)) {
    okunanlar.clear();
    for (const QFileInfo& pdf : QDir(ÇıktıKlasörü).entryInfoList({"*.pdf"}, QDir::Files)) {
      if (pdf.lastModified() < sonra.addSecs(-1)) continue;
      const Sonuç metin = Çalıştır("pdftotext", {"-layout", "-enc", "UTF-8", pdf.filePath(), "-"});
      okunanlar << metin.çıktı;
      if (metin.kod == 0 && BeklenenMetinMi(metin.çıktı, başlık, ayet)) {
        QFile::remove(pdf.filePath());
        return {};
      }
    }
  }
  return okunanlar.isEmpty() ? QStringLiteral("no PDF was printed") : okunanlar.join("\n----\n");
}
