/*
 * Drives the main window's keyword search within one sura through simulated keys and clicks. It
 * checks the results against the data package: the hits, their count, the caption, the selection,
 * the focus and the red bold marks in the verse boxes. Helpers turn the package's text into
 * expected positions and verse numbers, and each test gets its form from Başlat before typing into
 * the search box. Other tests cover the box's input rules, searches that find nothing, and the
 * three ways search mode ends: picking another sura, cutting the phrase to one letter, or pressing
 * Temizle.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTextCursor>

#include "ana_form_duzenegi.h"
#include "zengin_metin_kutusu.h"

namespace {

using SuredeArama = AnaFormDüzeneği;

// Tells whether the character at konum is pure red and bold.
bool KırmızıKalın(const ZenginMetinKutusu& kutu, int konum) {
  QTextCursor imleç(kutu.document());
  // A cursor's charFormat is that of the character before it, so the cursor goes one past konum to
  // read the character at konum itself.
  imleç.setPosition(konum + 1);
  const QTextCharFormat biçim = imleç.charFormat();
  return biçim.foreground().color() == QColor(255, 0, 0) && biçim.fontWeight() == QFont::Bold;
}

// Start positions of every occurrence, overlapping ones too, found on the package's terms.
std::vector<int> Yerler(const QString& metin, const QString& ifade) {
  std::vector<int> yerler;
  const QString m = TestKatla(metin), i = TestKatla(ifade);
  // Restarting at p + 1 rather than past the whole hit keeps overlapping hits: ".." in "..." gives
  // 0 and 1. The positions index the box's unfolded text directly.
  for (int p = m.indexOf(i); p >= 0; p = m.indexOf(i, p + 1)) yerler.push_back(p);
  return yerler;
}

// Exactly the characters of the occurrences are red bold.
void İşaretliYerler(const ZenginMetinKutusu& kutu, const QString& ifade) {
  const QString metin = kutu.Text();
  const std::vector<int> yerler = Yerler(metin, ifade);
  ASSERT_FALSE(yerler.empty());
  // Overlapping hits merge into one marked run: ".." in "..." marks 0–1 and 1–2, so all three dots
  // should be red.
  std::vector<bool> işaretli(metin.size(), false);
  for (int p : yerler) std::fill_n(işaretli.begin() + p, ifade.size(), true);
  for (int k = 0; k < metin.size(); ++k) EXPECT_EQ(KırmızıKalın(kutu, k), işaretli[k]) << k;
  // Marking must leave no selection behind in the box.
  EXPECT_EQ(kutu.SelLength(), 0);
}

void HiçKırmızıYok(const ZenginMetinKutusu& kutu) {
  for (int k = 0; k < kutu.Text().size(); ++k) EXPECT_FALSE(KırmızıKalın(kutu, k)) << k;
}

// Verse numbers become strings so they compare directly with the list's entries.
QStringList Numaralar(const std::vector<int>& ayetler) {
  QStringList n;
  for (int a : ayetler) n << QString::number(a);
  return n;
}

// Suras are numbered from 1 and list rows from 0, so sura 15 is row 14.
void SureyeGit(AnaForm& f, int sure) { f.SureListesi->setCurrentRow(sure - 1); }

struct AramaDurumu {
  int sure;
  int çeviri;
  const char* yazılan;
};

// Gives each case a readable name in gtest's output, such as 2:1:İSRAİL.
void PrintTo(const AramaDurumu& d, std::ostream* os) {
  *os << d.sure << ":" << d.çeviri << ":" << d.yazılan;
}

class AramaSonucu : public AnaFormDüzeneği, public ::testing::WithParamInterface<AramaDurumu> {};

// Hits, their count and their marks are checked against the package's own text.
TEST_P(AramaSonucu, İsabetlerPaketMetniyleAynıİlkiSeçiliVeİşaretli) {
  const AramaDurumu& d = GetParam();
  AnaForm& f = Başlat();
  SureyeGit(f, d.sure);
  // Translation 1 is taken as the default, so only the second needs a click.
  if (d.çeviri == 2) QTest::mouseClick(f.ÇeviriSeçeneği2, Qt::LeftButton);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  Yaz(f.AnahtarSözcüğeGöreBulKutusu, QString::fromUtf8(d.yazılan));
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);

  // The expectation uses the text the box kept rather than the typed one, because the box can
  // change what is typed, such as the apostrophe.
  const QString ifade = f.AnahtarSözcüğeGöreBulKutusu->text();
  const std::vector<int> beklenen = PakettekiAyetler(d.çeviri, d.sure, ifade);
  ASSERT_FALSE(beklenen.empty());
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_TRUE(f.AramaSonucuModu);
  // The searched translation is stored zero-based: translation 2 gives 1.
  EXPECT_EQ(f.ArananÇeviri, d.çeviri - 1);
  EXPECT_EQ(Liste(*f.AyetListesi), Numaralar(beklenen));
  EXPECT_EQ(f.Etiket[10]->text(), QString("%1 ayet bulundu!").arg(beklenen.size()));
  EXPECT_EQ(f.AyetListesi->currentRow(), 0);
  // Selected, not only current: the first hit shows in the selection colour.
  EXPECT_EQ(f.AyetListesi->selectedItems(), QList<QListWidgetItem*>{f.AyetListesi->item(0)});
  EXPECT_EQ(QApplication::focusWidget(), f.AyetListesi);
  // The package's texts are indexed by translation, then sura, then verse number.
  EXPECT_EQ(f.AyetMetniKutusu[d.çeviri - 1]->Text(), PaketMetinleri(d.çeviri)[d.sure][beklenen[0]]);
  İşaretliYerler(*f.AyetMetniKutusu[d.çeviri - 1], ifade);
  // 2 - çeviri picks the other box, so translation 1 checks box 1 and translation 2 checks box 0.
  // The unsearched translation carries no marks.
  HiçKırmızıYok(*f.AyetMetniKutusu[2 - d.çeviri]);

  // Every listed verse shows its occurrences.
  for (int satır = 1; satır < f.AyetListesi->count(); ++satır) {
    f.AyetListesi->setCurrentRow(satır);
    İşaretliYerler(*f.AyetMetniKutusu[d.çeviri - 1], ifade);
  }
  EXPECT_TRUE(f.BulButonu->isEnabled());
  EXPECT_TRUE(f.ÇıkışButonu->isEnabled());
}

// The cases mix upper and lower case with Turkish dotted and dotless i, an apostrophe, overlapping
// hits and circumflex letters.
INSTANTIATE_TEST_SUITE_P(İfadeler, AramaSonucu,
                         ::testing::Values(AramaDurumu{2, 1, "İSRAİL"}, AramaDurumu{2, 2, "ŞEYTAN"},
                                           AramaDurumu{2, 2, "şeytan"}, AramaDurumu{24, 2, "IŞIK"},
                                           AramaDurumu{1, 1, "allah'a"}, AramaDurumu{15, 1, ".."},
                                           AramaDurumu{1, 1, "allah"},
                                           // The circumflex letters, typed and not typed.
                                           AramaDurumu{55, 1, "rahman"}, AramaDurumu{2, 1, "KÂFİR"},
                                           AramaDurumu{2, 1, "ilah"},
                                           AramaDurumu{1, 1, "RAHİM'DİR"},
                                           AramaDurumu{1, 1, "rahîm'dir"},
                                           AramaDurumu{2, 2, "kâfir"}));

TEST_F(SuredeArama, KesmeİşaretiDüzAksanOlarakYazılırMetnindekiKesmeyiBulur) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "allah'a");
  // A typed apostrophe is stored in the box as an acute accent (U+00B4).
  EXPECT_EQ(f.AnahtarSözcüğeGöreBulKutusu->text(), QStringLiteral("allah´a"));
  QTest::mouseClick(f.BulButonu, Qt::LeftButton);
  // Clicking Bul gives the same result as Enter, here in the sura shown at start.
  EXPECT_EQ(Liste(*f.AyetListesi), QStringList{"2"});
  EXPECT_EQ(f.Etiket[10]->text(), "1 ayet bulundu!");
}

TEST_F(SuredeArama, ÜstÜsteGelenİkiNoktaİkiYerdeİşaretlenir) {
  AnaForm& f = Başlat();
  SureyeGit(f, 15);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  // The "\r" in the string presses Return after the two dots.
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "..\r");
  const ZenginMetinKutusu& kutu = *f.AyetMetniKutusu[0];
  ASSERT_TRUE(kutu.Text().endsWith("..."));
  const int son = static_cast<int>(kutu.Text().size());
  EXPECT_TRUE(KırmızıKalın(kutu, son - 3));
  EXPECT_TRUE(KırmızıKalın(kutu, son - 2));
  EXPECT_TRUE(KırmızıKalın(kutu, son - 1));
  // The three final dots are covered by the two overlapping hits, and the character before them
  // stays unmarked.
  EXPECT_FALSE(KırmızıKalın(kutu, son - 4));
}

TEST_F(SuredeArama, TekKarakterdeDüğmelerKapalıEnterUyarır) {
  AnaForm& f = Başlat();
  SureyeGit(f, 2);
  const QStringList ayetler = Liste(*f.AyetListesi);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);
  // Enter in an empty box raises no message at all, unlike Enter with one letter.
  EXPECT_TRUE(mesajlar_.empty());  // an empty box ignores Enter
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "a");
  EXPECT_FALSE(f.BulButonu->isEnabled());
  EXPECT_FALSE(f.TümSurelerdeBulButonu->isEnabled());
  EXPECT_FALSE(f.TemizleButonu->isEnabled());
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].metin, "Lütfen, en az 2 harf giriniz!");
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Bilgi);
  EXPECT_EQ(mesajlar_[0].düğmeler, MesajDüğmeleri::Tamam);
  EXPECT_TRUE(mesajlar_[0].ortalamaPenceresi.has_value());
  EXPECT_FALSE(f.AramaSonucuModu);
  // The refused search leaves the verse list and the caption as they were.
  EXPECT_EQ(Liste(*f.AyetListesi), ayetler);
  EXPECT_EQ(f.Etiket[10]->text(), "Bulunacak Söz&cük");
}

TEST_F(SuredeArama, İkiKarakterleDüğmelerAçılırAyarMenüleriKapanır) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, "ab");
  EXPECT_TRUE(f.BulButonu->isEnabled());
  EXPECT_TRUE(f.TümSurelerdeBulButonu->isEnabled());
  EXPECT_TRUE(f.TemizleButonu->isEnabled());
  // While a phrase of two or more letters is in the box, both settings menus are disabled, and
  // deleting back to one letter brings them back.
  EXPECT_FALSE(f.AyarlarMenüsü->isEnabled());
  EXPECT_FALSE(f.AyarlarMenüsü1->isEnabled());
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Backspace);
  EXPECT_FALSE(f.BulButonu->isEnabled());
  EXPECT_TRUE(f.AyarlarMenüsü->isEnabled());
  EXPECT_TRUE(f.AyarlarMenüsü1->isEnabled());
}

TEST_F(SuredeArama, YirmiAltıncıKarakterAlınmaz) {
  AnaForm& f = Başlat();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, QString(26, u'e'));
  // The box holds at most 25 characters.
  EXPECT_EQ(f.AnahtarSözcüğeGöreBulKutusu->text(), QString(25, u'e'));
}

struct BulunamayanDurumu {
  const char* ifade;
  int çeviri;
};

class BulunamayanArama : public AnaFormDüzeneği,
                         public ::testing::WithParamInterface<BulunamayanDurumu> {};

// Two spaces are a searchable phrase; the texts hold no double space, so nothing is found.
TEST_P(BulunamayanArama, YalnızArananKutuVeListeBoşalır) {
  AnaForm& f = Başlat();
  SureyeGit(f, 2);
  // Unlike the hit tests, this sets the radio button directly.
  if (GetParam().çeviri == 2) f.ÇeviriSeçeneği2->setChecked(true);
  const QString ifade = QString::fromUtf8(GetParam().ifade);
  // Precondition: the package has no hit for this phrase, so the app's empty result is the right
  // one.
  ASSERT_TRUE(PakettekiAyetler(GetParam().çeviri, 2, ifade).empty());
  // The other translation's box is saved first, to show the failed search leaves it alone.
  const QString öbürMetin = f.AyetMetniKutusu[2 - GetParam().çeviri]->Text();
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  QTest::keyClicks(f.AnahtarSözcüğeGöreBulKutusu, ifade);
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_EQ(f.Etiket[10]->text(), "Ayet bulunamadı!");
  EXPECT_EQ(f.AyetListesi->count(), 0);
  EXPECT_TRUE(f.AyetMetniKutusu[GetParam().çeviri - 1]->Text().isEmpty());
  EXPECT_EQ(f.AyetMetniKutusu[2 - GetParam().çeviri]->Text(), öbürMetin);
  EXPECT_EQ(QApplication::focusWidget(), f.AnahtarSözcüğeGöreBulKutusu);
  // Search mode starts even when nothing is found, and the focus stays in the box for a new
  // phrase.
  EXPECT_TRUE(f.AramaSonucuModu);
}

INSTANTIATE_TEST_SUITE_P(İfadeler, BulunamayanArama,
                         ::testing::Values(BulunamayanDurumu{"  ", 1}, BulunamayanDurumu{"  ", 2},
                                           BulunamayanDurumu{"zqx", 1},
                                           BulunamayanDurumu{"*[?#", 2}));

void AramaYap(AnaForm& f, int sure, const QString& ifade) {
  SureyeGit(f, sure);
  f.AnahtarSözcüğeGöreBulKutusu->setFocus();
  Yaz(f.AnahtarSözcüğeGöreBulKutusu, ifade);
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Return);
  ASSERT_TRUE(f.AramaSonucuModu);
}

void TümAyetlerİşaretsiz(const AnaForm& f, int sure) {
  EXPECT_FALSE(f.AramaSonucuModu);
  EXPECT_EQ(f.KurandakiSırasıEtiketi->text(), QString::number(sure));
  // The package's verse vector for a sura is indexed by verse number from 1, so it has one entry
  // more than the sura has verses.
  EXPECT_EQ(f.AyetListesi->count(), static_cast<int>(PaketMetinleri(1)[sure].size()) - 1);
  EXPECT_EQ(f.Etiket[10]->text(), "Bulunacak Söz&cük");
  for (const ZenginMetinKutusu* kutu : f.AyetMetniKutusu) HiçKırmızıYok(*kutu);
}

TEST_F(SuredeArama, BaşkaSureSeçmekAramaKipiniBitirir) {
  AnaForm& f = Başlat();
  AramaYap(f, 2, "şeytan");
  // A real click on row 4, which is sura 5, rather than setCurrentRow, so the list's mouse
  // handling runs.
  QTest::mouseClick(f.SureListesi->viewport(), Qt::LeftButton, {},
                    f.SureListesi->visualItemRect(f.SureListesi->item(4)).center());
  EXPECT_TRUE(f.AnahtarSözcüğeGöreBulKutusu->text().isEmpty());
  TümAyetlerİşaretsiz(f, 5);
  EXPECT_EQ(f.AyetListesi->currentRow(), 0);
  // Back in the normal view, verse 1 of the new sura shows in both boxes.
  EXPECT_EQ(f.AyetMetniKutusu[0]->Text(), PaketMetinleri(1)[5][1]);
  EXPECT_EQ(f.AyetMetniKutusu[1]->Text(), PaketMetinleri(2)[5][1]);
}

TEST_F(SuredeArama, TekKaraktereİnmekTümAyetleriVeBaşlığıGeriGetirir) {
  AnaForm& f = Başlat();
  AramaYap(f, 2, "allah");
  // "allah" minus three letters leaves "al"; two letters keep search mode.
  for (int i = 0; i < 3; ++i) QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Backspace);
  EXPECT_TRUE(f.AramaSonucuModu);  // two characters left: the hits stay
  // The fourth Backspace leaves "a", which ends search mode.
  QTest::keyClick(f.AnahtarSözcüğeGöreBulKutusu, Qt::Key_Backspace);
  TümAyetlerİşaretsiz(f, 2);
  // Outside search mode the one letter left in the box marks nothing.
  ASSERT_EQ(f.AnahtarSözcüğeGöreBulKutusu->text(), "a");
  f.AyetListesi->setCurrentRow(1);
  ASSERT_TRUE(f.AyetMetniKutusu[0]->Text().contains('a'));
  HiçKırmızıYok(*f.AyetMetniKutusu[0]);
}

TEST_F(SuredeArama, TemizleDüğmesiKutuyuBoşaltırOdağıVerir) {
  AnaForm& f = Başlat();
  AramaYap(f, 2, "İSRAİL");
  QTest::mouseClick(f.TemizleButonu, Qt::LeftButton);
  EXPECT_TRUE(f.AnahtarSözcüğeGöreBulKutusu->text().isEmpty());
  EXPECT_EQ(QApplication::focusWidget(), f.AnahtarSözcüğeGöreBulKutusu);
  TümAyetlerİşaretsiz(f, 2);
  // Temizle empties the box, and an empty box disables Temizle again.
  EXPECT_FALSE(f.TemizleButonu->isEnabled());
}

}  // namespace
