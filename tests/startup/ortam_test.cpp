/*
 * These tests cover start-up helpers that need no data files: the title built from version
 * numbers, appending a path separator, presence of a file or folder, the screen-width threshold in
 * twips, and the pass that gives every widget of a window a font covering the Turkish letters.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMainWindow>
#include <QMenuBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <QVBoxLayout>

#include "giris_adimlari.h"
#include "giris_modulu.h"
#include "turkce_yazi_tipi.h"

TEST(ProgramBaşlığı, SürümRakamlarıAradaNoktaOlmadanEklenir) {
  // The minor and revision numbers are written one after the other with no dot between them: (3,
  // 0, 12) gives "3.012", not "3.0.12".
  EXPECT_EQ(ProgramBaşlığıOluştur(2, 1, 1), QString("Pirimtel - Selvaran 2.11"));
  EXPECT_EQ(ProgramBaşlığıOluştur(3, 0, 12), QString("Pirimtel - Selvaran 3.012"));
}

// A "/" is added only when the path does not already end with one, and an empty path becomes "/".
// A trailing backslash does not count as a separator.
TEST(TersBölüEkle, YolAyracıYalnızcaEksikseEklenir) {
  const struct {
    const char* yol;
    const char* beklenen;
  } durumlar[] = {
      {"/opt/selvaran", "/opt/selvaran/"},
      {"/opt/selvaran/", "/opt/selvaran/"},
      {"/", "/"},
      {"", "/"},
      {"göreli/klasör", "göreli/klasör/"},
      {"C:\\Program Files", "C:\\Program Files/"},
  };
  for (const auto& durum : durumlar) {
    EXPECT_EQ(TersBölüEkle(QString::fromUtf8(durum.yol)), QString::fromUtf8(durum.beklenen))
        << durum.yol;
  }
}

TEST(DosyaVarMı, DosyaVeKlasörVarSayılırEksikYolYok) {
  QTemporaryDir dizin;
  ASSERT_TRUE(dizin.isValid());
  const QString kök = TersBölüEkle(dizin.path());
  QFile dosya(kök + "Zedoz");
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.close();
  // Here Zedoz is a file and Zedoz.mde a folder, so both kinds of entry count as present.
  ASSERT_TRUE(QDir(kök).mkdir("Zedoz.mde"));

  EXPECT_TRUE(DosyaVarMı(kök + "Zedoz"));
  EXPECT_TRUE(DosyaVarMı(kök + "Zedoz.mde"));
  EXPECT_TRUE(DosyaVarMı(dizin.path()));
  EXPECT_FALSE(DosyaVarMı(kök + "Yok"));
  EXPECT_FALSE(DosyaVarMı(kök + "Yok/Zedoz"));
  EXPECT_FALSE(DosyaVarMı(""));
}

TEST(EkranDenetimi, SekizYüzPikselGenişlikYeterBoyDenetlenmez) {
  const struct {
    int twip;
    bool yeterli;
  } durumlar[] = {{12000, true}, {11999, false}, {0, false}, {28800, true}, {12015, true}};
  for (const auto& durum : durumlar) {
    EXPECT_EQ(EkranYeterliMi(durum.twip), durum.yeterli) << durum.twip;
  }
}

// The window mixes a menu, a separator, a timer that is no widget, and several widgets. The
// button's font is set beforehand so its value can be compared after the pass.
TEST(TürkçeKarakterKümesi, MenüVeZamanlayıcılıPencereHatasızGeçilirYazıTipleriKapsar) {
  QMainWindow pencere;
  QMenu* menü = pencere.menuBar()->addMenu("&Dosya");
  menü->addAction("Çıkış");
  menü->addSeparator();
  auto* zamanlayıcı = new QTimer(&pencere);
  zamanlayıcı->setInterval(1000);
  auto* altlık = new QWidget;
  auto* düzen = new QVBoxLayout(altlık);
  düzen->addWidget(new QLabel("Kuran'daki Sırası"));
  düzen->addWidget(new QLineEdit("ığüşöç İĞÜŞÖÇ"));
  düzen->addWidget(new QListWidget);
  auto* düğme = new QPushButton("Ç&ıkış");
  düğme->setFont(QFont("DejaVu Serif", 14, QFont::Bold));
  düzen->addWidget(düğme);
  pencere.setCentralWidget(altlık);
  const QFont düğmeYazısı = düğme->font();

  TürkçeKarakterKümesiAyarla(&pencere);
  // A null window is passed as well, and the test only requires that the call returns.
  TürkçeKarakterKümesiAyarla(nullptr);

  auto denetimler = pencere.findChildren<QWidget*>();
  // findChildren does not include the window itself, so it is added to the list to be checked.
  denetimler.append(&pencere);
  for (QWidget* denetim : denetimler) {
    EXPECT_TRUE(TürkçeHarfleriKapsarMı(denetim->font())) << denetim->metaObject()->className();
  }
  // A font that already has the letters is left as it was.
  EXPECT_EQ(düğme->font(), düğmeYazısı);
}
