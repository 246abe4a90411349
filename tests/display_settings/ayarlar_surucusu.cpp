/*
 * Helpers shared by the dialog tests: keyboard selection in drop-down lists and listing their
 * entries. The AyarlarFormuTesti fixture empties the store and swaps out GörüntüAyarları around
 * each test, then restores it.
 */
#include "ayarlar_surucusu.h"

#include <QComboBox>
#include <QTest>

#include "ayar_deposu.h"

// Home makes the walk start at index 0, so sıra Down presses land on index sıra; the assert fails
// if the list is shorter.
void KlavyeyleSeç(QComboBox* liste, int sıra) {
  liste->setFocus();
  QTest::keyClick(liste, Qt::Key_Home);
  for (int i = 0; i < sıra; ++i) QTest::keyClick(liste, Qt::Key_Down);
  ASSERT_EQ(liste->currentIndex(), sıra);
}

void KlavyeyleSeç(QComboBox* liste, const QString& metin) {
  // Exact text match; a missing entry gives -1 and fails before any key is sent.
  const int sıra = liste->findText(metin, Qt::MatchExactly);
  ASSERT_GE(sıra, 0) << metin.toStdString();
  KlavyeyleSeç(liste, sıra);
}

QStringList Öğeler(const QComboBox& liste) {
  QStringList öğeler;
  for (int i = 0; i < liste.count(); ++i) öğeler << liste.itemText(i);
  return öğeler;
}

void AyarlarFormuTesti::SetUp() {
  AyarlarıSil();
  // The global is saved and reset so no test's values leak into the next.
  önceki_ = GörüntüAyarları;
  GörüntüAyarları = GörüntüDeğerleri{};
}

void AyarlarFormuTesti::TearDown() {
  GörüntüAyarları = önceki_;
  AyarlarıSil();
}

std::unique_ptr<AyarlarFormu> AyarlarFormuTesti::Aç() {
  auto pencere = std::make_unique<AyarlarFormu>();
  // show rather than exec keeps control in the test; the wait makes sure the window is on screen
  // before any input is sent.
  pencere->show();
  EXPECT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
  return pencere;
}

// The same values go to memory and, as text, to the store; size 3, for example, is stored as "3".
void AyarlarFormuTesti::DeğerleriKoy(const QString& yazıTipi, int boyut, int renk) {
  GörüntüAyarları.YazıTipiAdı = yazıTipi;
  GörüntüAyarları.YazıBoyutuSırası = static_cast<std::int16_t>(boyut);
  GörüntüAyarları.ZeminRengiSırası = static_cast<std::int16_t>(renk);
  AyarıYaz(Ayar::YazıTipi, yazıTipi);
  AyarıYaz(Ayar::YazıBoyutu, QString::number(boyut));
  AyarıYaz(Ayar::ZeminRengi, QString::number(renk));
}
