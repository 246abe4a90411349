#include "cups_pdf_kuyrugu.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinterInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <cstring>
#include <memory>

namespace {

const QString KuyrukAdı = QStringLiteral("SelvaranPDF");

// Keeps each job's file as the scheduler hands it over; written under another name first, so
// a reader never meets half a file.
const char* const ArkaUç =
    "#!/bin/sh\n"
    "if [ $# -eq 0 ]; then echo 'direct selvaranpdf \"Unknown\" \"Selvaran PDF\"'; exit 0; fi\n"
    "out=${DEVICE_URI#selvaranpdf:}\n"
    "if [ $# -ge 6 ]; then cp \"$6\" \"$out/is-$1.yarim\"; else cat > \"$out/is-$1.yarim\"; fi\n"
    "mv \"$out/is-$1.yarim\" \"$out/is-$1.pdf\"\n";

// A plain office printer: A4 or Letter with the usual unprintable edge of about 4 mm, taking
// PDF as it comes, so the queue keeps Qt's own file and the program meets real margins.
const char* const Ppd =
    "*PPD-Adobe: \"4.3\"\n"
    "*FormatVersion: \"4.3\"\n"
    "*FileVersion: \"1.0\"\n"
    "*LanguageVersion: English\n"
    "*LanguageEncoding: ISOLatin1\n"
    "*PCFileName: \"SELVARAN.PPD\"\n"
    "*Manufacturer: \"Selvaran\"\n"
    "*Product: \"(Selvaran PDF)\"\n"
    "*ModelName: \"Selvaran PDF\"\n"
    "*ShortNickName: \"Selvaran PDF\"\n"
    "*NickName: \"Selvaran PDF\"\n"
    "*PSVersion: \"(3010.000) 0\"\n"
    "*LanguageLevel: \"3\"\n"
    "*ColorDevice: False\n"
    "*DefaultColorSpace: Gray\n"
    "*FileSystem: False\n"
    "*Throughput: \"1\"\n"
    "*LandscapeOrientation: Plus90\n"
    "*TTRasterizer: Type42\n"
    "*cupsFilter2: \"application/pdf application/pdf 0 -\"\n"
    "*OpenUI *PageSize/Media Size: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageSize\n"
    "*DefaultPageSize: A4\n"
    "*PageSize A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageSize Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*CloseUI: *PageSize\n"
    "*OpenUI *PageRegion: PickOne\n"
    "*OrderDependency: 10 AnySetup *PageRegion\n"
    "*DefaultPageRegion: A4\n"
    "*PageRegion A4/A4: \"<</PageSize[595 842]>>setpagedevice\"\n"
    "*PageRegion Letter/US Letter: \"<</PageSize[612 792]>>setpagedevice\"\n"
    "*CloseUI: *PageRegion\n"
    "*DefaultImageableArea: A4\n"
    "*ImageableArea A4/A4: \"12 12 583 830\"\n"
    "*ImageableArea Letter/US Letter: \"12 12 600 780\"\n"
    "*DefaultPaperDimension: A4\n"
    "*PaperDimension A4/A4: \"595 842\"\n"
    "*PaperDimension Letter/US Letter: \"612 792\"\n";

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

bool Yaz(const QString& yol, const QByteArray& içerik, QFileDevice::Permissions izin) {
  QFile dosya(yol);
  return dosya.open(QIODevice::WriteOnly | QIODevice::Truncate) &&
         dosya.write(içerik) == içerik.size() && dosya.setPermissions(izin);
}

bool SoketYanıtVeriyor(const QByteArray& yol) {
  sockaddr_un adres{};
  adres.sun_family = AF_UNIX;
  std::memcpy(adres.sun_path, yol.constData(), static_cast<size_t>(yol.size()));
  const int soket = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (soket < 0) return false;
  const bool bağlandı = ::connect(soket, reinterpret_cast<sockaddr*>(&adres), sizeof adres) == 0;
  close(soket);
  return bağlandı;
}

// cupsd in the foreground as this process's child; it is told to stop when this process ends,
// however it ends.
QString CupsdYolu() {
  return QStandardPaths::findExecutable(QStringLiteral("cupsd"),
                                        {"/usr/sbin", "/usr/local/sbin", "/sbin"});
}

class ÖzelZamanlayıcı {
 public:
  QString Başlat() {
    const QString cupsd = CupsdYolu();
    if (cupsd.isEmpty()) return QStringLiteral("cupsd is not installed");
    const QString cupsExec = QStringLiteral("/usr/lib/cups/daemon/cups-exec");
    if (!QFile::exists(cupsExec)) return cupsExec + " is missing";
    if (!klasör_.isValid()) return "no temporary folder: " + klasör_.errorString();
    const QString kök = klasör_.path();
    soket_ = QFile::encodeName(kök + "/cups.sock");
    if (soket_.size() >= static_cast<qsizetype>(sizeof(sockaddr_un::sun_path)))
      return "the temporary folder's path is too long for a socket: " + kök;
    for (const char* alt :
         {"bin/backend", "bin/daemon", "spool/temp", "log", "cache", "state", "ppd", "cikti", "ev"})
      QDir(kök).mkpath(alt);
    // The scheduler runs its backends through its own helper, looked up under ServerBin.
    if (!QFile::link(cupsExec, kök + "/bin/daemon/cups-exec")) return "cannot link " + cupsExec;
    const auto sahibinin = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
    // Owner-only and executable: run as the scheduler's own user, root included.
    const bool yazıldı =
        Yaz(kök + "/bin/backend/selvaranpdf", ArkaUç, sahibinin | QFileDevice::ExeOwner) &&
        Yaz(kök + "/ppd/" + KuyrukAdı + ".ppd", Ppd, sahibinin) &&
        Yaz(kök + "/cups-files.conf",
            QStringLiteral("ServerRoot %1\nServerBin %1/bin\nStateDir %1/state\n"
                           "CacheDir %1/cache\nRequestRoot %1/spool\nTempDir %1/spool/temp\n"
                           "AccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                           "PageLog %1/log/page_log\nPrintcap %1/printcap\n")
                .arg(kök)
                .toUtf8(),
            sahibinin) &&
        Yaz(kök + "/cupsd.conf",
            "Listen " + soket_ +
                "\nBrowsing Off\nWebInterface No\nLogLevel info\n"
                "<Location />\nOrder allow,deny\nAllow all\n</Location>\n",
            sahibinin) &&
        // The queue exists before the scheduler starts: no administration request, no root.
        Yaz(kök + "/printers.conf",
            QStringLiteral("<DefaultPrinter %1>\nInfo Selvaran PDF\nDeviceURI selvaranpdf:%2\n"
                           "State Idle\nAccepting Yes\nShared No\n</DefaultPrinter>\n")
                .arg(KuyrukAdı, ÇıktıKlasörü())
                .toUtf8(),
            sahibinin);
    if (!yazıldı) return "cannot write the scheduler's files under " + kök;

    const QByteArray program = QFile::encodeName(cupsd);
    const QByteArray ayar = QFile::encodeName(kök + "/cupsd.conf");
    const QByteArray dosyaAyarı = QFile::encodeName(kök + "/cups-files.conf");
    const QByteArray günlük = QFile::encodeName(kök + "/log/cupsd.out");
    const char* argv[] = {program.constData(),    "-f",   "-c", ayar.constData(), "-s",
                          dosyaAyarı.constData(), nullptr};
    const pid_t ebeveyn = getpid();
    süreç_ = fork();
    if (süreç_ < 0) return QStringLiteral("fork failed");
    if (süreç_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      if (getppid() != ebeveyn) _exit(1);
      const int çıktı = open(günlük.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (çıktı >= 0) {
        dup2(çıktı, STDOUT_FILENO);
        dup2(çıktı, STDERR_FILENO);
      }
      execv(argv[0], const_cast<char* const*>(argv));
      _exit(127);
    }
    for (QDeadlineTimer süre(30000); !süre.hasExpired(); QThread::msleep(50)) {
      if (waitpid(süreç_, nullptr, WNOHANG) == süreç_) {
        süreç_ = -1;
        return "cupsd ended at once: " + Günlük();
      }
      if (SoketYanıtVeriyor(soket_)) return {};
    }
    return "cupsd does not answer: " + Günlük();
  }

  ~ÖzelZamanlayıcı() {
    if (süreç_ <= 0) return;
    kill(süreç_, SIGTERM);
    for (QDeadlineTimer süre(10000); !süre.hasExpired(); QThread::msleep(20))
      if (waitpid(süreç_, nullptr, WNOHANG) == süreç_) return;
    kill(süreç_, SIGKILL);
    waitpid(süreç_, nullptr, 0);
  }

  QByteArray Soket() const { return soket_; }
  QString Kök() const { return klasör_.path(); }
  QString ÇıktıKlasörü() const { return klasör_.filePath(QStringLiteral("cikti")); }
  QString Günlük() const {
    QString metin;
    for (const char* ad : {"log/cupsd.out", "log/error_log"}) {
      QFile dosya(klasör_.filePath(QString::fromLatin1(ad)));
      if (dosya.open(QIODevice::ReadOnly)) metin += QString::fromUtf8(dosya.readAll().right(4000));
    }
    return metin;
  }

 private:
  // Declared first, so that it is removed after the scheduler has stopped.
  QTemporaryDir klasör_{QDir::tempPath() + QStringLiteral("/selvaran-cups-XXXXXX")};
  QByteArray soket_;
  pid_t süreç_ = -1;
};

std::unique_ptr<ÖzelZamanlayıcı>& Zamanlayıcı() {
  static std::unique_ptr<ÖzelZamanlayıcı> zamanlayıcı;
  return zamanlayıcı;
}

// Whitespace aside, the text as printed: Qt's PDF carries every letter, and a ligature such
// as "ﬁ" reads as its letters.
QString Sıkıştır(const QString& metin) {
  QString sonuç;
  for (const QChar c : metin.normalized(QString::NormalizationForm_KC))
    if (!c.isSpace()) sonuç += c;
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

bool CupsZamanlayıcısıKurulu() { return !CupsdYolu().isEmpty(); }

QString CupsPdfKuyruğunuHazırla() {
  auto& zamanlayıcı = Zamanlayıcı();
  if (!zamanlayıcı) {
    auto yeni = std::make_unique<ÖzelZamanlayıcı>();
    if (QString neden = yeni->Başlat(); !neden.isEmpty()) return neden;
    zamanlayıcı = std::move(yeni);
    // Read by the CUPS client when it first connects.  The client reads a local queue's PPD
    // and the default options from the server's folder itself: the private one, not /etc/cups.
    // A destination named in the environment would win over the scheduler's default.
    qputenv("CUPS_SERVER", zamanlayıcı->Soket());
    qputenv("CUPS_SERVERROOT", QFile::encodeName(zamanlayıcı->Kök()));
    // The client also reads ~/.cups (a default destination in lpoptions wins over the
    // scheduler's): an empty home of the scheduler's stands in for the user's.
    qputenv("HOME", QFile::encodeName(zamanlayıcı->Kök() + QStringLiteral("/ev")));
    qunsetenv("PRINTER");
    qunsetenv("LPDEST");
  }
  if (QPrinterInfo::defaultPrinterName() != KuyrukAdı)
    return "the default destination is \"" + QPrinterInfo::defaultPrinterName() +
           "\", not the private queue: " + zamanlayıcı->Günlük();
  return {};
}

QString PdfiBekle(const QDateTime& sonra, const QString& başlık, const QString& ayet,
                  QString* pdfYolu) {
  return PdfiBekle(
      sonra, [&](const QString& okunan) { return BeklenenMetinMi(okunan, başlık, ayet); }, pdfYolu);
}

QString PdfiBekle(const QDateTime& sonra, const std::function<bool(const QString&)>& uygunMu,
                  QString* pdfYolu) {
  if (!Zamanlayıcı()) return QStringLiteral("the queue was not set up");
  QStringList okunanlar;
  // A job passes through the scheduler and the backend: a generous deadline, no timing claim.
  for (QDeadlineTimer süre(120000); !süre.hasExpired(); QThread::msleep(100)) {
    okunanlar.clear();
    const QDir çıktı(Zamanlayıcı()->ÇıktıKlasörü());
    for (const QFileInfo& pdf : çıktı.entryInfoList({"*.pdf"}, QDir::Files, QDir::Time)) {
      if (pdf.lastModified() < sonra.addSecs(-1)) continue;
      const Sonuç metin = Çalıştır("pdftotext", {"-layout", "-enc", "UTF-8", pdf.filePath(), "-"});
      okunanlar << metin.çıktı;
      if (metin.kod == 0 && uygunMu(metin.çıktı)) {
        if (pdfYolu)
          *pdfYolu = pdf.filePath();
        else
          QFile::remove(pdf.filePath());
        return {};
      }
    }
  }
  return okunanlar.isEmpty() ? "no PDF was received: " + Zamanlayıcı()->Günlük()
                             : okunanlar.join("\n----\n");
}
