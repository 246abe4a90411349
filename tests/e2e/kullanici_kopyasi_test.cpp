// The program works on the user's own copy of the workgroup when the one beside it is read-only
// (as an installed package's is).  A full disk under that copy, and files of the wrong kind
// beside it, must neither lose the copy nor hang or end the program without saying what to do.

#include <sys/stat.h>
#include <unistd.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include "dolu_disk.h"
#include "dosya_yerleri.h"
#include "duzenek.h"
#include "kimlik.h"
#include "motor.h"

namespace {
QByteArray Özet(const QString& yol) {
  QFile dosya(yol);
  if (!dosya.open(QIODevice::ReadOnly)) return {};
  return QCryptographicHash::hash(dosya.readAll(), QCryptographicHash::Sha256).toHex();
}

class KullanıcıKopyası : public UçtanUçDüzenek {
 protected:
  void SetUp() override {
    UçtanUçDüzenek::SetUp();
    if (IsSkipped()) return;
    kurulum_ = std::make_unique<Kurulum>();
    // The package's mode: no one writes it, root included.
    ASSERT_TRUE(QFile::setPermissions(kurulum_->yol(QStringLiteral("Zedoz")),
                                      QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther));
    ortam_ = {{"XDG_DATA_HOME", kurulum_->yol(QStringLiteral("veri"))}};
    klasör_ = kurulum_->yol(QStringLiteral("veri/Pirimtel/Selvaran/")) +
              KurulumKlasörüAdı(kurulum_->yol(QString()));
    // One session makes the copy and ends normally.
    auto program = kurulum_->Başlat(*ekran_, ortam_);
    const QString ana = AnaPencereyiBekle();
    ASSERT_FALSE(ana.isEmpty()) << BitişMetni(*program);
    EscapeİleKapat(ana, *program);
    ASSERT_EQ(program->exitCode(), 0);
    ASSERT_TRUE(QFile::exists(klasör_ + QStringLiteral("/Zedoz"))) << "no copy was made";
  }

  // Waits for the first box or the main window; the box is answered, the window closed.
  // Returns the box's id when one came (the program then ended), else empty.
  QString BitirVeyaKapat(QProcess& program) {
    for (int i = 0; i < 600 && program.state() == QProcess::Running; ++i) {
      const QStringList kutular = ekran_->Pencereler(MesajKutusuDeseni());
      if (!kutular.isEmpty()) {
        Görüntü(QStringLiteral("mesaj"), kutular.first());
        Odakla(kutular.first());
        ekran_->Tuşla(QStringLiteral("Return"));
        EXPECT_TRUE(BitmesiniBekle(program)) << "the program did not end after OK";
        return kutular.first();
      }
      const QStringList ana = ekran_->Pencereler(AnaPencereDeseni());
      if (!ana.isEmpty()) {
        Odakla(ana.first());
        EscapeİleKapat(ana.first(), program);
        return {};
      }
      program.waitForFinished(100);
    }
    ADD_FAILURE() << "neither a window nor a message: the program " << BitişMetni(program);
    return {};
  }

  std::unique_ptr<Kurulum> kurulum_;
  QMap<QString, QString> ortam_;
  QString klasör_;
};

struct DoluDurum {
  const char* ad;
  void (*hazırla)(const QString& klasör);
  bool başlar;
};

void PrintTo(const DoluDurum& d, std::ostream* çıktı) { *çıktı << d.ad; }

const DoluDurum DoluDurumlar[] = {
    // A sound copy needs no write: the program starts (without its own account this time).
    {"SaglamKopya", [](const QString&) {}, true},
    // The copy must be made again (its record is gone): it cannot be, and the old one stays.
    {"YenilenecekKopya",
     [](const QString& k) { ASSERT_TRUE(QFile::remove(k + QStringLiteral("/Zedoz.kaynak"))); },
     false},
};

class DoluVeriDiski : public KullanıcıKopyası, public ::testing::WithParamInterface<DoluDurum> {};
}  // namespace

