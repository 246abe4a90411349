// The about and error-report windows: their links open the addresses; Esc and the button close.

#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "adres_kaydedici.h"
#include "adresler.h"
#include "pencere_uretimi.h"

namespace {

// A link label's object name, the window holding it, and the exact address a click must hand to
// the desktop.
struct BağlantıDurumu {
  const char* ad;
  PencereÜretici pencere;
  const char* bağlantı;
  QString adres;
};
void PrintTo(const BağlantıDurumu& d, std::ostream* çıktı) { *çıktı << d.ad; }

class BağlantıTesti : public ::testing::TestWithParam<BağlantıDurumu> {};

TEST_P(BağlantıTesti, EachClickOpensTheAddressAndTheWindowStays) {
  const BağlantıDurumu& d = GetParam();
  // Registered before any click, so each address lands in adresler and no browser or mail program
  // starts.
  AdresKaydedici kaydedici;
  std::unique_ptr<QDialog> pencere = d.pencere();
  pencere->show();
  auto* etiket = pencere->findChild<QLabel*>(QString::fromUtf8(d.bağlantı));
  ASSERT_NE(etiket, nullptr);
  // The pointing-hand cursor shows the user the label can be clicked.
  EXPECT_EQ(etiket->cursor().shape(), Qt::PointingHandCursor);

  QTest::mouseClick(etiket, Qt::LeftButton);
  EXPECT_EQ(kaydedici.adresler, QStringList{d.adres});
  // A second click must open the address again, giving two equal entries.
  QTest::mouseClick(etiket, Qt::LeftButton);
  EXPECT_EQ(kaydedici.adresler, QStringList(2, d.adres));
  // Opening a link leaves the dialog open.
  EXPECT_TRUE(pencere->isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Tablo, BağlantıTesti,
    ::testing::Values(BağlantıDurumu{"Pirimtel", Hakkında, "PirimtelEtiketi", ÜreticiWebSitesi},
                      BağlantıDurumu{"MesajSayfasi", HataBildirme, "WebEtiketi",
                                     ÜreticiWebSitesi + "/asp/mesaj/mesaj.asp?ProgramAdi=Selvaran"},
                      BağlantıDurumu{"EPosta", HataBildirme, "EPostaEtiketi",
                                     "mailto:" + ÜreticiEPostaAdresi}),
    [](const auto& bilgi) { return std::string(bilgi.param.ad); });

struct KapanışDurumu {
  const char* ad;
  PencereÜretici pencere;
  std::function<void(QDialog&)> kapat;
};
void PrintTo(const KapanışDurumu& d, std::ostream* çıktı) { *çıktı << d.ad; }

class KapanışTesti : public ::testing::TestWithParam<KapanışDurumu> {};

TEST_P(KapanışTesti, EscapeOrTheCloseButtonClosesTheWindow) {
  std::unique_ptr<QDialog> pencere = GetParam().pencere();
  pencere->show();
  // Until the window is exposed, key and mouse events may not reach it.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(pencere.get()));
  ASSERT_TRUE(pencere->isModal());
  GetParam().kapat(*pencere);
  EXPECT_FALSE(pencere->isVisible());
  // Esc and the button both end the dialog as Rejected.
  EXPECT_EQ(pencere->result(), QDialog::Rejected);
}

void Esc(QDialog& p) { QTest::keyClick(&p, Qt::Key_Escape); }
void KapatTıkla(QDialog& p) {
  auto* düğme = p.findChild<QPushButton*>("KapatDüğmesi");
  // An ASSERT in this void helper returns only from the helper; the test then goes on to its
  // visibility checks.
  ASSERT_EQ(düğme->text(), "Kapat (Esc)");
  QTest::mouseClick(düğme, Qt::LeftButton);
}

// Each of the two windows is closed both ways.
INSTANTIATE_TEST_SUITE_P(Tablo, KapanışTesti,
                         ::testing::Values(KapanışDurumu{"HakkindaEsc", Hakkında, Esc},
                                           KapanışDurumu{"HakkindaKapat", Hakkında, KapatTıkla},
                                           KapanışDurumu{"HataBildirmeEsc", HataBildirme, Esc},
                                           KapanışDurumu{"HataBildirmeKapat", HataBildirme,
                                                         KapatTıkla}),
                         [](const auto& bilgi) { return std::string(bilgi.param.ad); });

}  // namespace
