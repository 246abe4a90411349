// The installed package on a machine several people share: root and two ordinary users use
// the window and the terminal and the package's files stay as dpkg installed them; another
// user's socket cannot stop or steer a user's program; one user's many processes take turns
// on the same copy of the workgroup; relative XDG folders are ignored; two installations
// keep a copy each.

#include <sys/stat.h>
#include <unistd.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QLocalSocket>
#include <QRegularExpression>
#include <QThread>

#include "giris_modulu.h"
#include "kurulu_kopya.h"
#include "tek_kopya.h"

namespace {
constexpr uid_t Ayşe = 64031;
constexpr uid_t Mehmet = 64032;
constexpr int BeklemeMs = 120000;

ino_t Düğüm(const QString& yol) {
  struct stat durum {};
  return ::stat(QFile::encodeName(yol).constData(), &durum) == 0 ? durum.st_ino : 0;
}

// Every line a hit: sura|verse|text.
bool BulguSatırları(const QString& çıktı) {
  static const QRegularExpression satır(QStringLiteral("^\\d+\\|\\d+\\|.+$"));
  const QStringList satırlar = çıktı.split(u'\n', Qt::SkipEmptyParts);
  return !satırlar.isEmpty() && std::all_of(satırlar.begin(), satırlar.end(), [](const QString& s) {
    return satır.match(s).hasMatch();
  });
}

QString ProgramBaşlığıAdı(uid_t kullanıcı) {
  return TekKopyaAdı(
      ProgramBaşlığıOluştur(SELVARAN_SURUM_BUYUK, SELVARAN_SURUM_KUCUK, SELVARAN_SURUM_REVIZYON),
      kullanıcı);
}

// A process of another user listening on the given socket paths (see yabanci_soket.cpp).
class YabancıSoket {
 public:
  YabancıSoket(uid_t kim, const QStringList& yollar) {
    const QString uid = QString::number(kim);
    süreç_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    süreç_.start(QStringLiteral("setpriv"),
                 QStringList{"--reuid=" + uid, "--regid=" + uid, "--clear-groups", "--",
                             QStringLiteral(SELVARAN_YABANCI_SOKET)} +
                     yollar);
    hazır_ = süreç_.waitForReadyRead(BeklemeMs) && süreç_.readLine().trimmed() == "hazir";
  }
  ~YabancıSoket() {
    süreç_.kill();
    süreç_.waitForFinished();
  }
  bool hazır() const { return hazır_; }

 private:
  QProcess süreç_;
  bool hazır_ = false;
};

class PaylaşılanMakine : public KuruluKopya {};

}  // namespace

