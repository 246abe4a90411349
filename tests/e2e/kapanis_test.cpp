// However the session ends the program (its exit, the desktop's SIGTERM at logout, SIGHUP from
// a closed terminal), the exit steps run: the settings are stored, the program's account goes,
// the socket is removed and the exit code is 0.

#include <csignal>

#include <QFile>
#include <QSettings>

#include "duzenek.h"

namespace {
struct Kapanış {
  const char* ad;
  int sinyal;  // 0: Escape and Yes, as a user closes it
};

void PrintTo(const Kapanış& k, std::ostream* çıktı) { *çıktı << k.ad; }

const Kapanış Kapanışlar[] = {{"Cikis", 0}, {"SIGTERM", SIGTERM}, {"SIGHUP", SIGHUP}};

class OturumSonu : public UçtanUçDüzenek, public ::testing::WithParamInterface<Kapanış> {};
}  // namespace

TEST_P(OturumSonu, KapanışAdımlarıÇalışırSoketKalmaz) {
  Kurulum kurulum;
  auto program = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window: " << BitişMetni(*program);
  EXPECT_TRUE(QFile::exists(kurulum.soketYolu())) << "the program does not listen where expected";
  ekran_->Tuşla(QStringLiteral("alt+s Down Down Down"));
  Görüntü(QStringLiteral("sure-degisti"));

  if (GetParam().sinyal == 0) {
    EscapeİleKapat(ana, *program);
  } else {
    ASSERT_EQ(::kill(static_cast<pid_t>(program->processId()), GetParam().sinyal), 0);
    ASSERT_TRUE(BitmesiniBekle(*program)) << "the program did not end";
  }
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << "died of the signal";
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  EXPECT_FALSE(QFile::exists(kurulum.soketYolu())) << "the socket stayed";
  const QSettings ayarlar(kurulum.ayarDosyası(), QSettings::IniFormat);
  EXPECT_EQ(ayarlar.value("Ayarlar/Son Sure").toString(), "3") << "the settings were not stored";
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());

  // The next start finds nothing left over and opens where the reader left.
  auto sonraki = kurulum.Başlat(*ekran_);
  const QString yeni = AnaPencereyiBekle();
  ASSERT_FALSE(yeni.isEmpty()) << BitişMetni(*sonraki);
  EscapeİleKapat(yeni, *sonraki);
  EXPECT_EQ(sonraki->exitCode(), 0) << BitişMetni(*sonraki);
}

INSTANTIATE_TEST_SUITE_P(, OturumSonu, ::testing::ValuesIn(Kapanışlar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
