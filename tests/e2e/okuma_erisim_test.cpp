// The reading window as a screen reader meets it: through the real accessibility bus (a private
// session bus with its own AT-SPI bus), read with pyatspi as Orca reads it.

#include <QFile>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "duzenek.h"

namespace {

constexpr auto PyAtspi = "/usr/bin/python3";

// Finds the reading window among the program's frames, then prints its name, the text of the
// control named "Sure metni" and every control's role and name, one a line.
const char* Okuyucu = R"(
import sys, time, pyatspi
def ara(d, uygun, derinlik=0):
    if d is None or derinlik > 12: return None
    if uygun(d): return d
    for i in range(d.childCount):
        b = ara(d.getChildAtIndex(i), uygun, derinlik + 1)
        if b: return b
    return None
def gez(d, derinlik=0):
    for i in range(d.childCount):
        c = d.getChildAtIndex(i)
        if c is None or derinlik > 10: continue
        if c.getState().contains(pyatspi.STATE_SHOWING):
            print("DENETIM\t%s\t%s" % (c.getRoleName(), c.name))
        gez(c, derinlik + 1)
son = time.time() + 60
while time.time() < son:
    try:
        masa = pyatspi.Registry.getDesktop(0)
        pencere = ara(masa, lambda d: d.getRoleName() == "frame" and d.name.endswith(" - Okuma"))
        metin = pencere and ara(pencere, lambda d: d.name == "Sure metni")
        if metin:
            t = metin.queryText()
            print("PENCERE\t" + pencere.name)
            print("METIN\t" + t.getText(0, t.characterCount).replace("\n", "\\n"))
            gez(pencere)
            sys.exit(0)
    except Exception as e:
        print("HATA\t%s" % e, file=sys.stderr)
    time.sleep(0.3)
sys.exit(1)
)";

bool ErişimAraçlarıVar() {
  QProcess python;
  python.start(PyAtspi, {"-c", "import pyatspi"});
  return python.waitForFinished(30000) && python.exitCode() == 0 &&
         !QStandardPaths::findExecutable("dbus-daemon").isEmpty() &&
         QFile::exists("/usr/libexec/at-spi-bus-launcher");
}

// A session bus of this test alone, with the accessibility bus launched on it; both end with it.
class ÖzelErişimVeriYolu {
 public:
  explicit ÖzelErişimVeriYolu(const QProcessEnvironment& ekran) {
    veriYolu_.start("dbus-daemon", {"--session", "--nofork", "--print-address"});
    if (!veriYolu_.waitForReadyRead(30000)) return;
    adres_ = QString::fromUtf8(veriYolu_.readLine()).trimmed();
    ortam_ = ekran;
    ortam_.insert("DBUS_SESSION_BUS_ADDRESS", adres_);
    başlatıcı_.setProcessEnvironment(ortam_);
    başlatıcı_.start("/usr/libexec/at-spi-bus-launcher", {"--launch-immediately"});
    başlatıcı_.waitForStarted(30000);
  }
  ~ÖzelErişimVeriYolu() {
    for (QProcess* süreç : {&başlatıcı_, &veriYolu_}) {
      süreç->terminate();
      if (!süreç->waitForFinished(10000)) süreç->kill();
      süreç->waitForFinished(10000);
    }
  }
  QString adres() const { return adres_; }
  const QProcessEnvironment& ortam() const { return ortam_; }

 private:
  QProcess veriYolu_;
  QProcess başlatıcı_;
  QString adres_;
  QProcessEnvironment ortam_;
};

using OkumaErişimi = UçtanUçDüzenek;

TEST_F(OkumaErişimi, EkranOkuyucuOkumaPenceresininMetniniVeDenetimleriniOkur) {
  if (!ErişimAraçlarıVar()) GTEST_SKIP() << "pyatspi, dbus-daemon or at-spi2-core is missing";
  ÖzelErişimVeriYolu veriYolu(ekran_->ortam());
  ASSERT_FALSE(veriYolu.adres().isEmpty()) << "no private session bus";
  // The program inherits this process's environment through the X server's.
  const QByteArray eskiAdres = qgetenv("DBUS_SESSION_BUS_ADDRESS");
  qputenv("DBUS_SESSION_BUS_ADDRESS", veriYolu.adres().toUtf8());
  qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
  Kurulum kurulum;
  auto program = kurulum.Başlat(*ekran_);
  qputenv("DBUS_SESSION_BUS_ADDRESS", eskiAdres);
  qunsetenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON");
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window";

  ekran_->Tuşla(QStringLiteral("ctrl+o"));
  const QString okuma = ekran_->PencereBekle(QStringLiteral("^Fatiha Suresi - Okuma$"));
  ASSERT_FALSE(okuma.isEmpty()) << "no reading window";
  Görüntü(QStringLiteral("okuma-erisim"), okuma);

  QTemporaryDir klasör;
  QFile betik(klasör.filePath("okuyucu.py"));
  ASSERT_TRUE(betik.open(QIODevice::WriteOnly));
  betik.write(Okuyucu);
  betik.close();
  QProcess okuyucu;
  okuyucu.setProcessEnvironment(veriYolu.ortam());
  okuyucu.start(PyAtspi, {betik.fileName()});
  ASSERT_TRUE(okuyucu.waitForFinished(90000));
  const QString çıktı = QString::fromUtf8(okuyucu.readAllStandardOutput());
  EXPECT_EQ(okuyucu.exitCode(), 0) << okuyucu.readAllStandardError().toStdString();

  const QStringList satırlar = çıktı.split(u'\n', Qt::SkipEmptyParts);
  EXPECT_TRUE(satırlar.contains("PENCERE\tFatiha Suresi - Okuma"));
  QString metin;
  for (const QString& satır : satırlar)
    if (satır.startsWith("METIN\t")) metin = satır.mid(6).replace("\\n", "\n");
  EXPECT_TRUE(
      metin.startsWith(QStringLiteral("Fatiha Suresi   \u2068الفاتحة\u2069\nKur'andaki Sırası: 1")))
      << metin.toStdString();
  // Every verse with its number, each with both translations below it.
  for (int ayet = 1; ayet <= 7; ++ayet)
    EXPECT_TRUE(metin.contains(QRegularExpression(QString("\\n%1\\. [^\\n]+\\n[^\\n]+").arg(ayet))))
        << ayet;
  // Every control a reader can reach is named.
  int denetim = 0;
  for (const QString& satır : satırlar) {
    const QStringList p = satır.split(u'\t');
    if (p.size() < 3 || p[0] != "DENETIM") continue;
    if (p[1] == "push button" || p[1] == "text" || p[1] == "check box" || p[1] == "menu item") {
      ++denetim;
      EXPECT_FALSE(p[2].isEmpty()) << p[1].toStdString();
    }
  }
  EXPECT_GE(denetim, 5);

  Odakla(okuma);
  ekran_->Tuşla(QStringLiteral("ctrl+w"));
  EXPECT_TRUE(ekran_->KaybolmasınıBekle(QStringLiteral("- Okuma$")));
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
}

}  // namespace
