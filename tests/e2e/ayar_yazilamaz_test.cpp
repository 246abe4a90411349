// Settings that cannot be written must not keep the program from closing: the values are lost,
// the exit still runs to its end.

#include <QDir>
#include <QFile>

#include "duzenek.h"

namespace {
// Test names: ASCII, as GoogleTest wants of parameter names.
struct Engel {
  const char* ad;
  void (*kur)(const Kurulum&);
};

// Named by its case in test lists, not by its bytes.
void PrintTo(const Engel& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

const Engel Engeller[] = {
    {"AyarDosyasiBirKlasor", [](const Kurulum& k) { QDir().mkpath(k.ayarDosyası()); }},
    {"AyarKokuBirDosya",
     [](const Kurulum& k) {
       QDir(k.ayarKökü()).removeRecursively();
       QFile dosya(k.ayarKökü());
       ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
     }},
    // Only binds an account without the power to ignore permissions.
    {"AyarKlasoruSaltOkunur",
     [](const Kurulum& k) {
       const QString klasör = k.ayarKökü() + QStringLiteral("/Pirimtel");
       QDir().mkpath(klasör);
       QFile::setPermissions(klasör, QFile::ReadOwner | QFile::ExeOwner);
     }},
};

class AyarYazılamaz : public UçtanUçDüzenek, public ::testing::WithParamInterface<Engel> {};
}  // namespace

TEST_P(AyarYazılamaz, KapanışSürer) {
  Kurulum kurulum;
  GetParam().kur(kurulum);
  auto program = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window";
  ekran_->Tuşla(QStringLiteral("alt+s Down"));
  Görüntü(QStringLiteral("acik"));

  EscapeİleKapat(ana, *program);
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
  EXPECT_EQ(kurulum.Özet("Zedoz.mde"), ÖzgünVeriÖzeti());
}

INSTANTIATE_TEST_SUITE_P(, AyarYazılamaz, ::testing::ValuesIn(Engeller),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