TEST_F(PaylaşılanMakine, KökVeİkiKullanıcıdanSonraPaketinDosyalarıDeğişmez) {
  const Kullanıcı kök(0);
  const Kullanıcı ayşe(Ayşe);
  const Kullanıcı mehmet(Mehmet);
  // An export of Ayşe's from two days ago, and one from an hour ago.
  const QString önbellek = ayşe.ev() + QStringLiteral("/.cache/Pirimtel/Selvaran");
  ASSERT_TRUE(QDir().mkpath(önbellek));
  const QDateTime şimdi = QDateTime::currentDateTime();
  for (const auto& [ad, saat] : {std::pair{"selvaran-eski.fodt", 48}, {"selvaran-yeni.fodt", 1}}) {
    QFile dosya(önbellek + u'/' + QLatin1String(ad));
    ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
    ASSERT_TRUE(dosya.setFileTime(şimdi.addSecs(-3600 * saat), QFileDevice::FileModificationTime));
  }
  for (const char* yol : {"/.cache", "/.cache/Pirimtel", "/.cache/Pirimtel/Selvaran"})
    ASSERT_EQ(::chown(QFile::encodeName(ayşe.ev() + yol).constData(), Ayşe, Ayşe), 0);

  for (const Kullanıcı* k : {&kök, &ayşe, &mehmet}) {
    SCOPED_TRACE(k->uid());
    auto program = Başlat(*k);
    const QString ana = AnaPencereyiBekle();
    ASSERT_FALSE(ana.isEmpty()) << "no main window: " << BitişMetni(*program);
    const KomutSonucu arama = Ara(*k, {"Rabbi", "--sure", "1"});
    EXPECT_EQ(arama.kod, 0) << arama.hata.toStdString();
    EXPECT_TRUE(BulguSatırları(arama.çıktı)) << arama.çıktı.toStdString();
    EscapeİleKapat(ana, *program);
    EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
    EXPECT_EQ(Hesaplar(*k), YerleşikHesaplar());
    struct stat durum {};
    ASSERT_EQ(::stat(QFile::encodeName(çalışmaGrubu(*k)).constData(), &durum), 0);
    EXPECT_EQ(durum.st_uid, k->uid());
  }
  EXPECT_FALSE(QFile::exists(önbellek + "/selvaran-eski.fodt")) << "the start left an old export";
  EXPECT_TRUE(QFile::exists(önbellek + "/selvaran-yeni.fodt"));

  // The program folder holds what the package installed, byte for byte, nothing more.
  EXPECT_EQ(Özetler(), kurulumdaki_) << "the installation changed";
  const KomutSonucu doğrulama = kurulum_->Doğrula();
  EXPECT_EQ(doğrulama.kod, 0);
  EXPECT_EQ(doğrulama.çıktı + doğrulama.hata, QString());
  for (const char* ad : {"Zedoz", "Zedoz.mde", "Zedoz.kimlik"}) {
    struct stat durum {};
    ASSERT_EQ(::stat(QFile::encodeName(kurulu(QString::fromLatin1(ad))).constData(), &durum), 0);
    EXPECT_EQ(durum.st_mode & 07777, 0444u) << ad;
  }
}

// Mehmet listens first wherever Ayşe's program might look for its running copy, in a shared
// temporary folder and in a runtime folder handed to her that is not hers; each socket answers
// as the running copy would.  Her start goes on and shows the window.
TEST_F(PaylaşılanMakine, BaşkaKullanıcınınSoketiBaşlangıcıDurdurmaz) {
  const Kullanıcı ayşe(Ayşe);
  QTemporaryDir ortak;
  ASSERT_EQ(::chmod(QFile::encodeName(ortak.path()).constData(), 01777), 0);
  const QString ad = ProgramBaşlığıAdı(Ayşe);
  const QString yabancıÇalışma = ortak.filePath(QStringLiteral("calisma"));
  const YabancıSoket yabancı(
      Mehmet,
      {ortak.filePath(ad),  // where the name lay when it was computed in /tmp
       ortak.filePath(QStringLiteral("selvaran-%1/").arg(Ayşe) + ad), yabancıÇalışma + u'/' + ad});
  ASSERT_TRUE(yabancı.hazır());

  auto program = Başlat(ayşe, {{"TMPDIR", ortak.path()}, {"XDG_RUNTIME_DIR", yabancıÇalışma}});
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "the start ended: " << BitişMetni(*program);
  Görüntü(QStringLiteral("yabanci-sokete-ragmen"));
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
}

// Root (this test) reaches Ayşe's socket and asks her window forward: the connection is closed
// unanswered.  Her own second start still hands over and ends.
TEST_F(PaylaşılanMakine, BaşkaKullanıcıyaYanıtVerilmez) {
  const Kullanıcı ayşe(Ayşe);
  auto program = Başlat(ayşe);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);

  const QString soket = ayşe.ev() + QStringLiteral("/calisma/") + ProgramBaşlığıAdı(Ayşe);
  ASSERT_TRUE(QFile::exists(soket)) << "the socket is not in the user's runtime folder";
  QLocalSocket bağlantı;
  bağlantı.connectToServer(soket);
  ASSERT_TRUE(bağlantı.waitForConnected(BeklemeMs));
  bağlantı.write("goster\n");
  bağlantı.flush();
  if (bağlantı.state() == QLocalSocket::ConnectedState) bağlantı.waitForDisconnected(BeklemeMs);
  EXPECT_EQ(bağlantı.state(), QLocalSocket::UnconnectedState);
  EXPECT_EQ(bağlantı.readAll(), QByteArray()) << "another user got an answer";

  auto ikinci = Başlat(ayşe);
  ASSERT_TRUE(BitmesiniBekle(*ikinci));
  EXPECT_EQ(ikinci->exitCode(), 0) << BitişMetni(*ikinci);
  EXPECT_EQ(ekran_->Pencereler(AnaPencereDeseni()).size(), 1);
  EXPECT_EQ(program->state(), QProcess::Running);
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
}

