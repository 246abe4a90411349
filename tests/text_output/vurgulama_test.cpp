/*
 * Checks the highlighting of a phrase in a rich text box. Every occurrence must end red and bold
 * while the rest stays plain, no selection may remain, the caret must stand one character into the
 * last occurrence, and the text must be unchanged. Matching ignores letter case, including the
 * dotted and dotless i pairs in the ways the cases set out, and treats three apostrophe forms as
 * one. The EskiVurgu cases check that an old highlight is cleared when the caret stands in red
 * text and left alone when it stands in black. The last case compares one call against colouring
 * step by step in a visible, scrolling box, pixel for pixel.
 */
#include "vurgulama.h"

#include <gtest/gtest.h>

#include <QScrollBar>
#include <QTest>
#include <algorithm>

#include "bicim_okuma.h"
#include "metin_karsilastirma.h"
#include "zengin_metin_kutusu.h"

namespace {

// Characters covered by occurrences starting at the given places.
QList<int> KaplananYerler(const QList<int>& başlangıçlar, int uzunluk) {
  // Overlapping occurrences share characters, so each character is added once: starts {0, 1} with
  // length 2 give 0, 1 and then 1, 2, kept as {0, 1, 2}.
  QList<int> yerler;
  for (int b : başlangıçlar)
    for (int i = b; i < b + uzunluk; ++i)
      if (!yerler.contains(i)) yerler.append(i);
  // Sorted ascending, the order in which KırmızıKalınYerler reports its places, so the two lists
  // compare element by element whatever order the starts were given in.
  std::sort(yerler.begin(), yerler.end());
  return yerler;
}

struct VurguDurumu {
  const char* ad;  // ASCII: test names allow no other letters
  QString metin;
  QString ifade;
  QList<int> başlangıçlar;  // where the occurrences start
};

// Lets gtest show a failing case by its name instead of dumping the struct's bytes.
void PrintTo(const VurguDurumu& d, std::ostream* os) { *os << d.ad; }

class Vurgulama : public ::testing::TestWithParam<VurguDurumu> {};

TEST_P(Vurgulama, HerGeçtiğiYerKırmızıKalınGerisiDüz) {
  const VurguDurumu& d = GetParam();
  ZenginMetinKutusu kutu;
  kutu.SetText(d.metin);
  İfadeyiVurgula(kutu, d.ifade);
  EXPECT_EQ(KırmızıKalınYerler(kutu), KaplananYerler(d.başlangıçlar, d.ifade.size()));
  EXPECT_TRUE(GerisiDüzMü(kutu));
  EXPECT_EQ(kutu.SelLength(), 0) << "nothing stays selected";
  // With no occurrence the caret is expected at 1. Otherwise it is one past the start of the last
  // occurrence: "Rab ve rab" with starts {0, 7} gives 8.
  const int sonraki = d.başlangıçlar.isEmpty() ? 1 : d.başlangıçlar.last() + 1;
  EXPECT_EQ(kutu.SelStart(), sonraki) << "the caret stands one into the last occurrence";
  // Highlighting may change only formatting, never the characters.
  EXPECT_EQ(kutu.Text(), d.metin);
}

INSTANTIATE_TEST_SUITE_P(
    Durumlar, Vurgulama,
    ::testing::Values(
        VurguDurumu{"Ortusen", QStringLiteral("aaa"), QStringLiteral("aa"), {0, 1}},
        VurguDurumu{"IkiKez", QStringLiteral("Rab ve rab"), QStringLiteral("RAB"), {0, 7}},
        VurguDurumu{"BuyukNoktaliI",
                    QStringLiteral("İbrahim ile ibrahim"),
                    QStringLiteral("ibrahim"),
                    {0, 12}},
        VurguDurumu{"KucukNoktalii",
                    QStringLiteral("İbrahim ile ibrahim"),
                    QStringLiteral("İBRAHİM"),
                    {0, 12}},
        VurguDurumu{
            "NoktasizIEsleser", QStringLiteral("Işık ışık isik"), QStringLiteral("IŞI"), {0, 5}},
        VurguDurumu{"NoktasizIileEslesmez", QStringLiteral("ilim"), QStringLiteral("IL"), {}},
        VurguDurumu{"KesmeIsaretiBicimleri",
                    QStringLiteral("Allah'ın ve Allah’ın"),
                    QStringLiteral("allah´ın"),
                    {0, 12}},
        VurguDurumu{"IkiBosluk", QStringLiteral("a  b   c"), QStringLiteral("  "), {1, 4, 5}},
        VurguDurumu{"Yok", QStringLiteral("Fatiha suresi"), QStringLiteral("bakara"), {}},
        VurguDurumu{
            "SondaBiten", QStringLiteral("sabır ve sabır"), QStringLiteral("Sabır"), {0, 9}}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

TEST(EskiVurgu, İmleçKırmızıdaykenHepsiSiyahaDöner) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("rab ve rab"));
  İfadeyiVurgula(kutu, QStringLiteral("rab"));
  // After highlighting, the caret stands at 8, inside the last red "rab". That is the situation
  // this test needs, and without a red run there would be nothing to clear.
  ASSERT_FALSE(KırmızıKalınYerler(kutu).isEmpty());
  EskiVurguyuTemizle(kutu);
  EXPECT_TRUE(KırmızıKalınYerler(kutu).isEmpty());
  EXPECT_TRUE(GerisiDüzMü(kutu));
}

// A red, bold run is made by hand over 0..2 and the caret is moved to 5, in the black "ve".
// Clearing must leave both the run and the caret as they were.
TEST(EskiVurgu, İmleçSiyahtaykenDokunmaz) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("rab ve rab"));
  kutu.SetSelStart(0);
  kutu.SetSelLength(3);
  kutu.SetSelColor(0x0000FF);
  kutu.SetSelBold(true);
  kutu.SetSelStart(5);
  EskiVurguyuTemizle(kutu);
  EXPECT_EQ(KırmızıKalınYerler(kutu), (QList<int>{0, 1, 2}));
  EXPECT_EQ(kutu.SelStart(), 5);
}