TEST_P(DoluVeriDiski, KopyaDeğişmezDiskAdlandırılır) {
  if (!DoluDiskYapılabilir()) GTEST_SKIP() << "a private mount namespace needs root and unshare";
  GetParam().hazırla(klasör_);
  const QString dışarı = kurulum_->yol(QStringLiteral("disari"));
  auto program = DoluDiskteBaşlat(*kurulum_, *ekran_, klasör_, 0, dışarı, ortam_);
  const QString kutu = BitirVeyaKapat(*program);
  const QString günlük = QString::fromUtf8(program->readAllStandardError());
  EXPECT_EQ(kutu.isEmpty(), GetParam().başlar) << günlük.toStdString();
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode() == 0, GetParam().başlar) << BitişMetni(*program);
  if (!GetParam().başlar) {
    EXPECT_TRUE(günlük.contains(QStringLiteral("Hata 3026: Diskte yer kalmadığı için")))
        << günlük.toStdString();
    EXPECT_TRUE(günlük.contains(klasör_ + QStringLiteral(" klasörü"))) << "the folder unnamed";
    EXPECT_TRUE(günlük.contains(QStringLiteral("diskte (") + klasör_ + u')')) << "the disk unnamed";
  }
  EXPECT_FALSE(günlük.contains(QStringLiteral("Hata 3028"))) << "a full disk taken for damage";

  const QString kopya = QStringLiteral("Zedoz");
  EXPECT_EQ(Özet(dışarı + "/sonra/Zedoz"), Özet(dışarı + "/once/Zedoz")) << "the copy changed";
  EXPECT_EQ(Düğümler(dışarı + "/sonra.dugum").value(kopya),
            Düğümler(dışarı + "/once.dugum").value(kopya))
      << "the copy was replaced";
  EXPECT_NE(Düğümler(dışarı + "/sonra.dugum").value(kopya), 0u);
}

// The terminal search on the same full disk: it answers from a sound copy, and says in Turkish
// what to free when the copy would have to be made again.
TEST_P(DoluVeriDiski, UçbirimAramasıAynıKuralla) {
  if (!DoluDiskYapılabilir()) GTEST_SKIP() << "a private mount namespace needs root and unshare";
  GetParam().hazırla(klasör_);
  const QString dışarı = kurulum_->yol(QStringLiteral("disari"));
  auto arama = DoluDiskteBaşlat(*kurulum_, *ekran_, klasör_, 0, dışarı, ortam_,
                                {"--ara", "Rabbi", "--sure", "1"});
  ASSERT_TRUE(BitmesiniBekle(*arama));
  const QString çıktı = QString::fromUtf8(arama->readAllStandardOutput());
  const QString hata = QString::fromUtf8(arama->readAllStandardError());
  if (GetParam().başlar) {
    EXPECT_EQ(arama->exitCode(), 0) << hata.toStdString();
    EXPECT_TRUE(çıktı.startsWith(QStringLiteral("1|"))) << çıktı.toStdString();
  } else {
    EXPECT_EQ(arama->exitCode(), 2) << hata.toStdString();
    EXPECT_TRUE(hata.contains(QStringLiteral("Diskte yer kalmadığı için"))) << hata.toStdString();
    EXPECT_FALSE(hata.contains(QStringLiteral("disk I/O error"))) << "the engine's English";
  }
  EXPECT_EQ(Özet(dışarı + "/sonra/Zedoz"), Özet(dışarı + "/once/Zedoz")) << "the copy changed";
}

