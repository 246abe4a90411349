// The user's base folders follow the XDG base directory rules: a variable that is empty or not
// an absolute path is ignored.

#include <gtest/gtest.h>

#include <QDir>
#include <QMap>

#include "dosya_yerleri.h"
#include "xdg_klasorleri.h"

namespace {

// Sets the variables for one case and puts back what was there.
class Ortam {
 public:
  ~Ortam() {
    for (auto it = eski_.cbegin(); it != eski_.cend(); ++it) {
      if (it->isNull())
        qunsetenv(it.key().constData());
      else
        qputenv(it.key().constData(), *it);
    }
  }
  void koy(const char* ad, const char* değer) {
    if (!eski_.contains(ad))
      eski_.insert(ad, qEnvironmentVariableIsSet(ad) ? qgetenv(ad) : QByteArray());
    if (değer)
      qputenv(ad, değer);
    else
      qunsetenv(ad);
  }

 private:
  QMap<QByteArray, QByteArray> eski_;
};

struct Durum {
  const char* değer;  // nullptr: unset
  bool kullanılır;
};
const Durum Durumlar[] = {
    {nullptr, false},   {"", false},          {"yerel", false},
    {"./yerel", false}, {"../yukari", false}, {"/mutlak/yer", true},
};

}  // namespace

TEST(XdgKlasörleri, BoşVeGöreliDeğerlerYokSayılır) {
  const QString ev = QDir::homePath();
  for (const Durum& d : Durumlar) {
    SCOPED_TRACE(d.değer ? d.değer : "(yok)");
    Ortam ortam;
    ortam.koy("XDG_DATA_HOME", d.değer);
    ortam.koy("XDG_CACHE_HOME", d.değer);
    ortam.koy("XDG_RUNTIME_DIR", d.değer);
    const QString değer = QString::fromUtf8(d.değer);
    EXPECT_EQ(XdgVeriKlasörü(), d.kullanılır ? değer : ev + "/.local/share");
    EXPECT_EQ(XdgÖnbellekKlasörü(), d.kullanılır ? değer : ev + "/.cache");
    EXPECT_EQ(XdgÇalışmaKlasörü(), d.kullanılır ? değer : QString());
    EXPECT_EQ(KullanıcıVeriKlasörü(),
              (d.kullanılır ? değer : ev + "/.local/share") + "/Pirimtel/Selvaran");
  }
}

// Qt looks the same variables up for the settings file: the ones to ignore leave the
// environment, and the lists keep only their absolute entries.
TEST(XdgKlasörleri, AyıklamaYokSayılanlarıOrtamdanÇıkarır) {
  Ortam ortam;
  ortam.koy("XDG_CONFIG_HOME", "ayarlar");
  ortam.koy("XDG_DATA_HOME", "");
  ortam.koy("XDG_STATE_HOME", "/durum");
  ortam.koy("XDG_CACHE_HOME", "/onbellek");
  ortam.koy("XDG_RUNTIME_DIR", "calisma");
  ortam.koy("XDG_DATA_DIRS", "goreli:/usr/share::./x:/usr/local/share");
  ortam.koy("XDG_CONFIG_DIRS", "goreli:yine");
  XdgDeğişkenleriniAyıkla();
  for (const char* ad : {"XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_RUNTIME_DIR", "XDG_CONFIG_DIRS"})
    EXPECT_FALSE(qEnvironmentVariableIsSet(ad)) << ad;
  EXPECT_EQ(qgetenv("XDG_STATE_HOME"), "/durum");
  EXPECT_EQ(qgetenv("XDG_CACHE_HOME"), "/onbellek");
  EXPECT_EQ(qgetenv("XDG_DATA_DIRS"), "/usr/share:/usr/local/share");
}