TEST(EskiVurgu, TemizlenenKutuYenidenVurgulanır) {
  ZenginMetinKutusu kutu;
  kutu.SetText(QStringLiteral("nur ve nur"));
  İfadeyiVurgula(kutu, QStringLiteral("nur"));
  EskiVurguyuTemizle(kutu);
  // Only "ve" at 4 and 5 may be red afterwards; anything left from "nur" would show up here.
  İfadeyiVurgula(kutu, QStringLiteral("ve"));
  EXPECT_EQ(KırmızıKalınYerler(kutu), (QList<int>{4, 5}));
  EXPECT_TRUE(GerisiDüzMü(kutu));
}

// The colour and the weight are given together, so the text is laid out once for each
// occurrence; the box must end as it would with one step after the other, scrolled as far.
TEST(Vurgulama, BirlikteVerilenRenkVeKalınlıkAyrıAyrıVerilmişGibi) {
  // Repeated twelve times so the text overflows a 220 by 70 box and reaching later occurrences
  // forces scrolling.
  const QString metin =
      QStringLiteral("Allah ve Resulü, gökler ve yer, gece ve gündüz; ").repeated(12);
  const QString ifade = QStringLiteral("ve");
  ZenginMetinKutusu tek, ayrı;
  for (ZenginMetinKutusu* kutu : {&tek, &ayrı}) {
    kutu->resize(220, 70);  // a few lines show: reaching the later occurrences scrolls
    kutu->show();
    // Both boxes are the same size and on screen, so their layout and scrolling are real and
    // comparable.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(kutu));
    kutu->SetText(metin);
  }
  İfadeyiVurgula(tek, ifade);
  // Each occurrence is coloured, then made bold, as separate steps, each of which may lay the text
  // out again.
  for (int yer : GeçtiğiYerler(ayrı.Text(), ifade)) {
    ayrı.SetSelStart(yer);
    ayrı.SetSelLength(static_cast<int>(ifade.size()));
    ayrı.SetSelColor(0x000000FF);
    ayrı.SetSelBold(true);
  }
  // Moving the caret one past the start of the last occurrence matches what İfadeyiVurgula leaves.
  // Setting the start also drops the selection.
  ayrı.SetSelStart(ayrı.SelStart() + 1);

  // Without overflow there would be no scrolling and the scroll comparisons below would prove
  // nothing.
  ASSERT_GT(tek.verticalScrollBar()->maximum(), 0) << "the text must overflow the box";
  EXPECT_GT(tek.verticalScrollBar()->value(), 0);
  EXPECT_EQ(tek.verticalScrollBar()->value(), ayrı.verticalScrollBar()->value());
  EXPECT_EQ(KırmızıKalınYerler(tek), KırmızıKalınYerler(ayrı));
  EXPECT_EQ(tek.SelStart(), ayrı.SelStart());
  // The images also capture the scroll position, the caret and the formatting that the checks
  // above compare separately.
  EXPECT_EQ(tek.grab().toImage(), ayrı.grab().toImage());
}

}  // namespace
