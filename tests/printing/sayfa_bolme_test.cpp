// Page breaks chosen line by line, with stretches kept on one page.

#include "sayfa_bolme.h"

#include <gtest/gtest.h>

namespace {

// n lines of height h one under another, with a gap g above each line listed in aralıklı.
QList<SatırYeri> Satırlar(int n, double h = 10, QList<int> aralıklı = {}, double g = 5) {
  QList<SatırYeri> satırlar;
  double y = 0;
  for (int i = 0; i < n; ++i) {
    if (aralıklı.contains(i)) y += g;
    satırlar << SatırYeri{y, y + h};
    y += h;
  }
  return satırlar;
}

struct Durum {
  const char* ad;
  QList<SatırYeri> satırlar;
  double yükseklik;
  QList<BölünmezSatırlar> bölünmezler;
  QList<int> başlar;
};

class SayfaBölme : public ::testing::TestWithParam<Durum> {};

TEST_P(SayfaBölme, SayfalarınİlkSatırları) {
  const Durum& d = GetParam();
  EXPECT_EQ(SayfaBaşları(d.satırlar, d.yükseklik, d.bölünmezler), d.başlar) << d.ad;
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, SayfaBölme,
    ::testing::Values(
        Durum{"empty document", {}, 100, {}, {}},
        Durum{"fits on one page", Satırlar(10), 100, {}, {0}},
        Durum{"a line just past the end goes over", Satırlar(11), 100, {}, {0, 10}},
        // The gap above a page's first line is left on the page before.
        Durum{"a page starts at its first line", Satırlar(20, 10, {10}), 100, {}, {0, 10}},
        Durum{"gaps within a page count", Satırlar(11, 10, {5}), 100, {}, {0, 9}},
        Durum{"a run crossing the end moves whole", Satırlar(20), 100, {{8, 12}}, {0, 8, 18}},
        Durum{"a run ending at the end stays", Satırlar(20), 100, {{8, 9}}, {0, 10}},
        Durum{"a run taller than a page is split", Satırlar(30), 100, {{5, 20}}, {0, 10, 20}},
        Durum{"a run opening the page is not moved", Satırlar(30), 100, {{10, 25}}, {0, 10, 20}},
        Durum{"runs one after another",
              Satırlar(25),
              100,
              {{0, 3}, {4, 7}, {8, 11}, {12, 15}, {16, 19}},
              {0, 8, 16}},
        Durum{"a line taller than a page has its own",
              {{0, 10}, {10, 250}, {250, 260}},
              100,
              {},
              {0, 1, 2}}),
    [](const ::testing::TestParamInfo<Durum>& bilgi) {
      std::string ad = bilgi.param.ad;
      for (char& c : ad)
        if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
      return ad;
    });

}  // namespace
