/*
 * Tests the context menu of the find-result window opened for the key "ibrahim". The menu has five
 * rows and no font settings item, and it opens only on right click, the Menu key or Shift+F10. The
 * tests check that Select All and Copy work on the verse box, and that Print and Word send a
 * heading built from the window's sura labels. Print sends the whole verse, while Word sends only
 * the selection.
 */
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QTest>

#include "bul_sonucu_formu.h"
#include "cups_pdf_kuyrugu.h"
#include "menu_yardimcisi.h"
#include "odt_okuma.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "soffice_yedegi.h"
#include "zengin_metin_kutusu.h"

namespace {

using BulSonucuMenüsü = Oturum;

QString Başlık(const BulSonucuDenetimleri& d) {
  // The heading is the sura name, then the revelation-order and Quran-order labels in parentheses,
  // the same shape as "Fatiha (5/1)".
  return d.SureAdıEtiketi->text() + " (" + d.İnişSırasıEtiketi->text() + "/" +
         d.KurandakiSırasıEtiketi->text() + ")";
}

// Left and middle clicks must not open the menu. With no selection, Copy and Word are disabled,
// and the menu's title is also checked.
TEST_F(BulSonucuMenüsü, YalnızcaSağTıklamaAçarAyarÖğesiYok) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, false);
  ZenginMetinKutusu* kutu = pencere->denetimler().AyetMetniKutusu;
  for (Qt::MouseButton düğme : {Qt::LeftButton, Qt::MiddleButton})
    EXPECT_FALSE(Tıkla(kutu, pencere->SağMenü(), düğme).açıldı) << düğme;
  kutu->SetSelStart(0);
  const AçılanMenü menü = Tıkla(kutu, pencere->SağMenü(), Qt::RightButton);
  ASSERT_TRUE(menü.açıldı);
  EXPECT_EQ(menü.yazılar, (QStringList{"Tümünü Seç", "", "Kopyala", "Yazdır", "Word'e Yapıştır"}));
  EXPECT_EQ(menü.etkinler, (QList<bool>{true, true, false, true, false}));
  EXPECT_EQ(pencere->SağMenü()->title(), QStringLiteral("Sağ Menü"));
}

TEST_F(BulSonucuMenüsü, TümünüSeçVeKopyala) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  ZenginMetinKutusu* kutu = pencere->denetimler().AyetMetniKutusu;
  Tıkla(kutu, pencere->SağMenü(), Qt::RightButton, QStringLiteral("Tümünü Seç"));
  EXPECT_EQ(kutu->SelLength(), kutu->Text().size());
  // The selection starts after the first space. With no space, indexOf gives -1 and the start
  // becomes 0. For "a bb c dd e" the start is 2 and the words are "bb c dd", length 7.
  kutu->SetSelStart(kutu->Text().indexOf(u' ') + 1);
  const QStringList sözcükler = kutu->Text().mid(kutu->SelStart()).split(u' ').mid(0, 3);
  kutu->SetSelLength(static_cast<int>(sözcükler.join(u' ').size()));
  Tıkla(kutu, pencere->SağMenü(), Qt::RightButton, QStringLiteral("Kopyala"));
  EXPECT_EQ(QApplication::clipboard()->text(), sözcükler.join(u' '));
}

TEST_F(BulSonucuMenüsü, WordeYapıştırSeçilenSureninBaşlığıyla) {
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, false);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  // Picking the second sura must change the labels, so they are checked to be non-empty before the
  // heading is built from them.
  d.SureListesi->setCurrentRow(1);
  ASSERT_FALSE(d.SureAdıEtiketi->text().isEmpty());
  // Characters 2 to 10 are selected, and only they are expected to reach Word.
  d.AyetMetniKutusu->SetSelStart(2);
  d.AyetMetniKutusu->SetSelLength(9);
  const QString seçili = d.AyetMetniKutusu->SelText();
  Tıkla(d.AyetMetniKutusu, pencere->SağMenü(), Qt::RightButton, QStringLiteral("Word'e Yapıştır"));
  const QStringList argümanlar = soffice.ArgümanlarıBekle();
  ASSERT_EQ(argümanlar.size(), 3);
  EXPECT_EQ(OdtMetni(soffice.AldığıDosya()), Başlık(d) + "\n\n" + seçili);
  EXPECT_TRUE(mesajlar_.isEmpty());
  QFile::remove(argümanlar[2]);
}

