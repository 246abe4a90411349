// The about and error-report windows: the hover underline of their links.

#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <functional>
#include <memory>
#include <vector>

#include "fare.h"
#include "pencere_uretimi.h"

namespace {

// Counts a label's font changes: each one redraws it.
class YazıTipiSayacı : public QObject {
 public:
  // Installs itself on the label, so every event the label gets passes through eventFilter first.
  explicit YazıTipiSayacı(QWidget* denetim) { denetim->installEventFilter(this); }
  int sayı = 0;
  bool eventFilter(QObject*, QEvent* olay) override {
    if (olay->type() == QEvent::FontChange) ++sayı;
    // Returning false passes the event on to the label, so counting changes nothing.
    return false;
  }
};

// Where the mouse goes: a control of the window and a point on it (its middle if none).
struct Hedef {
  std::function<QWidget*(QDialog&)> denetim;
  // (-1, -1) is the mark FareyiGötür replaces with the widget's middle.
  QPoint yer = QPoint(-1, -1);
};

Hedef Adlı(const char* ad, QPoint yer = QPoint(-1, -1)) {
  // The name is looked up in the window passed at each step, so one Hedef serves every run's new
  // window.
  return {[ad](QDialog& p) { return p.findChild<QWidget*>(QString::fromUtf8(ad)); }, yer};
}
// Away from every control: bare panel, the frame's edge, the window's own area.
const Hedef ÇıplakAltlık = Adlı("Altlık", {3, 3});
const Hedef ÇerçeveKenarı = Adlı("Çerçeve", {3, 3});
const Hedef PencereAlanı{[](QDialog& p) { return &p; }, {3, 3}};

struct HoverAdımı {
  Hedef hedef;
  // One entry per name in HoverDurumu::bağlantılar, in that order.
  std::vector<bool> altıÇizili;  // each link's underline afterwards
};

// A window, the link labels to watch, and the mouse moves with each link's underline afterwards.
struct HoverDurumu {
  const char* ad;
  PencereÜretici pencere;
  std::vector<const char*> bağlantılar;
  std::vector<HoverAdımı> adımlar;
};
void PrintTo(const HoverDurumu& d, std::ostream* çıktı) { *çıktı << d.ad; }

class HoverTesti : public ::testing::TestWithParam<HoverDurumu> {};

TEST_P(HoverTesti, UnderlineFollowsTheMouseAndChangesOnlyWhenItDiffers) {
  const HoverDurumu& d = GetParam();
  std::unique_ptr<QDialog> pencere = d.pencere();
  pencere->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
  // The mouse may still stand where an earlier test left it; a move there would be no movement.
  FareyiGötür(pencere.get(), {3, 3});
  std::vector<QLabel*> bağlantılar;
  std::vector<std::unique_ptr<YazıTipiSayacı>> sayaçlar;
  // beklenenDeğişim counts how often a link's expected underline flips from step to step; önceki
  // starts false because every link must start plain.
  std::vector<int> beklenenDeğişim(d.bağlantılar.size(), 0);
  std::vector<bool> önceki(d.bağlantılar.size(), false);
  for (const char* ad : d.bağlantılar) {
    bağlantılar.push_back(pencere->findChild<QLabel*>(QString::fromUtf8(ad)));
    ASSERT_NE(bağlantılar.back(), nullptr) << ad;
    ASSERT_FALSE(bağlantılar.back()->font().underline());
    // The counter is installed after the starting check, so only font changes caused by the steps
    // count.
    sayaçlar.push_back(std::make_unique<YazıTipiSayacı>(bağlantılar.back()));
  }

  for (std::size_t adım = 0; adım < d.adımlar.size(); ++adım) {
    const HoverAdımı& a = d.adımlar[adım];
    FareyiGötür(a.hedef.denetim(*pencere), a.hedef.yer);
    for (std::size_t i = 0; i < bağlantılar.size(); ++i) {
      EXPECT_EQ(bağlantılar[i]->font().underline(), a.altıÇizili[i])
          << "step " << adım << ", " << d.bağlantılar[i];
      // In the about case the expected underline goes false, true for seven steps, false twice,
      // then true: three flips, so three font changes.
      if (a.altıÇizili[i] != önceki[i]) ++beklenenDeğişim[i];
      önceki[i] = a.altıÇizili[i];
    }
  }
  for (std::size_t i = 0; i < bağlantılar.size(); ++i)
    EXPECT_EQ(sayaçlar[i]->sayı, beklenenDeğişim[i]) << d.bağlantılar[i];
}

const Hedef Pirimtel = Adlı("PirimtelEtiketi");
const Hedef Web = Adlı("WebEtiketi");
const Hedef EPosta = Adlı("EPostaEtiketi");
// Another place on the same link: movement that must not redraw it.
const Hedef PirimtelKöşesi = Adlı("PirimtelEtiketi", {2, 2});
// A second point on the same link; the move is real movement yet must not redraw.
const Hedef WebKöşesi = Adlı("WebEtiketi", {2, 2});

// A panel point other than (3, 3), so moving there is real movement while the underline stays off.
const Hedef AltlığınBaşkaYeri = Adlı("Altlık", {4, 5});
template <typename Pencere>
Hedef EtiketSırası(int sıra) {
  // Reaches a label through the form's Etiket array; the step must run on a window of that type.
  return {[sıra](QDialog& p) { return static_cast<Pencere&>(p).Etiket[sıra]; }};
}
const Hedef HakkındaEtiketi2 = EtiketSırası<HakkındaFormu>(2);
const Hedef HakkındaEtiketi3 = EtiketSırası<HakkındaFormu>(3);
const Hedef HataEtiketi0 = EtiketSırası<HataBildirmeFormu>(0);
// These labels are not links; in the tables only bare Altlık clears an underline, while labels,
// the frame edge, the window's area and the button keep it.
const Hedef HataEtiketi1 = EtiketSırası<HataBildirmeFormu>(1);

// clang-format off
INSTANTIATE_TEST_SUITE_P(
    Tablo, HoverTesti,
    ::testing::Values(
        HoverDurumu{"HakkindaBaskaEtiketlerTutar", Hakkında, {"PirimtelEtiketi"},
                    {{Pirimtel,            {true}},
                     {PirimtelKöşesi,      {true}},
                     {HakkındaEtiketi3,    {true}},
                     {HakkındaEtiketi2,    {true}},
                     {Adlı("SimgeKutusu"), {true}},
                     {ÇerçeveKenarı,       {true}},
                     {PencereAlanı,        {true}},
                     {ÇıplakAltlık,        {false}},
                     {AltlığınBaşkaYeri,   {false}},
                     {Pirimtel,            {true}}}},
        HoverDurumu{"HataBildirmeDogrudanGecis", HataBildirme, {"WebEtiketi", "EPostaEtiketi"},
                    {{Web,          {true, false}},
                     {WebKöşesi,    {true, false}},
                     {EPosta,       {false, true}},
                     {Web,          {true, false}},
                     {ÇıplakAltlık, {false, false}}}},
        HoverDurumu{"HataBildirmeYalnizAltlikSiler", HataBildirme, {"WebEtiketi", "EPostaEtiketi"},
                    {{EPosta,                {false, true}},
                     {HataEtiketi1,          {false, true}},
                     {HataEtiketi0,          {false, true}},
                     {ÇerçeveKenarı,         {false, true}},
                     {PencereAlanı,          {false, true}},
                     {Adlı("KapatDüğmesi"),  {false, true}},
                     {ÇıplakAltlık,          {false, false}},
                     {AltlığınBaşkaYeri,     {false, false}}}}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });
// clang-format on

}  // namespace
