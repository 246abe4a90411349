// The files handed to the word processor: where they live, that they outlast the program until
// a later start finds them old, and what the word processor itself reads in them.

#include <QDateTime>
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

TEST_F(WordAktarımKlasörü, DosyalarKullanıcınınÖnbelleğindeSüreçBitinceKalır) {
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  AnaForm& f = Başlat();
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::LeftButton);
  SözcükleriSeç(*f.AyetMetniKutusu[0], 2);
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::RightButton, Word);
  const QStringList argümanlar = soffice.ArgümanlarıBekle();
  ASSERT_EQ(argümanlar.size(), 3);
  const QString klasör = WordKlasörü();
  EXPECT_EQ(klasör, soffice.ÖnbellekKlasörü() + "/Pirimtel/Selvaran");
  EXPECT_EQ(QFileInfo(argümanlar[2]).absolutePath(), klasör);
  EXPECT_TRUE(QFileInfo::exists(argümanlar[2])) << "kept for the word processor to read";
  EXPECT_EQ(QFileInfo(klasör).permissions() & 0x0077, 0) << "no one else reads the exports";
  EXPECT_EQ(QFileInfo(argümanlar[2]).permissions() & 0x0077, 0);

  // The word processor may read the file after the program ended.
  SüreciBitir(0);  // the recorder stands in for the end itself
  EXPECT_EQ(bitişler_, std::vector<int>{0});
  EXPECT_TRUE(QFileInfo::exists(argümanlar[2]));
}

// The real end of the process, which runs no destructor, in a child of this one: nothing is
// left in its temporary folder, and the export waits in the cache folder.
TEST(WordKlasörüSüreçSonu, AnındaBitenSüreçGeçiciKlasördeHiçbirŞeyBırakmaz) {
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
  EXPECT_EQ(QDir(soffice.ÖnbellekKlasörü() + "/Pirimtel/Selvaran")
                .entryList({"selvaran-*.fodt"}, QDir::Files)
                .size(),
            1);
}

// A start removes the exports older than a day and nothing else.
TEST(WordKlasörüTemizliği, BirGündenEskiAktarımlarSilinir) {
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  const QString klasör = WordKlasörü();
  ASSERT_FALSE(klasör.isEmpty());
  const QDateTime şimdi = QDateTime::currentDateTime();
  const struct {
    const char* ad;
    qint64 yaşSaniye;
    bool kalır;
  } dosyalar[] = {
      {"selvaran-yeni.fodt", 60, true},         {"selvaran-dun.fodt", 23 * 3600, true},
      {"selvaran-eski.fodt", 25 * 3600, false}, {"selvaran-cok-eski.fodt", 30 * 24 * 3600, false},
      {"notlar.fodt", 30 * 24 * 3600, true},    {"selvaran-baska.txt", 30 * 24 * 3600, true},
  };
  for (const auto& d : dosyalar) {
    QFile dosya(klasör + u'/' + QString::fromLatin1(d.ad));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    dosya.write("x");
    dosya.flush();  // a later write would stamp the file with the time of writing
    ASSERT_TRUE(dosya.setFileTime(şimdi.addSecs(-d.yaşSaniye), QFileDevice::FileModificationTime));
  }
  EXPECT_EQ(EskiAktarımlarıSil(şimdi), 2);
  for (const auto& d : dosyalar)
    EXPECT_EQ(QFile::exists(klasör + u'/' + QString::fromLatin1(d.ad)), d.kalır) << d.ad;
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
