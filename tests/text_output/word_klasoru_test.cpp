// The files handed to the word processor: where they live, that they go with the program, and
// what the word processor itself reads in them.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "ana_form_duzenegi.h"
#include "menu_yardimcisi.h"
#include "soffice_yedegi.h"
#include "surec.h"
#include "word_aktarimi.h"
#include "zengin_metin_kutusu.h"

namespace {

using WordAktarımKlasörü = AnaFormDüzeneği;

const QString Word = QStringLiteral("&Word'e Yapıştır");
const QString FatihaBaşlığı = QStringLiteral("Fatiha (5/1)");

// The first words of the box, selected; returns them.
QString SözcükleriSeç(ZenginMetinKutusu& kutu, int sayı) {
  auto sözcük = QRegularExpression(QStringLiteral("\\S+")).globalMatch(kutu.Text());
  int son = 0;
  for (int i = 0; i < sayı && sözcük.hasNext(); ++i)
    son = static_cast<int>(sözcük.next().capturedEnd());
  kutu.SetSelStart(0);
  kutu.SetSelLength(son);
  return kutu.SelText();
}

TEST_F(WordAktarımKlasörü, DosyalarSürecinKendiKlasöründeSüreçBitinceGider) {
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  AnaForm& f = Başlat();
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::LeftButton);
  SözcükleriSeç(*f.AyetMetniKutusu[0], 2);
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::RightButton, Word);
  const QStringList argümanlar = soffice.ArgümanlarıBekle();
  ASSERT_EQ(argümanlar.size(), 3);
  const QString klasör = WordKlasörü();
  ASSERT_FALSE(klasör.isEmpty());
  EXPECT_EQ(QFileInfo(argümanlar[2]).absolutePath(), QFileInfo(klasör).absoluteFilePath());
  EXPECT_TRUE(QFileInfo::exists(argümanlar[2])) << "kept for the word processor to read";
  EXPECT_EQ(QFileInfo(klasör).permissions() & 0x0077, 0) << "no one else reads the exports";
  EXPECT_EQ(QFileInfo(argümanlar[2]).permissions() & 0x0077, 0);
  EXPECT_EQ(QFileInfo(klasör).absolutePath(), QFileInfo(QDir::tempPath()).absoluteFilePath());

  SüreciBitir(0);  // the recorder stands in for the end itself
  EXPECT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_FALSE(QFileInfo::exists(klasör));
  EXPECT_TRUE(WordKlasörü().isEmpty());
}

// The real end of the process, which runs no destructor, in a child of this one: it leaves
// nothing in its temporary folder.
TEST(WordKlasörüSüreçSonu, AnındaBitenSüreçHiçbirDosyaBırakmaz) {
  QTemporaryDir geçici;
  ASSERT_TRUE(geçici.isValid());
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  const bool tmpdirVardı = qEnvironmentVariableIsSet("TMPDIR");
  const QByteArray eskiTmpdir = qgetenv("TMPDIR");
  qputenv("TMPDIR", QFile::encodeName(geçici.path()));
  EXPECT_EXIT(
      {
        WordeYapıştır(FatihaBaşlığı, QStringLiteral("Hamd"));
        const bool yazıldı = !QDir(WordKlasörü()).isEmpty();
        SüreciBitir(yazıldı ? 3 : 4);
      },
      ::testing::ExitedWithCode(3), "");
  // Put back as it was: an empty TMPDIR left behind stops LibreOffice writing its files.
  if (tmpdirVardı)
    qputenv("TMPDIR", eskiTmpdir);
  else
    qunsetenv("TMPDIR");
  EXPECT_EQ(QDir(geçici.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden),
            QStringList());
}

// LibreOffice itself, without a window, turns the file it was handed into plain text.
TEST_F(WordAktarımKlasörü, LibreOfficeDosyayıBaşlıkBoşSatırVeSeçimOlarakOkur) {
  const QString gerçek = QStandardPaths::findExecutable(QStringLiteral("soffice"));
  if (gerçek.isEmpty()) GTEST_SKIP() << "LibreOffice is not installed";
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  AnaForm& f = Başlat();
  f.AyetListesi->setCurrentRow(1);
  Tıkla(f.AyetMetniKutusu[1], f.SağMenü, Qt::LeftButton);
  const QString seçim = SözcükleriSeç(*f.AyetMetniKutusu[1], 4);
  Tıkla(f.AyetMetniKutusu[1], f.SağMenü, Qt::RightButton, Word);
  ASSERT_EQ(soffice.ArgümanlarıBekle().size(), 3);

  QTemporaryDir iş;
  ASSERT_TRUE(iş.isValid());
  QFile dosya(iş.filePath("aktarilan.fodt"));
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.write(soffice.AldığıDosya());
  dosya.close();
  QProcess süreç;
  süreç.setProcessChannelMode(QProcess::MergedChannels);
  // A profile of its own: nothing of the user's LibreOffice is read or changed.
  süreç.start(gerçek,
              {"-env:UserInstallation=file://" + iş.filePath("profil"), "--headless",
               "--convert-to", "txt:Text (encoded):UTF8", "--outdir", iş.path(), dosya.fileName()});
  ASSERT_TRUE(süreç.waitForFinished(180000)) << süreç.errorString().toStdString();
  const QString çıktı = QString::fromLocal8Bit(süreç.readAll());
  QFile metin(iş.filePath("aktarilan.txt"));
  ASSERT_TRUE(metin.open(QIODevice::ReadOnly)) << çıktı.toStdString();
  QString okunan = QString::fromUtf8(metin.readAll());
  okunan.remove(QChar(0xFEFF)).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  while (okunan.endsWith(u'\n')) okunan.chop(1);
  EXPECT_EQ(okunan.toStdString(), (FatihaBaşlığı + "\n\n" + seçim).toStdString());
}

}  // namespace
