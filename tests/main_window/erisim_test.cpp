// What a screen reader hears: every control that takes the focus is announced by its caption,
// asked through QAccessible as the accessibility bridge asks, in both windows; the hidden print
// box is never announced.

#include <QAbstractItemView>
#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "ana_form_duzenegi.h"
#include "erisim_adi.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

using EkranOkuyucu = AnaFormDüzeneği;

struct Duyulan {
  QObject* nesne;
  QString ad;
  QAccessible::State durum;
};

// The window's accessible tree as the bridge walks it, down to the controls (not into the
// entries of a list or a drop-down).
void Gez(QAccessibleInterface* düğüm, QList<Duyulan>& duyulanlar) {
  for (int i = 0; i < düğüm->childCount(); ++i) {
    QAccessibleInterface* çocuk = düğüm->child(i);
    if (!çocuk) continue;
    duyulanlar.append({çocuk->object(), çocuk->text(QAccessible::Name), çocuk->state()});
    QObject* nesne = çocuk->object();
    if (qobject_cast<QAbstractScrollArea*>(nesne) || qobject_cast<QComboBox*>(nesne)) continue;
    Gez(çocuk, duyulanlar);
  }
}

QList<Duyulan> Ağaç(QWidget* pencere) {
  QList<Duyulan> duyulanlar;
  Gez(QAccessible::queryAccessibleInterface(pencere), duyulanlar);
  return duyulanlar;
}

// Every visible control that takes the focus is in the table, under its caption.
void HepsiAdıyla(QWidget* pencere, const QMap<QObject*, QString>& adlar) {
  QMap<QObject*, QString> bulunan;
  for (const Duyulan& d : Ağaç(pencere))
    if (d.durum.focusable && !d.durum.invisible) bulunan.insert(d.nesne, d.ad);
  for (auto it = adlar.cbegin(); it != adlar.cend(); ++it) {
    EXPECT_TRUE(bulunan.contains(it.key())) << it.value().toStdString() << " is not announced";
    EXPECT_EQ(bulunan.value(it.key()).toStdString(), it.value().toStdString());
  }
  for (auto it = bulunan.cbegin(); it != bulunan.cend(); ++it)
    EXPECT_TRUE(adlar.contains(it.key()))
        << it.key()->metaObject()->className() << " announced as \"" << it.value().toStdString()
        << "\" takes the focus unnamed in the table";
}

// Tab from the first control round to it again; each control the focus lands on is announced
// by its caption.  Returns the captions heard.
QStringList Sekmeyle(QWidget* ilk, const QMap<QObject*, QString>& adlar) {
  ilk->setFocus(Qt::TabFocusReason);
  QStringList duyulan;
  for (int adım = 0; adım < 40; ++adım) {
    QWidget* odak = QApplication::focusWidget();
    if (!odak || (adım > 0 && odak == ilk)) break;
    const QString ad = QAccessible::queryAccessibleInterface(odak)->text(QAccessible::Name);
    EXPECT_EQ(ad.toStdString(), adlar.value(odak).toStdString()) << odak->metaObject()->className();
    duyulan << ad;
    QTest::keyClick(odak, Qt::Key_Tab);
  }
  return duyulan;
}

TEST(ErişimAdı, ErişimTuşuİşaretiDüşer) {
  const struct {
    const char* başlık;
    const char* ad;
  } durumlar[] = {{"&Sureler", "Sureler"},
                  {"Ay&etler", "Ayetler"},
                  {"Bulunan &Sureler", "Bulunan Sureler"},
                  {"Sıraya Göre...", "Sıraya Göre..."},
                  {"Söz && Anlam", "Söz & Anlam"},
                  {"Son&", "Son"},
                  {"", ""}};
  for (const auto& d : durumlar)
    EXPECT_EQ(ErişimAdı(QString::fromUtf8(d.başlık)), QString::fromUtf8(d.ad)) << d.başlık;
}

TEST_F(EkranOkuyucu, AnaPenceredeHerDenetimBaşlığıylaDuyulur) {
  AnaForm& f = Başlat();
  const QMap<QObject*, QString> adlar{
      {f.SureListesi, "Sureler"},
      {f.KurandakiSırayaGöreSeçeneği, "Kur'andaki Sıraya Göre"},
      {f.İnişSırasınaGöreSeçeneği, "İniş Sırasına Göre"},
      {f.AdaGöreSureBulKutusu, "Ada Göre..."},
      {f.NoyaGöreSureBulKutusu, "Sıraya Göre..."},
      {f.AyetListesi, "Ayetler"},
      {f.AyetBulKutusu, "Ayet Bul"},
      {f.AyetMetniKutusu[0], "Lemirat Çevirisi (1)"},
      {f.AyetMetniKutusu[1], "Diyanet İşleri Başkanlığı Çevirisi (2)"},
      {f.ÇeviriSeçeneği1, "(1) Nolu Çeviride Bul "},
      {f.ÇeviriSeçeneği2, "(2) Nolu Çeviride Bul "},
      {f.AnahtarSözcüğeGöreBulKutusu, "Bulunacak Sözcük"},
      {f.BulButonu, "Bul"},
      {f.TemizleButonu, "Temizle"},
      {f.TümSurelerdeBulButonu, "Tüm Surelerde Bul"},
      {f.ÇıkışButonu, "Çıkış"}};
  HepsiAdıyla(&f, adlar);

  const QStringList duyulan = Sekmeyle(f.SureListesi, adlar);
  for (const char* ad : {"Sureler", "Ayetler", "Lemirat Çevirisi (1)", "Bulunacak Sözcük", "Çıkış"})
    EXPECT_TRUE(duyulan.contains(QString::fromUtf8(ad))) << ad << " never reached by Tab";

  // The print box is hidden, never takes the focus and so is never read out.
  bool yazdırKutusuVar = false;
  for (const Duyulan& d : Ağaç(&f)) {
    if (d.nesne != f.YazdırKutusu) continue;
    yazdırKutusuVar = true;
    EXPECT_TRUE(d.durum.invisible);
    EXPECT_FALSE(d.durum.focusable);
  }
  EXPECT_TRUE(yazdırKutusuVar) << "the print box is not where the check looks";
}

TEST_F(EkranOkuyucu, SonuçPenceresindeHerDenetimBaşlığıylaDuyulur) {
  Başlat();
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  pencere->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
  const BulSonucuDenetimleri& d = pencere->denetimler();
  const QMap<QObject*, QString> adlar{{d.SureListesi, "Bulunan Sureler"},
                                      {d.AyetListesi, "Ayetler"},
                                      {d.AyetMetniKutusu, "Ayet Metni (Lemirat Çevirisi)"},
                                      {d.KapatButonu, "Kapat"}};
  HepsiAdıyla(pencere.get(), adlar);
  EXPECT_EQ(Sekmeyle(d.SureListesi, adlar),
            (QStringList{"Bulunan Sureler", "Ayetler", "Ayet Metni (Lemirat Çevirisi)", "Kapat"}));
  bool yazdırKutusuVar = false;
  for (const Duyulan& duyulan : Ağaç(pencere.get())) {
    if (duyulan.nesne->objectName() != QStringLiteral("YazdırKutusu")) continue;
    yazdırKutusuVar = true;
    EXPECT_TRUE(duyulan.durum.invisible);
    EXPECT_FALSE(duyulan.durum.focusable);
  }
  EXPECT_TRUE(yazdırKutusuVar) << "the print box is not where the check looks";
}

}  // namespace
