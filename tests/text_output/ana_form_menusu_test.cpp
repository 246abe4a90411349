/*
 * Tests the context menu of the main form's two verse boxes. The menu is opened by right click, by
 * the Menu key or by Shift+F10, and the tests check its labels, which items are enabled, where it
 * appears and what each item does: select all, copy to the clipboard, print to the default CUPS
 * queue (read back from the PDF), and hand the text to soffice through SofficeYedeği. Each test
 * calls Başlat first and then focuses a box with Odakla or KlavyeyleOdakla. The order matters
 * because the menu works on the box recorded in EtkinMetinKutusu. Shown messages are checked
 * through mesajlar_.
 */
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QMimeData>
#include <QRegularExpression>
#include <QTest>
#include <cerrno>
#include <cstring>

#include "ana_form_duzenegi.h"
#include "bicim_okuma.h"
#include "cups_pdf_kuyrugu.h"
#include "menu_yardimcisi.h"
#include "odt_okuma.h"
#include "soffice_yedegi.h"
#include "word_aktarimi.h"
#include "yazdirma.h"
#include "zengin_metin_kutusu.h"

namespace {

using AnaFormMenüsü = AnaFormDüzeneği;

// Labels are compared with the raw action text, so the access-key ampersands in the Word and
// settings items belong to the expected strings. An empty string in the expected lists holds the
// place of a row with no text.
const QString TümünüSeç = QStringLiteral("Tümünü Seç");
const QString Kopyala = QStringLiteral("Kopyala");
const QString Yazdır = QStringLiteral("Yazdır");
const QString Word = QStringLiteral("&Word'e Yapıştır");
const QString Ayarlar = QStringLiteral("&Yazı Tipi Ayarları...");
// The first sura in the Quran order: its order of revelation, then 1.
const QString FatihaBaşlığı = QStringLiteral("Fatiha (5/1)");

// Selects the first three words of the box (spaces may be no-break ones); returns them.
QString ÜçSözcükSeç(ZenginMetinKutusu* kutu) {
  auto sözcük = QRegularExpression(QStringLiteral("\\S+")).globalMatch(kutu->Text());
  // If the text has no non-space run, son stays 0 and the selection and result are empty. For "a
  // bc def gh" the third match ends at 8, so "a bc def" is selected.
  int son = 0;
  for (int i = 0; i < 3 && sözcük.hasNext(); ++i)
    son = static_cast<int>(sözcük.next().capturedEnd());
  // The start is set before the length so that the length counts from position 0.
  kutu->SetSelStart(0);
  kutu->SetSelLength(son);
  return kutu->Text().left(son);
}

// Gives the box the focus as a user does, by a left click into it.
void Odakla(AnaForm& f, int kutu) {
  // The click goes through the same helper as the menu tests, and the assertion proves the form
  // now counts this box as the active one.
  Tıkla(f.AyetMetniKutusu[kutu], f.SağMenü, Qt::LeftButton);
  ASSERT_EQ(f.EtkinMetinKutusu, kutu);
}

// With no selection, Copy and Word are disabled and the other rows are enabled. After three words
// are selected, every row is enabled. Only Select All and Copy show shortcuts.
TEST_F(AnaFormMenüsü, SağTıklamaSeçimYokkenKopyalaVeWordüGriAçar) {
  AnaForm& f = Başlat();
  for (int i : {0, 1}) {
    Odakla(f, i);
    // The test relies on this leaving no selection, which is why Copy and Word are expected greyed
    // out.
    f.AyetMetniKutusu[i]->SetSelStart(0);
    const AçılanMenü boş = Tıkla(f.AyetMetniKutusu[i], f.SağMenü, Qt::RightButton);
    ASSERT_TRUE(boş.açıldı);
    EXPECT_EQ(boş.yazılar, (QStringList{TümünüSeç, "", Kopyala, Yazdır, Word, "", Ayarlar}));
    EXPECT_EQ(boş.etkinler, (QList<bool>{true, true, false, true, false, true, true}));
    EXPECT_EQ(boş.kısayollar[0], QStringLiteral("Ctrl+A"));
    EXPECT_EQ(boş.kısayollar[2], QStringLiteral("Ctrl+C"));
    ÜçSözcükSeç(f.AyetMetniKutusu[i]);
    const AçılanMenü seçili = Tıkla(f.AyetMetniKutusu[i], f.SağMenü, Qt::RightButton);
    EXPECT_EQ(seçili.etkinler, (QList<bool>{true, true, true, true, true, true, true}));
  }
}

// The keys that open a context menu on Linux desktops.
const QKeyCombination MenüTuşu(Qt::Key_Menu);
// Plain F10 and a letter key are checked further down not to open the menu.
const QKeyCombination ShiftF10(Qt::ShiftModifier | Qt::Key_F10);

// Reaches a verse box by its caption's access key, as a reader without a mouse does.
void KlavyeyleOdakla(AnaForm& f, int kutu) {
  // Alt+1 reaches box 0 and Alt+2 reaches box 1. Both the widget focus and the form's active-box
  // index must follow.
  QTest::keyClick(&f, kutu == 0 ? Qt::Key_1 : Qt::Key_2, Qt::AltModifier);
  ASSERT_EQ(QApplication::focusWidget(), f.AyetMetniKutusu[kutu]);
  ASSERT_EQ(f.EtkinMetinKutusu, kutu);
}

// The caret of the box on the screen.
QRect İmleç(const ZenginMetinKutusu* kutu) {
  // cursorRect is in viewport coordinates, so it is mapped through the viewport to compare with
  // the menu's global geometry.
  const QRect yer = kutu->cursorRect();
  return {kutu->viewport()->mapToGlobal(yer.topLeft()), yer.size()};
}

TEST_F(AnaFormMenüsü, MenüTuşuVeShiftF10OdaktakiKutununMenüsünüİmleçteAçar) {
  AnaForm& f = Başlat();
  f.AyetListesi->setCurrentRow(1);
  for (int i : {0, 1}) {
    ZenginMetinKutusu* kutu = f.AyetMetniKutusu[i];
    for (QKeyCombination tuş : {MenüTuşu, ShiftF10}) {
      KlavyeyleOdakla(f, i);
      kutu->SetSelStart(12);  // the caret on the first line, away from the box's corner
      const QRect imleç = İmleç(kutu);
      const AçılanMenü menü = Tuşla(kutu, f.SağMenü, tuş);
      ASSERT_TRUE(menü.açıldı) << i << " " << tuş.key();
      EXPECT_EQ(menü.yazılar, (QStringList{TümünüSeç, "", Kopyala, Yazdır, Word, "", Ayarlar}));
      EXPECT_EQ(menü.etkinler, (QList<bool>{true, true, false, true, false, true, true}));
      // At the caret: from its left edge, under it (or over it where the screen ends).
      EXPECT_NEAR(menü.yer.left(), imleç.left(), 1) << i;
      EXPECT_TRUE(std::abs(menü.yer.top() - imleç.bottom()) <= 1 ||
                  std::abs(menü.yer.bottom() - imleç.bottom()) <= 1)
          << i << ": menu " << menü.yer.top() << "-" << menü.yer.bottom() << ", caret "
          << imleç.top() << "-" << imleç.bottom();
      EXPECT_EQ(QApplication::focusWidget(), kutu) << "the focus comes back to the box";
    }
    // Without Shift, F10 must not open the menu, and neither must an ordinary key.
    for (QKeyCombination tuş : {QKeyCombination(Qt::Key_F10), QKeyCombination(Qt::Key_A)})
      EXPECT_FALSE(Tuşla(kutu, f.SağMenü, tuş).açıldı) << tuş.key();
  }
}

TEST_F(AnaFormMenüsü, KlavyeyleTümünüSeçVeKopyala) {
  AnaForm& f = Başlat();
  for (int i : {1, 0}) {
    KlavyeyleOdakla(f, i);
    ZenginMetinKutusu* kutu = f.AyetMetniKutusu[i];
    Tuşla(kutu, f.SağMenü, MenüTuşu, TümünüSeç);
    EXPECT_EQ(kutu->SelLength(), kutu->Text().size());
    // The clipboard is preset so that the check proves Copy wrote it, not a value left from the
    // earlier pass.
    QApplication::clipboard()->setText(QStringLiteral("eski"));
    Tuşla(kutu, f.SağMenü, ShiftF10, Kopyala);
    EXPECT_EQ(QApplication::clipboard()->text(), kutu->Text());
  }
}

TEST_F(AnaFormMenüsü, KlavyeyleAçılanMenüOdaktakiKutuyuYazdırır) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  AnaForm& f = Başlat();
  for (const auto& [i, tuş] : {std::pair{1, MenüTuşu}, std::pair{0, ShiftF10}}) {
    KlavyeyleOdakla(f, i);
    // PdfiBekle only reads PDFs modified no earlier than one second before this moment, so older
    // prints are ignored.
    const QDateTime önce = QDateTime::currentDateTime();
    const AçılanMenü menü = Tuşla(f.AyetMetniKutusu[i], f.SağMenü, tuş, Yazdır);
    ASSERT_TRUE(menü.açıldı);
    // An empty result means a PDF with the heading, an empty line and this verse was found.
    // Otherwise it holds the text read from each recent PDF, or says none was printed.
    const QString okunan = PdfiBekle(önce, FatihaBaşlığı, f.AyetMetniKutusu[i]->Text());
    EXPECT_TRUE(okunan.isEmpty()) << "box " << i << ": " << okunan.toStdString();
  }
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(AnaFormMenüsü, SolVeOrtaTıklamaMenüyüAçmaz) {
  AnaForm& f = Başlat();
  for (int i : {0, 1}) {
    for (Qt::MouseButton düğme : {Qt::LeftButton, Qt::MiddleButton}) {
      EXPECT_FALSE(Tıkla(f.AyetMetniKutusu[i], f.SağMenü, düğme).açıldı) << i << " " << düğme;
    }
    // With the box's own policy set to PreventContextMenu, the built-in editing menu never appears
    // and only SağMenü serves.
    EXPECT_EQ(f.AyetMetniKutusu[i]->contextMenuPolicy(), Qt::PreventContextMenu)
        << "the box's own menu never shows";
  }
}

TEST_F(AnaFormMenüsü, MenüFareAltındakiniDeğilSonOdaklananKutuyuİşler) {
  AnaForm& f = Başlat();
  // Both orders are tried: one box holds the focus while the other is right-clicked.
  for (const auto& [odak, tıklanan] : {std::pair{1, 0}, std::pair{0, 1}}) {
    // Both selections are cleared first, so the lengths checked afterwards come from the menu
    // action alone.
    f.AyetMetniKutusu[0]->SetSelStart(0);
    f.AyetMetniKutusu[1]->SetSelStart(0);
    Odakla(f, odak);
    Tıkla(f.AyetMetniKutusu[tıklanan], f.SağMenü, Qt::RightButton, TümünüSeç);
    EXPECT_EQ(f.EtkinMetinKutusu, odak) << "a right click takes no focus";
    EXPECT_EQ(f.AyetMetniKutusu[odak]->SelLength(), f.AyetMetniKutusu[odak]->Text().size());
    EXPECT_EQ(f.AyetMetniKutusu[tıklanan]->SelLength(), 0);
  }
}

// An empty box must leave the selection at 0 and put nothing in mesajlar_ or bitişler_.
TEST_F(AnaFormMenüsü, TümünüSeçBoşKutudaHiçbirŞeySeçmezHataVermez) {
  AnaForm& f = Başlat();
  Odakla(f, 1);
  f.AyetMetniKutusu[1]->SetText(QString());
  Tıkla(f.AyetMetniKutusu[1], f.SağMenü, Qt::RightButton, TümünüSeç);
  EXPECT_EQ(f.AyetMetniKutusu[1]->SelLength(), 0);
  EXPECT_TRUE(mesajlar_.empty());
  EXPECT_TRUE(bitişler_.empty());
}

TEST_F(AnaFormMenüsü, KopyalaSeçiliÜçSözcüğüAynenPanoyaKoyar) {
  AnaForm& f = Başlat();
  f.AyetListesi->setCurrentRow(1);  // the first verse may be a single word
  for (int i : {0, 1}) {
    Odakla(f, i);
    const QString sözcükler = ÜçSözcükSeç(f.AyetMetniKutusu[i]);
    // Three whitespace-separated words split into exactly three parts, which a single-word verse
    // would fail.
    ASSERT_EQ(sözcükler.split(QRegularExpression("\\s")).size(), 3) << sözcükler.toStdString();
    QApplication::clipboard()->setText(QStringLiteral("eski"));
    Tıkla(f.AyetMetniKutusu[i], f.SağMenü, Qt::RightButton, Kopyala);
    EXPECT_EQ(QApplication::clipboard()->text(), sözcükler);
    // Copy must place plain text only, with no rich-text format beside it.
    EXPECT_EQ(QApplication::clipboard()->mimeData()->formats(), QStringList{"text/plain"});
  }
}

TEST_F(AnaFormMenüsü, YazdırBaşlığıKalınVeKutununTümMetniniVarsayılanYazıcıyaBasar) {
  CUPS_PDF_KUYRUGU_GEREKLI();
  AnaForm& f = Başlat();
  // The expected heading assumes Fatiha is the current sura at start.
  ASSERT_EQ(f.SureListesi->currentItem()->text(), QStringLiteral("Fatiha"));
  for (int i : {1, 0}) {
    Odakla(f, i);
    const QString ayet = f.AyetMetniKutusu[i]->Text();
    ÜçSözcükSeç(f.AyetMetniKutusu[i]);  // a selection does not narrow the print
    const QDateTime önce = QDateTime::currentDateTime();
    Tıkla(f.AyetMetniKutusu[i], f.SağMenü, Qt::RightButton, Yazdır);
    // The print box holds the heading, two newlines, then the whole verse, whatever is selected.
    EXPECT_EQ(f.YazdırKutusu->Text(), FatihaBaşlığı + "\n\n" + ayet);
    for (int yer = 0; yer < f.YazdırKutusu->Text().size(); ++yer)
      ASSERT_EQ(KarakterinBiçimi(*f.YazdırKutusu, yer).kalın, yer < FatihaBaşlığı.size()) << yer;
    const QString okunan = PdfiBekle(önce, FatihaBaşlığı, ayet);
    EXPECT_TRUE(okunan.isEmpty()) << "box " << i << ": " << okunan.toStdString();
  }
  EXPECT_TRUE(mesajlar_.empty());
}

TEST_F(AnaFormMenüsü, WordeYapıştırBaşlıkBoşSatırVeYalnızcaSeçimiGönderir) {
  // The Kaydeden kind keeps the arguments and the file it receives, for the checks below.
  SofficeYedeği soffice(SofficeYedeği::Tür::Kaydeden);
  AnaForm& f = Başlat();
  Odakla(f, 1);
  const QString sözcükler = ÜçSözcükSeç(f.AyetMetniKutusu[1]);
  Tıkla(f.AyetMetniKutusu[1], f.SağMenü, Qt::RightButton, Word);
  const QStringList argümanlar = soffice.ArgümanlarıBekle();
  // Exactly three arguments are expected: --writer, -n and a .fodt file.
  ASSERT_EQ(argümanlar.size(), 3) << argümanlar.join(' ').toStdString();
  EXPECT_EQ(argümanlar.mid(0, 2), (QStringList{"--writer", "-n"}));
  EXPECT_TRUE(argümanlar[2].endsWith(".fodt")) << argümanlar[2].toStdString();
  // Unlike printing, Word gets the heading, an empty line and only the selected words.
  EXPECT_EQ(OdtMetni(soffice.AldığıDosya()), FatihaBaşlığı + "\n\n" + sözcükler);
  EXPECT_TRUE(mesajlar_.empty());
  // The test deletes the file that was handed over.
  QFile::remove(argümanlar[2]);
}

TEST_F(AnaFormMenüsü, WordBulunamazsaOrtalanmışBilgiMesajı) {
  // With the Yok kind, one informational message with an OK button is expected, centred on a
  // window.
  SofficeYedeği soffice(SofficeYedeği::Tür::Yok);
  AnaForm& f = Başlat();
  Odakla(f, 0);
  ÜçSözcükSeç(f.AyetMetniKutusu[0]);
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::RightButton, Word);
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Bilgi);
  EXPECT_EQ(mesajlar_[0].metin, WordYokMesajı);
  EXPECT_EQ(mesajlar_[0].düğmeler, MesajDüğmeleri::Tamam);
  EXPECT_TRUE(mesajlar_[0].ortalamaPenceresi.has_value());
}

