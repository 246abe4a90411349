// The search panel over the whole Quran, driven by keys as a reader drives it: Ctrl+Shift+F,
// a phrase typed key by key, the rows that come after the pause, Up/Down, Enter, Esc.

#include "arama_paneli.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QDockWidget>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include "bagimsiz_sayim.h"
#include "bicimli_arama.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"

namespace {

class AramaPaneliTesti : public OkumaDüzeneği {
 protected:
  AramaPaneli& PaneliAç(OkumaPenceresi& p) {
    QTest::keyClick(p.Metin, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
    AramaPaneli* panel = p.AramaPaneliNesnesi;
    EXPECT_TRUE(panel && panel->isVisible());
    return *panel;
  }
  // Types the phrase key by key and waits for the pause to pass.
  void Ara(AramaPaneli& panel, const QString& ifade) {
    panel.AramaKutusu->clear();
    Yaz(panel.AramaKutusu, ifade);
    EXPECT_TRUE(panel.Bekleme->isActive()) << "results wait for a pause in typing";
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.Bekleme->isActive(); }, 5000));
  }
  // "sura|verse" of the rows.
  static QStringList Satırlar(const AramaPaneli& panel) {
    QStringList s;
    for (const Bulgu& b : panel.Bulgular()) s << QStringLiteral("%1|%2").arg(b.sure).arg(b.ayet);
    return s;
  }
  static void Kaydet(QWidget& pencere, const char* ad) {
    const QString klasör = QStringLiteral(SELVARAN_TEST_CIKTI "/arama_paneli");
    QDir().mkpath(klasör);
    pencere.grab().save(klasör + u'/' + QLatin1String(ad) + QStringLiteral(".png"));
  }
};

QStringList Birleşim(const QList<BulunanAyet>& a, const QList<BulunanAyet>& b) {
  QList<std::pair<int, int>> ayetler;
  for (const auto* liste : {&a, &b})
    for (const BulunanAyet& x : *liste) ayetler << std::pair{x.sure, x.ayet};
  std::sort(ayetler.begin(), ayetler.end());
  ayetler.erase(std::unique(ayetler.begin(), ayetler.end()), ayetler.end());
  QStringList s;
  for (const auto& [sure, ayet] : ayetler) s << QStringLiteral("%1|%2").arg(sure).arg(ayet);
  return s;
}

TEST_F(AramaPaneliTesti, YazılanKelimeninBütünBiçimleriİkiÇeviridenSıraylaGelir) {
  OkumaPenceresi& p = Aç(QSize(1300, 800));
  ASSERT_TRUE(p.DüzenMenüsü->actions().contains(p.KurandaAraMenüsü));
  EXPECT_EQ(p.KurandaAraMenüsü->text().remove(u'&'), QStringLiteral("Kur'an'da Ara"));
  AramaPaneli& panel = PaneliAç(p);
  EXPECT_TRUE(panel.AramaKutusu->hasFocus());
  for (QWidget* denetim : panel.findChildren<QWidget*>()) {
    if (denetim->focusPolicy() != Qt::NoFocus && denetim->isVisible()) {
      EXPECT_FALSE(denetim->accessibleName().isEmpty()) << denetim->metaObject()->className();
    }
  }

  Ara(panel, QStringLiteral("kalp"));
  const BiçimSözlüğü sözlük = BiçimSözlüğünüOku();
  const QStringList beklenen = Birleşim(BiçimliAra(sözlük, 0, QStringLiteral("kalp")),
                                        BiçimliAra(sözlük, 1, QStringLiteral("kalp")));
  ASSERT_FALSE(beklenen.isEmpty());
  EXPECT_EQ(Satırlar(panel), beklenen);
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("%1 ayet bulundu").arg(beklenen.size()));
  // A row: the reference, then the line with the whole word form found.
  const QString ilk = panel.SonuçListesi->model()->index(0, 0).data().toString();
  EXPECT_TRUE(ilk.startsWith(QStringLiteral("Bakara 2:7: "))) << ilk.toStdString();
  EXPECT_TRUE(ilk.contains(QStringLiteral("kalplerini"), Qt::CaseInsensitive) ||
              ilk.contains(QStringLiteral("kalblerini"), Qt::CaseInsensitive))
      << ilk.toStdString();
  Kaydet(p, "kalp");

  // Without word forms: the phrase as written only.
  panel.BiçimlerKutusu->click();
  const QStringList yazıldığıGibi = Satırlar(panel);
  EXPECT_LT(yazıldığıGibi.size(), beklenen.size());
  for (const QString& ayet : yazıldığıGibi) EXPECT_TRUE(beklenen.contains(ayet));
  panel.BiçimlerKutusu->click();

  // Up/Down move through the rows, Enter shows the verse here and in the main window.
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Down);
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Down);
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Up);
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Down);
  ASSERT_EQ(panel.SonuçListesi->currentIndex().row(), 2);
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Return);
  const Bulgu& üçüncü = panel.Bulgular()[2];
  EXPECT_EQ(p.Sure(), üçüncü.sure);
  EXPECT_EQ(p.Ayet(), üçüncü.ayet);
  EXPECT_EQ(form().KurandakiSırasıEtiketi->text(), QString::number(üçüncü.sure));
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), QString::number(üçüncü.ayet));
  // Esc goes back to the text.
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Escape);
  EXPECT_TRUE(p.Metin->hasFocus());
}

TEST_F(AramaPaneliTesti, ArapçaİfadeArapçaMetindeBulunurSeçimlerSaklanır) {
  OkumaPenceresi& p = Aç(QSize(1300, 800));
  AramaPaneli& panel = PaneliAç(p);
  const QString ifade = QStringLiteral("يا أيها الذين آمنوا");
  Ara(panel, ifade);
  EXPECT_EQ(Satırlar(panel), BağımsızSayım(3, ifade));
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("89 ayet bulundu"));
  Kaydet(p, "ya_eyyuhellezine");
  // A click shows the verse.
  const QModelIndex beşinci = panel.SonuçListesi->model()->index(4, 0);
  QTest::mouseClick(panel.SonuçListesi->viewport(), Qt::LeftButton, {},
                    panel.SonuçListesi->visualRect(beşinci).center());
  EXPECT_EQ(p.Ayet(), panel.Bulgular()[4].ayet);

  // Too short, or mixed: said above the list, nothing listed.
  Ara(panel, QStringLiteral("آء"));
  EXPECT_TRUE(panel.Bulgular().isEmpty());
  EXPECT_TRUE(panel.SayıEtiketi->text().contains(QStringLiteral("en az iki harf")));

  // The Arabic text unchecked: an Arabic phrase finds nothing; the choice is kept.
  panel.MetinKutuları[0]->click();
  panel.BiçimlerKutusu->click();
  Ara(panel, ifade);
  EXPECT_TRUE(panel.Bulgular().isEmpty());
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("Hiçbir ayet bulunamadı"));
  p.close();
  OkumaPenceresi yeni;
  AramaPaneli& yeniPanel = *yeni.AramaPaneliNesnesi;
  EXPECT_FALSE(yeniPanel.MetinKutuları[0]->isChecked());
  EXPECT_TRUE(yeniPanel.MetinKutuları[1]->isChecked());
  EXPECT_FALSE(yeniPanel.BiçimlerKutusu->isChecked());
}

}  // namespace
