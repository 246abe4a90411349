// The plain pieces: the window's caption and label texts, and the command line's arguments.

#include <gtest/gtest.h>

#include "arama_istegi.h"
#include "komut_satiri_arama.h"
#include "sonuc_metinleri.h"

namespace {

TEST(SonuçBaşlığı, İfadeVeSureSayısı) {
  EXPECT_EQ(SonuçBaşlığı(QStringLiteral("rahmet"), 12),
            QStringLiteral("\"rahmet\" ifadesinin geçtiği 12 sure bulundu!"));
  EXPECT_EQ(SonuçBaşlığı(QStringLiteral("  "), 1),
            QStringLiteral("\"  \" ifadesinin geçtiği 1 sure bulundu!"));
}

TEST(AyetMetniEtiketi, ÇeviriAdıEklenir) {
  EXPECT_EQ(AyetMetniEtiketi(0), QStringLiteral("Ayet &Metni (Lemirat Çevirisi)"));
  EXPECT_EQ(AyetMetniEtiketi(1),
            QStringLiteral("Ayet &Metni (Diyanet İşleri Başkanlığı Çevirisi)"));
}

struct İstekDurumu {
  QStringList args;
  bool geçerli;
  QString ifade;
  int çeviri;
  int sure;
};

TEST(AramaİsteğiniOku, GeçerliVeGeçersizArgümanlar) {
  const QString a = QStringLiteral("--ara"), c = QStringLiteral("--ceviri"),
                s = QStringLiteral("--sure");
  const İstekDurumu durumlar[] = {
      {{a, "rahmet"}, true, "rahmet", 0, 0},
      {{a, "rahmet", c, "2"}, true, "rahmet", 1, 0},
      {{c, "1", s, "114", a, "  "}, true, "  ", 0, 114},
      {{a, "nur", s, "24"}, true, "nur", 0, 24},
      {{}, false, {}, 0, 0},
      {{a}, false, {}, 0, 0},
      {{a, "r"}, false, {}, 0, 0},
      {{a, "rahmet", c, "3"}, false, {}, 0, 0},
      {{a, "rahmet", c, "bir"}, false, {}, 0, 0},
      {{a, "rahmet", s, "0"}, false, {}, 0, 0},
      {{a, "rahmet", s, "115"}, false, {}, 0, 0},
      {{a, "rahmet", s, "+2"}, false, {}, 0, 0},
      {{a, "rahmet", s}, false, {}, 0, 0},
      {{a, "rahmet", "--yazdir", "1"}, false, {}, 0, 0},
      {{a, "rahmet", a, "nur"}, false, {}, 0, 0},
      {{c, "1"}, false, {}, 0, 0},
  };
  for (const İstekDurumu& d : durumlar) {
    QString hata;
    const auto istek = AramaİsteğiniOku(d.args, hata);
    EXPECT_EQ(istek.has_value(), d.geçerli) << d.args.join(u' ').toStdString();
    if (istek) {
      EXPECT_EQ(istek->ifade, d.ifade);
      EXPECT_EQ(istek->çeviri, d.çeviri);
      EXPECT_EQ(istek->sure, d.sure);
      EXPECT_TRUE(hata.isEmpty());
    } else {
      EXPECT_FALSE(hata.isEmpty()) << "a message says what is wrong";
    }
  }
}

TEST(KomutSatırıAramasıMı, YalnızcaAraVerilince) {
  char program[] = "selvaran", ara[] = "--ara", ifade[] = "nur", sure[] = "--sure", on[] = "10";
  char* aramalı[] = {program, sure, on, ara, ifade};
  char* aramasız[] = {program, sure, on};
  EXPECT_TRUE(KomutSatırıAramasıMı(5, aramalı));
  EXPECT_FALSE(KomutSatırıAramasıMı(3, aramasız));
  EXPECT_FALSE(KomutSatırıAramasıMı(1, aramalı)) << "the program's own name is not an argument";
}

}  // namespace
