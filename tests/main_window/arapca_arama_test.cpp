// A phrase typed in Arabic letters searches the Arabic text in both searches of the main window:
// the hits and their count come from the Arabic text (checked against an independent count over
// the data package), the verse boxes still show the translations.

#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "ana_form_duzenegi.h"
#include "arapca_sorgular.h"
#include "bagimsiz_sayim.h"
#include "bul_sonucu_formu.h"
#include "yon_sirasi.h"
#include "zengin_metin_kutusu.h"

namespace {

using ArapçaArama = AnaFormDüzeneği;

// The independent count's verses of one sura.
QStringList SuredekiAyetler(const QString& ifade, int sure) {
  QStringList ayetler;
  for (const QString& bulgu : BağımsızSayım(3, ifade))
    if (bulgu.section(u'|', 0, 0).toInt() == sure) ayetler << bulgu.section(u'|', 1, 1);
  return ayetler;
}

// One case: a sura, and the Arabic phrase typed while it is shown.
struct Durum {
  int sure;
  QString yazılan;
};

TEST_F(ArapçaArama, SuredeAramaArapçaMetindeBulurKutulardaÇeviriKalır) {
  const Durum durumlar[] = {
      {1, QStringLiteral("الرحمن الرحيم")},
      {2, QStringLiteral("الصلاة")},
      {2, QStringLiteral("ٱلصَّلَوٰةَ")},
      {1, QStringLiteral("رب العالمين")},
  };
  AnaForm& f = Başlat();
  for (const Durum& d : durumlar) {
    f.SureListesi->setCurrentRow(d.sure - 1);
    // The form is reused across cases, so each phrase goes into an emptied box.
    f.AnahtarSözcüğeGöreBulKutusu->clear();
    f.AnahtarSözcüğeGöreBulKutusu->setFocus();
    Yaz(f.AnahtarSözcüğeGöreBulKutusu, d.yazılan);
    // Arabic letters reach the box unchanged, unlike the apostrophe in Turkish input.
    ASSERT_EQ(f.AnahtarSözcüğeGöreBulKutusu->text(), d.yazılan);
    QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);

    // The expected verses come from the independent count, not from the app's own search.
    const QStringList beklenen = SuredekiAyetler(d.yazılan, d.sure);
    ASSERT_FALSE(beklenen.isEmpty()) << d.yazılan.toStdString();
    EXPECT_TRUE(mesajlar_.empty());
    EXPECT_EQ(Liste(*f.AyetListesi), beklenen) << d.yazılan.toStdString();
    EXPECT_EQ(f.Etiket[10]->text(), QStringLiteral("%1 ayet bulundu!").arg(beklenen.size()));
    EXPECT_EQ(f.AyetListesi->currentRow(), 0);
    const int ilk = beklenen.first().toInt();
    // Both boxes show the first hit's translations; the Arabic text is searched but not shown.
    EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[d.sure][ilk]);
    EXPECT_EQ(f.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[d.sure][ilk]);
  }
}

TEST_F(ArapçaArama, TümSurelerdeAramaSonuçPenceresindeSureleriListeler) {
  AnaForm& f = Başlat();
  const QString ifade = QStringLiteral("رب العالمين");
  f.AnahtarSözcüğeGöreBulKutusu->setText(ifade);
  QStringList sureler, ayetler, başlıklar;
  // The click below opens a modal window and blocks until it closes. A zero timer queued
  // beforehand runs inside that window's event loop, reads it, then rejects it so the click can
  // return. If no such window is open, the callback does nothing and the lists stay empty, which
  // fails the comparisons below.
  QTimer::singleShot(0, &f, [&] {
    auto* pencere = dynamic_cast<BulSonucuFormu*>(QApplication::activeModalWidget());
    if (!pencere) return;
    const BulSonucuDenetimleri& d = pencere->denetimler();
    // The window title and label 6 should both carry the same caption.
    başlıklar << pencere->windowTitle() << d.Etiket[6]->text();
    for (int i = 0; i < d.SureListesi->count(); ++i) {
      // Selecting each found sura fills the verse list for that sura.
      d.SureListesi->setCurrentRow(i);
      sureler << d.KurandakiSırasıEtiketi->text();
      for (int j = 0; j < d.AyetListesi->count(); ++j)
        ayetler << d.KurandakiSırasıEtiketi->text() + u'|' + d.AyetListesi->item(j)->text();
    }
    pencere->reject();
  });
  QTest::mouseClick(f.TümSurelerdeBulButonu, Qt::LeftButton);
  // Both the sura order and every sura|verse hit must match the independent count exactly.
  EXPECT_EQ(sureler, BağımsızSureler(3, ifade));
  EXPECT_EQ(ayetler, BağımsızSayım(3, ifade));
  EXPECT_TRUE(mesajlar_.empty());
  // The phrase stands isolated in the caption, which reads left to right as Turkish.
  const QString başlık = QStringLiteral("\"\u2068%1\u2069\" ifadesinin geçtiği %2 sure bulundu!")
                             .arg(ifade)
                             .arg(sureler.size());
  EXPECT_EQ(başlıklar, QStringList({başlık, başlık}));
  EXPECT_TRUE(GörselSırası(başlık).soldanSağa);
}

// Neither search runs; the information box says why.
TEST_F(ArapçaArama, KarışıkYaDaHarfsizİfadeNedeniniSöylerAramaz) {
  const std::pair<QString, QString> durumlar[] = {
      {QStringLiteral("رب Rabbi"), KarışıkİfadeMesajı},
      {QStringLiteral("ـــَ"), KısaArapçaİfadeMesajı},
      {QStringLiteral("آء"), KısaArapçaİfadeMesajı},
  };
  AnaForm& f = Başlat();
  const QStringList ayetler = Liste(*f.AyetListesi);
  for (const auto& [ifade, mesaj] : durumlar) {
    // Each bad phrase is tried on both search buttons.
    for (QPushButton* düğme : {f.BulButonu, f.TümSurelerdeBulButonu}) {
      // Messages are cleared so each click is expected to raise exactly one.
      mesajlar_.clear();
      f.AnahtarSözcüğeGöreBulKutusu->setText(ifade);
      QTest::mouseClick(düğme, Qt::LeftButton);
      ASSERT_EQ(mesajlar_.size(), 1u) << ifade.toStdString();
      EXPECT_EQ(mesajlar_[0].metin, mesaj);
      EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Bilgi);
      EXPECT_FALSE(f.AramaSonucuModu);
      EXPECT_EQ(Liste(*f.AyetListesi), ayetler);
      // No result window may open for a refused phrase.
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
  }
}

}  // namespace