TEST_F(BulSonucuMenüsü, YazdırSeçilenSureninBaşlığıVeTümAyetle) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  // A four-character selection does not narrow the print, so the PDF must hold the whole verse.
  d.AyetMetniKutusu->SetSelStart(1);
  d.AyetMetniKutusu->SetSelLength(4);
  const QDateTime önce = QDateTime::currentDateTime();
  Tıkla(d.AyetMetniKutusu, pencere->SağMenü(), Qt::RightButton, QStringLiteral("Yazdır"));
  const QString okunan = PdfiBekle(önce, Başlık(d), d.AyetMetniKutusu->Text());
  EXPECT_TRUE(okunan.isEmpty()) << okunan.toStdString();
  EXPECT_TRUE(mesajlar_.isEmpty());
}

// Reaches the verse box by its caption's access key (Alt+M), as a reader without a mouse does.
void KlavyeyleOdakla(BulSonucuFormu& pencere) {
  // The window is activated and awaited first so that the Alt+M key click reaches it.
  pencere.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&pencere));
  QTest::keyClick(&pencere, Qt::Key_M, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), pencere.denetimler().AyetMetniKutusu);
}

TEST_F(BulSonucuMenüsü, MenüTuşuVeShiftF10İmleçteAçarTümünüSeçVeKopyala) {
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  ZenginMetinKutusu* kutu = pencere->denetimler().AyetMetniKutusu;
  for (QKeyCombination tuş : {QKeyCombination(Qt::Key_Menu), Qt::ShiftModifier | Qt::Key_F10}) {
    KlavyeyleOdakla(*pencere);
    kutu->SetSelStart(12);
    // The caret rectangle is mapped from viewport to global coordinates, because the menu position
    // is global.
    const QRect imleç(kutu->viewport()->mapToGlobal(kutu->cursorRect().topLeft()),
                      kutu->cursorRect().size());
    const AçılanMenü menü = Tuşla(kutu, pencere->SağMenü(), tuş);
    ASSERT_TRUE(menü.açıldı) << tuş.key();
    EXPECT_EQ(menü.yazılar,
              (QStringList{"Tümünü Seç", "", "Kopyala", "Yazdır", "Word'e Yapıştır"}));
    EXPECT_NEAR(menü.yer.left(), imleç.left(), 1);
    EXPECT_TRUE(std::abs(menü.yer.top() - imleç.bottom()) <= 1 ||
                std::abs(menü.yer.bottom() - imleç.bottom()) <= 1)
        << "menu " << menü.yer.top() << "-" << menü.yer.bottom() << ", caret " << imleç.top() << "-"
        << imleç.bottom();
  }
  // After the position checks, each key opens the menu again and picks an item.
  Tuşla(kutu, pencere->SağMenü(), Qt::Key_Menu, QStringLiteral("Tümünü Seç"));
  EXPECT_EQ(kutu->SelLength(), kutu->Text().size());
  Tuşla(kutu, pencere->SağMenü(), Qt::ShiftModifier | Qt::Key_F10, QStringLiteral("Kopyala"));
  EXPECT_EQ(QApplication::clipboard()->text(), kutu->Text());
}

TEST_F(BulSonucuMenüsü, KlavyeyleAçılanMenüKutuyuYazdırır) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  QLineEdit anahtar(QStringLiteral("ibrahim"));
  auto pencere = PencereyiAç(anahtar, true);
  const BulSonucuDenetimleri& d = pencere->denetimler();
  // With the third sura chosen, the expected heading is read from the labels after the change.
  d.SureListesi->setCurrentRow(2);
  KlavyeyleOdakla(*pencere);
  const QDateTime önce = QDateTime::currentDateTime();
  ASSERT_TRUE(
      Tuşla(d.AyetMetniKutusu, pencere->SağMenü(), Qt::Key_Menu, QStringLiteral("Yazdır")).açıldı);
  const QString okunan = PdfiBekle(önce, Başlık(d), d.AyetMetniKutusu->Text());
  EXPECT_TRUE(okunan.isEmpty()) << okunan.toStdString();
  EXPECT_TRUE(mesajlar_.isEmpty());
}

}  // namespace