TEST_F(PaylaşılanMakine, OtuzUçbirimAramasıAçıkPencereninYanındaYanıtlanır) {
  const Kullanıcı ayşe(Ayşe);
  auto program = Başlat(ayşe);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);
  const ino_t önce = Düğüm(çalışmaGrubu(ayşe));
  ASSERT_NE(önce, 0u);

  std::vector<std::unique_ptr<QProcess>> aramalar;
  for (int i = 0; i < 30; ++i) aramalar.push_back(AramayıBaşlat(ayşe, {"Rabbi", "--ceviri", "2"}));
  int yanıtlayan = 0;
  for (auto& arama : aramalar) {
    ASSERT_TRUE(arama->waitForFinished(BeklemeMs)) << "a search did not end";
    const QString hata = QString::fromUtf8(arama->readAllStandardError());
    EXPECT_EQ(arama->exitCode(), 0) << hata.toStdString();
    if (arama->exitCode() == 0 && BulguSatırları(QString::fromUtf8(arama->readAllStandardOutput())))
      ++yanıtlayan;
  }
  EXPECT_EQ(yanıtlayan, 30);
  EXPECT_EQ(Düğüm(çalışmaGrubu(ayşe)), önce) << "the open window's workgroup was replaced";
  EXPECT_EQ(program->state(), QProcess::Running);
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  EXPECT_EQ(Hesaplar(ayşe), YerleşikHesaplar());
}

TEST_F(PaylaşılanMakine, GöreliXdgKlasörleriYokSayılır) {
  const Kullanıcı ayşe(Ayşe);
  const OrtamDeğişikliği göreli{{"XDG_DATA_HOME", "veri"},
                                {"XDG_CONFIG_HOME", "ayar"},
                                {"XDG_CACHE_HOME", "onbellek"},
                                {"XDG_RUNTIME_DIR", "calisma"}};
  const KomutSonucu arama = Ara(ayşe, {"Rabbi", "--sure", "1"}, göreli);
  EXPECT_EQ(arama.kod, 0) << arama.hata.toStdString();
  auto program = Başlat(ayşe, göreli);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);

  // The working folder is the home: a relative value would have made these there.
  for (const char* ad : {"veri", "ayar", "onbellek"})
    EXPECT_FALSE(QFile::exists(ayşe.ev() + u'/' + QLatin1String(ad))) << ad;
  EXPECT_TRUE(QFile::exists(çalışmaGrubu(ayşe)));
  EXPECT_TRUE(QFile::exists(ayşe.ev() + "/.config/Pirimtel/Selvaran.ini"));
}

TEST_F(PaylaşılanMakine, İkiKurulumunHerBiriKendiKopyasıyla) {
  const Kullanıcı ayşe(Ayşe);
  const PaketKurulumu ikinci;
  const auto ikincidekiler = ikinci.Özetler();
  auto program = Başlat(ayşe);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);

  const KomutSonucu arama = Ara(ayşe, {"Rabbi", "--sure", "1"}, {}, &ikinci);
  EXPECT_EQ(arama.kod, 0) << arama.hata.toStdString();
  EXPECT_NE(çalışmaGrubu(ayşe), çalışmaGrubu(ayşe, &ikinci));
  // The window's copy keeps the program's account while it runs; the other one is alone.
  EXPECT_EQ(Hesaplar(ayşe, &ikinci), YerleşikHesaplar());
  EXPECT_EQ(Hesaplar(ayşe).size(), YerleşikHesaplar().size() + 1);
  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  EXPECT_EQ(Hesaplar(ayşe), YerleşikHesaplar());
  EXPECT_EQ(Özetler(), kurulumdaki_);
  EXPECT_EQ(ikinci.Özetler(), ikincidekiler);
}
