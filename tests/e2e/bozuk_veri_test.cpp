// Damaged or missing data files end the program through its message and the fatal report,
// never through a crash: a box titled with the product name, and after its OK a normal exit.

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "duzenek.h"

namespace {
void Kes(const QString& yol, double oran) {
  QFile dosya(yol);
  ASSERT_TRUE(dosya.resize(static_cast<qint64>(dosya.size() * oran)));
}

void ÇöpYaz(const QString& yol) {
  QFile dosya(yol);
  const qint64 boy = std::max<qint64>(dosya.size(), 4096);
  QByteArray çöp(boy, '\0');
  QRandomGenerator üreteç(6);  // the same bytes every run
  üreteç.fillRange(reinterpret_cast<quint32*>(çöp.data()), boy / 4);
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly | QIODevice::Truncate));
  ASSERT_EQ(dosya.write(çöp), boy);
}

// Random bytes over the pages between the two fractions of the file, size kept.
void Karıştır(const QString& yol, double baş, double son) {
  QFile dosya(yol);
  ASSERT_TRUE(dosya.open(QIODevice::ReadWrite));
  constexpr qint64 Sayfa = 4096;
  const qint64 ilk = static_cast<qint64>(dosya.size() * baş) / Sayfa * Sayfa;
  const qint64 boy = static_cast<qint64>(dosya.size() * son) / Sayfa * Sayfa - ilk;
  QByteArray çöp(boy, '\0');
  QRandomGenerator üreteç(6);
  üreteç.fillRange(reinterpret_cast<quint32*>(çöp.data()), boy / 4);
  ASSERT_TRUE(dosya.seek(ilk));
  ASSERT_EQ(dosya.write(çöp), boy);
}

void KlasörYap(const QString& yol) {
  ASSERT_TRUE(QFile::remove(yol));
  ASSERT_TRUE(QDir().mkdir(yol));
}

// Test names: ASCII, as GoogleTest wants of parameter names.
struct Bozukluk {
  const char* ad;
  const char* dosya;
  void (*boz)(const QString& yol);
};

// Named by its case in test lists, not by its bytes.
void PrintTo(const Bozukluk& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

const Bozukluk Bozukluklar[] = {
    {"VeritabaniIlkSayfasi", "Zedoz.mde",
     [](const QString& y) { Kes(y, 4096.0 / QFile(y).size()); }},
    {"VeritabaniYarisi", "Zedoz.mde", [](const QString& y) { Kes(y, 0.5); }},
    {"VeritabaniBos", "Zedoz.mde", [](const QString& y) { Kes(y, 0); }},
    {"VeritabaniCop", "Zedoz.mde", ÇöpYaz},
    {"VeritabaniKlasor", "Zedoz.mde", KlasörYap},
    {"VeritabaniYok", "Zedoz.mde", [](const QString& y) { ASSERT_TRUE(QFile::remove(y)); }},
    {"CalismaGrubuYarisi", "Zedoz", [](const QString& y) { Kes(y, 0.5); }},
    {"CalismaGrubuBos", "Zedoz", [](const QString& y) { Kes(y, 0); }},
    {"CalismaGrubuCop", "Zedoz", ÇöpYaz},
    {"CalismaGrubuKlasor", "Zedoz", KlasörYap},
    {"CalismaGrubuYok", "Zedoz", [](const QString& y) { ASSERT_TRUE(QFile::remove(y)); }},
    {"KimlikCop", "Zedoz.kimlik", ÇöpYaz},
    {"KimlikYok", "Zedoz.kimlik", [](const QString& y) { ASSERT_TRUE(QFile::remove(y)); }},
};

class BozukVeri : public UçtanUçDüzenek, public ::testing::WithParamInterface<Bozukluk> {};
}  // namespace

TEST_P(BozukVeri, RaporVerirÇökmez) {
  Kurulum kurulum;
  GetParam().boz(kurulum.yol(QString::fromUtf8(GetParam().dosya)));
  auto program = kurulum.Başlat(*ekran_);
  const QString kutu = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(kutu.isEmpty()) << "no message box; the program " << BitişMetni(*program);
  Görüntü(QStringLiteral("rapor"), kutu);
  EXPECT_TRUE(ekran_->Pencereler(AnaPencereDeseni()).isEmpty()) << "the main window came up";

  ekran_->Odakla(kutu);
  ekran_->Tuşla(QStringLiteral("Return"));
  ASSERT_TRUE(BitmesiniBekle(*program)) << "the program did not end after OK";
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << "crashed";
  EXPECT_NE(program->exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(, BozukVeri, ::testing::ValuesIn(Bozukluklar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

namespace {
// Damage deep in the verse pages, where the late suras lie: the first sura still loads, so the
// program starts; reading a damaged page later must report, not crash.
struct GeçBozukluk {
  const char* ad;
  const char* tuşlar;  // what the user does; "yaz:" types the rest
};

// Named by its case in test lists, not by its bytes.
void PrintTo(const GeçBozukluk& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

const GeçBozukluk GeçBozukluklar[] = {
    {"TumSurelerdeBul", "alt+c yaz:alemlerin alt+t"},
    {"SonSureyiSec", "alt+s End"},
};

class GeçBozukVeri : public UçtanUçDüzenek, public ::testing::WithParamInterface<GeçBozukluk> {};
}  // namespace

TEST_P(GeçBozukVeri, OkununcaRaporVerir) {
  Kurulum kurulum;
  Karıştır(kurulum.yol(QStringLiteral("Zedoz.mde")), 0.83, 0.98);
  auto program = kurulum.Başlat(*ekran_);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window; the program " << BitişMetni(*program);
  for (const QString& adım : QString::fromUtf8(GetParam().tuşlar).split(u' ')) {
    if (adım.startsWith(QStringLiteral("yaz:")))
      ekran_->Yaz(adım.mid(4));
    else
      ekran_->Tuşla(adım);
  }
  const QString kutu = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(kutu.isEmpty()) << "no message box; the program " << BitişMetni(*program);
  Görüntü(QStringLiteral("rapor"), kutu);

  ekran_->Odakla(kutu);
  ekran_->Tuşla(QStringLiteral("Return"));
  ASSERT_TRUE(BitmesiniBekle(*program)) << "the program did not end after OK";
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit) << "crashed";
  EXPECT_NE(program->exitCode(), 0);
}

INSTANTIATE_TEST_SUITE_P(, GeçBozukVeri, ::testing::ValuesIn(GeçBozukluklar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