INSTANTIATE_TEST_SUITE_P(, DoluVeriDiski, ::testing::ValuesIn(DoluDurumlar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

namespace {
enum class Tür { Fifo, Klasör, Bağ };

struct YanlışTür {
  const char* ad;
  const char* dosya;  // in the copy's folder
  Tür tür;
  bool başlar;
  const char* günlükte;  // what the message says, when the program cannot go on
};

void PrintTo(const YanlışTür& y, std::ostream* çıktı) { *çıktı << y.ad; }

const YanlışTür YanlışTürler[] = {
    {"KaynakKaydiFifo", "Zedoz.kaynak", Tür::Fifo, true, nullptr},
    {"KaynakKaydiKlasor", "Zedoz.kaynak", Tür::Klasör, false, "bir klasör var"},
    {"KopyaFifo", "Zedoz", Tür::Fifo, true, nullptr},
    {"KopyaKlasor", "Zedoz", Tür::Klasör, false, "bir klasör var"},
    {"HesapKilidiKlasor", "hesaplar.kilit", Tür::Klasör, false, "bir klasör var"},
    {"HesapKilidiBag", "hesaplar.kilit", Tür::Bağ, false, "bir sembolik bağlantı var"},
    {"HesapKilidiFifo", "hesaplar.kilit", Tür::Fifo, false, "bir adlandırılmış boru (FIFO) var"},
    {"VeriKilidiFifo", "Zedoz.mde.kilit", Tür::Fifo, false, "bir adlandırılmış boru (FIFO) var"},
};

class YanlışTürdeDosya : public KullanıcıKopyası,
                         public ::testing::WithParamInterface<YanlışTür> {};
}  // namespace

TEST_P(YanlışTürdeDosya, BeklemezAdınıSöyler) {
  const QString yol = klasör_ + u'/' + QString::fromUtf8(GetParam().dosya);
  QFile::remove(yol);
  switch (GetParam().tür) {
    case Tür::Fifo:
      ASSERT_EQ(::mkfifo(QFile::encodeName(yol).constData(), 0600), 0);
      break;
    case Tür::Klasör:
      ASSERT_TRUE(QDir().mkpath(yol + QStringLiteral("/icinde")));
      break;
    case Tür::Bağ:
      ASSERT_TRUE(QFile::link(kurulum_->yol(QStringLiteral("Zedoz")), yol));
      break;
  }
  auto program = kurulum_->Başlat(*ekran_, ortam_, {}, QProcess::ForwardedOutputChannel);
  const QString kutu = BitirVeyaKapat(*program);
  const QString günlük = QString::fromUtf8(program->readAllStandardError());
  EXPECT_EQ(kutu.isEmpty(), GetParam().başlar) << günlük.toStdString();
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode() == 0, GetParam().başlar) << BitişMetni(*program);
  if (GetParam().günlükte) {
    EXPECT_TRUE(günlük.contains(u'\'' + yol + u'\''))
        << "the file unnamed: " << günlük.toStdString();
    EXPECT_TRUE(günlük.contains(QString::fromUtf8(GetParam().günlükte))) << günlük.toStdString();
  }
  // Nothing of the installation changed, whatever lay beside the copy.
  EXPECT_EQ(kurulum_->Özet(QStringLiteral("Zedoz.mde")), ÖzgünVeriÖzeti());
}

INSTANTIATE_TEST_SUITE_P(, YanlışTürdeDosya, ::testing::ValuesIn(YanlışTürler),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

namespace {
class BozukKullanıcıKopyası : public KullanıcıKopyası, public ::testing::WithParamInterface<int> {};
}  // namespace

// One flipped byte of the copy's header (18: the engine would only read it; 20: its pages'
// reserved space) once blocked every start.  The copy is remade and the next start works.
TEST_P(BozukKullanıcıKopyası, SonrakiBaşlangıçÇalışır) {
  const QString kopya = klasör_ + QStringLiteral("/Zedoz");
  {
    QFile dosya(kopya);
    ASSERT_TRUE(dosya.open(QIODevice::ReadWrite));
    ASSERT_TRUE(dosya.seek(GetParam()));
    char bayt = 0;
    ASSERT_TRUE(dosya.getChar(&bayt));
    ASSERT_TRUE(dosya.seek(GetParam()));
    ASSERT_TRUE(dosya.putChar(static_cast<char>(~bayt)));
  }
  auto program = kurulum_->Başlat(*ekran_, ortam_, {}, QProcess::ForwardedOutputChannel);
  const QString kutu = BitirVeyaKapat(*program);
  const QString günlük = QString::fromUtf8(program->readAllStandardError());
  EXPECT_TRUE(kutu.isEmpty()) << "a message: " << günlük.toStdString();
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  const Kimlik kimlik = KimlikOku(kurulum_->yol(QString::fromUtf8(KimlikDosyasıAdı)));
  Motor().SetSystemDB(kopya);
  auto alan = Motor().CreateWorkspace("", kimlik.yöneticiAdı, kimlik.yöneticiParolası);
  EXPECT_EQ(alan->Users().Adlar(), YerleşikHesaplar()) << "the copy is not the installed one";
  alan->Close();
}

INSTANTIATE_TEST_SUITE_P(, BozukKullanıcıKopyası, ::testing::Values(18, 20),
                         [](const auto& bilgi) { return "Bayt" + std::to_string(bilgi.param); });