TEST_F(AnaFormMenüsü, WordBaşlatılamazsaHataKoduVeAçıklamasıyla) {
  // With the Başlamayan kind, a critical message is expected. Its lines are joined by CRLF pairs,
  // it carries the ENOENT code (2 on Linux, giving "Hata Kodu: 2"), and it ends with strerror's
  // text for that code.
  SofficeYedeği soffice(SofficeYedeği::Tür::Başlamayan);
  AnaForm& f = Başlat();
  Odakla(f, 0);
  ÜçSözcükSeç(f.AyetMetniKutusu[0]);
  Tıkla(f.AyetMetniKutusu[0], f.SağMenü, Qt::RightButton, Word);
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Kritik);
  const QString baş = QStringLiteral(
                          "Aşağıdaki hata nedeniyle Word başlatılamadı!\r\n\r\nHata Kodu: %1"
                          "\r\n\r\nHata Mesajı: ")
                          .arg(ENOENT);
  EXPECT_TRUE(mesajlar_[0].metin.startsWith(baş)) << mesajlar_[0].metin.toStdString();
  EXPECT_TRUE(mesajlar_[0].metin.endsWith(QString::fromLocal8Bit(std::strerror(ENOENT))))
      << mesajlar_[0].metin.toStdString();
  EXPECT_TRUE(mesajlar_[0].ortalamaPenceresi.has_value());
}

}  // namespace
