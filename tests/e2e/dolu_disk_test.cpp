// The settings folder on a disk that is full.  A change that cannot be stored leaves the earlier
// file whole and is said once; one that fits is stored whole.

#include <QDir>
#include <QFile>
#include <QSettings>

#include "dolu_disk.h"
#include "duzenek.h"

namespace {
struct Boşluk {
  const char* ad;
  // Pages left free on the full tmpfs: 0 leaves none, 1 leaves 4096 bytes.
  int boşSayfa;
  bool saklanır;  // whether the change fits
};

void PrintTo(const Boşluk& b, std::ostream* çıktı) { *çıktı << b.ad; }

const Boşluk Boşluklar[] = {{"HicBosYok", 0, false}, {"DortKiBBos", 1, true}};

class DoluAyarDiski : public UçtanUçDüzenek, public ::testing::WithParamInterface<Boşluk> {};

// Gives empty bytes when the file cannot be read, which the assertion on eskiBaytlar catches.
QByteArray Oku(const QString& yol) {
  QFile dosya(yol);
  return dosya.open(QIODevice::ReadOnly) ? dosya.readAll() : QByteArray();
}
}  // namespace

TEST_P(DoluAyarDiski, EskiDosyaBütünKalırBirKezSöylenir) {
  if (!DoluDiskYapılabilir()) GTEST_SKIP() << "a private mount namespace needs root and unshare";
  Kurulum kurulum;
  const QString ayarKlasörü = kurulum.ayarKökü() + QStringLiteral("/Pirimtel");
  {
    // The block ends the QSettings before Oku, so its values are on disk when the earlier bytes
    // are taken.
    QSettings ayarlar(kurulum.ayarDosyası(), QSettings::IniFormat);
    ayarlar.setValue("Ayarlar/Son Sure", "5");
    ayarlar.setValue("Ayarlar/Yazi Boyutu", "3");
  }
  const QByteArray eskiBaytlar = Oku(kurulum.ayarDosyası());
  ASSERT_FALSE(eskiBaytlar.isEmpty());
  const QString dışarı = kurulum.yol(QStringLiteral("disari"));
  // The settings file as the program left it on the tmpfs, copied out by the script after the
  // program ends.
  const QString sonra = dışarı + QStringLiteral("/sonra/Selvaran.ini");

  auto program = DoluDiskteBaşlat(kurulum, *ekran_, ayarKlasörü, GetParam().boşSayfa, dışarı);
  const QString ana = AnaPencereyiBekle();
  ASSERT_FALSE(ana.isEmpty()) << "no main window: " << BitişMetni(*program)
                              << program->readAllStandardError().toStdString();
  // One step down moves the stored sura from 5 to 6, the value checked when the change fits.
  ekran_->Tuşla(QStringLiteral("alt+s Down"));
  Görüntü(QStringLiteral("sure-degisti"));
  ekran_->Tuşla(QStringLiteral("Escape"));
  const QString soru = ekran_->PencereBekle(MesajKutusuDeseni());
  ASSERT_FALSE(soru.isEmpty()) << "Escape asked nothing";
  Odakla(soru);
  ekran_->Tuşla(QStringLiteral("Return"));

  if (!GetParam().saklanır) {
    // The question goes, the message comes: a box of its own.
    QString mesaj;
    // Polls up to 200 times at 100 ms, about 20 seconds, and stops early once the program ends.
    // The question is left out by its id, since it may still be listed.
    for (int i = 0; i < 200 && mesaj.isEmpty() && program->state() == QProcess::Running; ++i) {
      for (const QString& pencere : ekran_->Pencereler(MesajKutusuDeseni()))
        if (pencere != soru) mesaj = pencere;
      if (mesaj.isEmpty()) program->waitForFinished(100);
    }
    ASSERT_FALSE(mesaj.isEmpty()) << "no message; the program " << BitişMetni(*program);
    Görüntü(QStringLiteral("ayarlar-kaydedilemedi"), mesaj);
    Odakla(mesaj);
    ekran_->Tuşla(QStringLiteral("Return"));
  }
  ASSERT_TRUE(BitmesiniBekle(*program)) << "the program did not end";
  EXPECT_EQ(program->exitStatus(), QProcess::NormalExit);
  EXPECT_EQ(program->exitCode(), 0) << BitişMetni(*program);
  const QString günlük = QString::fromUtf8(program->readAllStandardError());
  // The log names the disk's trouble (one box only: a second would keep the program open).
  EXPECT_EQ(günlük.contains(QStringLiteral("Ayarlar kaydedilemedi: disk dolu")),
            !GetParam().saklanır)
      << günlük.toStdString();

  const QSettings okunan(sonra, QSettings::IniFormat);
  EXPECT_EQ(okunan.status(), QSettings::NoError);
  // The font size was never changed, so it must read 3 whether or not the write succeeded.
  EXPECT_EQ(okunan.value("Ayarlar/Yazi Boyutu").toString(), "3") << "a value was lost";
  if (GetParam().saklanır) {
    EXPECT_EQ(okunan.value("Ayarlar/Son Sure").toString(), "6");
  } else {
    EXPECT_EQ(Oku(sonra), eskiBaytlar) << "the earlier file was not left whole";
    const QString ini = QStringLiteral("Selvaran.ini");
    // The same inode before and after shows that the file was not replaced by a new one under the
    // same name.
    EXPECT_EQ(Düğümler(dışarı + "/sonra.dugum").value(ini),
              Düğümler(dışarı + "/once.dugum").value(ini))
        << "the file was replaced";
  }
  // The program's account must be gone after the run, whatever happened to the settings.
  EXPECT_EQ(kurulum.Hesaplar(), YerleşikHesaplar());
}

INSTANTIATE_TEST_SUITE_P(, DoluAyarDiski, ::testing::ValuesIn(Boşluklar),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });
