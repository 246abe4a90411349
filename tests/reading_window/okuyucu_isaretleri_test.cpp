// The reader's marks in the reading window, driven by keys: bookmarks, notes, the panel, the
// hatim, the place kept, export and import, and the store's faults as the reader meets them.

#include <gtest/gtest.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QCheckBox>
#include <QContextMenuEvent>
#include <QDir>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QMenu>
#include <QPainter>
#include <QProcess>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTimer>
#include <QToolTip>
#include <QTreeWidget>
#include <deque>
#include <functional>

#include "aktarim_dosyasi.h"
#include "arama_paneli.h"
#include "ayet_isaretleri.h"
#include "depo_acilisi.h"
#include "okuma_ayarlari.h"
#include "okuma_duzenegi.h"
#include "okuma_gorunumu.h"
#include "okuyucu_denetcisi.h"
#include "okuyucu_deposu.h"
#include "okuyucu_fiksturu.h"
#include "okuyucu_sorulari.h"
#include "ortak_depo.h"
#include "veri_kopyasi.h"

namespace {

class OkuyucuİşaretleriTesti : public OkumaDüzeneği {
 protected:
  void SetUp() override {
    OkumaDüzeneği::SetUp();
    OrtakDepoYolunuDeğiştir(Yol());
    QDir().mkpath(QFileInfo(Yol()).path());
    eskiMetin_ = MetinYanıtınıDeğiştir([this](QWidget*, const MetinSorusu& s) {
      sorular_ << s.etiket;
      std::optional<QString> yanıt;
      if (!metinler_.empty()) {
        yanıt = metinler_.front();
        metinler_.pop_front();
      }
      return yanıt;
    });
    eskiTarih_ = TarihYanıtınıDeğiştir([this](QWidget*, const TarihSorusu&) {
      auto yanıt = tarihler_.front();
      tarihler_.pop_front();
      return std::optional<std::optional<QDate>>(yanıt);
    });
    eskiDosya_ = DosyaYanıtınıDeğiştir([this](QWidget*, const DosyaSorusu&) { return dosya_; });
  }
  void TearDown() override {
    OkumaDüzeneği::TearDown();
    MetinYanıtınıDeğiştir(eskiMetin_);
    TarihYanıtınıDeğiştir(eskiTarih_);
    DosyaYanıtınıDeğiştir(eskiDosya_);
    OrtakDepoYolunuDeğiştir({});
  }
  QString Yol() const { return ev_.filePath(QStringLiteral("Pirimtel/Selvaran/okuyucu.sqlite")); }
  // The store as another process sees it.
  OkuyucuVerisi Depodaki() const { return OkuyucuDeposu(Yol()).TümünüOku(); }
  OkuyucuDenetçisi& O(OkumaPenceresi& p) { return *p.Okuyucu; }
  // Closed by its keys and opened again from the main window, which went to Fatiha 3
  // meanwhile; arada runs while the window is closed.
  OkumaPenceresi* KapatıpYenidenAç(OkumaPenceresi& p, const std::function<void()>& arada = {}) {
    QTest::keyClick(p.Metin, Qt::Key_W, Qt::ControlModifier);
    if (!QTest::qWaitFor([this] { return !form().OkumaPenceresiNesnesi(); })) return nullptr;
    AnaPenceredeSeç(QStringLiteral("Fatiha"), 3);
    if (arada) arada();
    form().activateWindow();
    if (!QTest::qWaitForWindowActive(&form())) return nullptr;
    QTest::keyClick(&form(), Qt::Key_O, Qt::ControlModifier);
    return form().OkumaPenceresiNesnesi();
  }
  QStringList PanelSatırları(OkumaPenceresi& p) {
    QStringList satırlar;
    QTreeWidget* liste = O(p).Panel->Liste;
    for (int i = 0; i < liste->topLevelItemCount(); ++i)
      satırlar << liste->topLevelItem(i)->data(0, Qt::AccessibleTextRole).toString() + u'|' +
                      liste->topLevelItem(i)->text(1);
    return satırlar;
  }

  QTemporaryDir ev_;
  std::deque<std::optional<QString>> metinler_;
  std::deque<std::optional<QDate>> tarihler_;
  QString dosya_;
  QStringList sorular_;

 private:
  MetinYanıtı eskiMetin_;
  TarihYanıtı eskiTarih_;
  DosyaYanıtı eskiDosya_;
};

TEST_F(OkuyucuİşaretleriTesti, PanelAçılıncaMetinYenidenDizilmezŞeritYanındaKalır) {
  OkumaPenceresi& p = Aç(QSize(1800, 900));
  AnaPenceredeSeç(QStringLiteral("Bakara"), 255);
  metinler_ = {QString()};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  const QTextDocument& belge = *p.Belge().belge;
  const auto şeritRengi = [this, &p] {
    const QRect yer = O(p).İşaretler->İşaretYeri({2, 255});
    if (yer.isEmpty()) return QColor();
    const QPoint orta = p.Metin->viewport()->mapTo(p.Metin, yer.center() - QPoint(0, 2));
    return p.Metin->grab().toImage().pixelColor(orta);
  };
  ASSERT_EQ(şeritRengi(), QColor(196, 120, 0));
  const int değer = p.Metin->verticalScrollBar()->value();
  const int solKenar = p.Metin->viewport()->x();
  int dizilme = 0;
  QObject::connect(belge.documentLayout(), &QAbstractTextDocumentLayout::update, p.Metin,
                   [&] { ++dizilme; });

  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(O(p).Panel->isVisible());
  QCoreApplication::processEvents();
  EXPECT_LT(p.Metin->viewport()->x(), solKenar) << "the panel took its room from the margins";
  EXPECT_EQ(dizilme, 0) << "nothing laid out again";
  EXPECT_EQ(p.Metin->verticalScrollBar()->value(), değer);
  EXPECT_EQ(şeritRengi(), QColor(196, 120, 0)) << "the ribbon moved with the text";
}

TEST_F(OkuyucuİşaretleriTesti, CtrlDYerİmiEklerİşaretGörünürPanelKuranSırasıyla) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Bakara"), 255);
  metinler_ = {QStringLiteral("Âyetü'l-Kürsî")};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(sorular_.value(0), QStringLiteral("Bakara 2:255 için ad (boş bırakılabilir):"));
  ASSERT_EQ(Depodaki().yerİmleri.size(), 1);
  EXPECT_EQ(Depodaki().yerİmleri[0].ad, QStringLiteral("Âyetü'l-Kürsî"));
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().contains({2, 255}));

  // The ribbon is drawn beside the verse, in the window as it is seen.
  const QRect yer = O(p).İşaretler->İşaretYeri({2, 255});
  ASSERT_FALSE(yer.isEmpty());
  const QImage görüntü = p.Metin->grab().toImage();
  const QPoint orta = p.Metin->viewport()->mapTo(p.Metin, yer.center() - QPoint(0, 2));
  EXPECT_EQ(görüntü.pixelColor(orta), QColor(196, 120, 0));

  // A bookmark without a name, on an earlier sura; a cancelled question adds none.
  AnaPenceredeSeç(QStringLiteral("Fatiha"), 1);
  metinler_ = {QString()};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  AnaPenceredeSeç(QStringLiteral("Fatiha"), 2);
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Depodaki().yerİmleri.size(), 2);

  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  ASSERT_TRUE(O(p).Panel->isVisible());
  EXPECT_EQ(PanelSatırları(p),
            (QStringList{QStringLiteral("Yer imi: Fatiha 1:1|"),
                         QStringLiteral("Yer imi: Bakara 2:255|Âyetü'l-Kürsî")}));

  // Ctrl+D on a bookmarked verse removes it, from the open panel too.
  AnaPenceredeSeç(QStringLiteral("Fatiha"), 1);
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Depodaki().yerİmleri.size(), 1);
  EXPECT_FALSE(O(p).İşaretler->Yerİmli().contains({1, 1}));
  EXPECT_EQ(PanelSatırları(p), QStringList{QStringLiteral("Yer imi: Bakara 2:255|Âyetü'l-Kürsî")});
  // The window changed its own list as it changed the store: reading the store again changes
  // nothing the reader sees.
  AnaPenceredeSeç(QStringLiteral("Fatiha"), 7);
  metinler_ = {QStringLiteral("son")};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  const auto tarihli = [&] {
    QStringList s = PanelSatırları(p);
    for (int i = 0; i < s.size(); ++i) s[i] += u'|' + O(p).Panel->Liste->topLevelItem(i)->text(2);
    return s;
  };
  const QStringList görülen = tarihli();
  ASSERT_EQ(görülen.size(), 2);
  O(p).Yenile();
  EXPECT_EQ(tarihli(), görülen);
}

// A cüz shows several suras: the current sura's bookmark stands beside its own verse, not
// beside a verse of the same number in the sura before.
TEST_F(OkuyucuİşaretleriTesti, CüzdeYerİmiKendiSuresininAyetinde) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Naziat"), 5);
  p.BirimMenüleri[1]->trigger();
  ASSERT_EQ(p.windowTitle(), QStringLiteral("Cüz 30 - Okuma"));
  metinler_ = {QString()};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Depodaki().yerİmleri.size(), 1);
  EXPECT_EQ(Depodaki().yerİmleri[0].sure, 79);
  const QRect yer = O(p).İşaretler->İşaretYeri({79, 5});
  ASSERT_FALSE(yer.isEmpty());
  const int sıra = AyetSırası(p.Belge().ayetler, 79, 5);
  ASSERT_GE(sıra, 0);
  QTextCursor imleç(p.Belge().belge.get());
  imleç.setPosition(p.Belge().ayetler[sıra].başlangıç);
  // Within the verse's top margin of its first line: verse 78:5 stands screens away.
  EXPECT_NEAR(yer.top(), p.Metin->cursorRect(imleç).top(), 16);
}

TEST_F(OkuyucuİşaretleriTesti, PanelEnterGiderF2AdlandırırDeleteSilerCtrlZGeriGetirir) {
  {
    OkuyucuDeposu depo(Yol());
    depo.YerİmiEkle(
        {36, 12, QStringLiteral("Yasin"), QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC)});
    depo.NotuYaz({18, 10, QStringLiteral("Kehf\nikinci satır"), QDateTime::currentDateTimeUtc()});
  }
  OkumaPenceresi& p = Aç();
  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  QTreeWidget* liste = O(p).Panel->Liste;
  ASSERT_TRUE(liste->hasFocus());
  EXPECT_EQ(PanelSatırları(p), (QStringList{QStringLiteral("Not: Kehf 18:10|Kehf"),
                                            QStringLiteral("Yer imi: Yasin 36:12|Yasin")}));
  liste->setCurrentItem(liste->topLevelItem(1));
  QTest::keyClick(liste, Qt::Key_Return);
  EXPECT_EQ(p.Sure(), 36);
  EXPECT_EQ(p.Ayet(), 12);
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "12") << "the main window follows";

  metinler_ = {QStringLiteral("Kalp")};
  QTest::keyClick(liste, Qt::Key_F2);
  EXPECT_EQ(Depodaki().yerİmleri.value(0).ad, QStringLiteral("Kalp"));
  EXPECT_EQ(PanelSatırları(p), (QStringList{QStringLiteral("Not: Kehf 18:10|Kehf"),
                                            QStringLiteral("Yer imi: Yasin 36:12|Kalp")}));

  liste->setCurrentItem(liste->topLevelItem(1));
  QTest::keyClick(liste, Qt::Key_Delete);
  liste->setCurrentItem(liste->topLevelItem(0));
  QTest::keyClick(liste, Qt::Key_Delete);
  EXPECT_TRUE(Depodaki().yerİmleri.isEmpty());
  EXPECT_TRUE(Depodaki().notlar.isEmpty());
  EXPECT_EQ(liste->topLevelItemCount(), 0);
  QTest::keyClick(liste, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PanelSatırları(p), QStringList{QStringLiteral("Not: Kehf 18:10|Kehf")});
  QTest::keyClick(liste, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(PanelSatırları(p), (QStringList{QStringLiteral("Not: Kehf 18:10|Kehf"),
                                            QStringLiteral("Yer imi: Yasin 36:12|Kalp")}));
  const OkuyucuVerisi geri = Depodaki();
  ASSERT_EQ(geri.yerİmleri.size(), 1);
  EXPECT_EQ(geri.yerİmleri[0].ad, QStringLiteral("Kalp"));
  EXPECT_EQ(geri.yerİmleri[0].tarih, QDateTime(QDate(2026, 3, 1), QTime(8, 0), Qt::UTC))
      << "brought back as it was";
  ASSERT_EQ(geri.notlar.size(), 1);
  EXPECT_EQ(geri.notlar[0].metin, QStringLiteral("Kehf\nikinci satır"));
}

TEST_F(OkuyucuİşaretleriTesti, NotİşaretliİpucundaVeAçılıncaAyetinAltında) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Kehf"), 10);
  const QString not_ = QStringLiteral("Mağara arkadaşları.\nİkinci satır.");
  metinler_ = {not_};
  QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(Depodaki().notlar.size(), 1);
  EXPECT_EQ(Depodaki().notlar[0].metin, not_);
  EXPECT_EQ(O(p).İşaretler->Notlar().value({18, 10}), not_);

  // The tooltip over the verse is its note.
  const QRect yer = O(p).İşaretler->İşaretYeri({18, 10});
  ASSERT_FALSE(yer.isEmpty());
  const QPoint üstü(p.Metin->viewport()->width() / 2, yer.center().y());
  QHelpEvent ipucu(QEvent::ToolTip, üstü, p.Metin->viewport()->mapToGlobal(üstü));
  QApplication::sendEvent(p.Metin->viewport(), &ipucu);
  EXPECT_EQ(QToolTip::text(), not_);

  // Opened, it stands under the verse: room is made below it, the next verse moves down.
  const int sonrakiÖnce = AyetinGörünümdekiYeri(p, 11);
  O(p).NotuAçKapat();
  EXPECT_TRUE(O(p).İşaretler->AçıkNotlar().contains({18, 10}));
  const int sonrakiSonra = AyetinGörünümdekiYeri(p, 11);
  EXPECT_GT(sonrakiSonra - sonrakiÖnce, p.Metin->fontMetrics().height() * 2);
  // The room is filled by the note's box, not left blank: it is drawn where the room was made.
  const QImage görüntü = p.Metin->grab().toImage();
  const QColor zemin = p.Metin->palette().color(QPalette::Base);
  const QPoint köşe = p.Metin->viewport()->pos();
  const int x = köşe.x() + qRound(p.Belge().belge->rootFrame()->frameFormat().leftMargin()) + 20;
  int boyalı = 0;
  for (int y = sonrakiÖnce; y < sonrakiSonra - 20; ++y)
    boyalı += görüntü.pixelColor(x, köşe.y() + y) != zemin;
  EXPECT_GT(boyalı, (sonrakiSonra - 20 - sonrakiÖnce) * 3 / 4);
  O(p).NotuAçKapat();
  EXPECT_EQ(AyetinGörünümdekiYeri(p, 11), sonrakiÖnce);

  // An empty text removes the note.
  metinler_ = {QString()};
  QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_TRUE(Depodaki().notlar.isEmpty());
}

// The search panel looks in the reader's notes too ("Notlarım"): a verse whose note holds the
// phrase is listed in Quran order and goes to its verse, and the list follows the notes as
// they are written, without a new search.
TEST_F(OkuyucuİşaretleriTesti, AramaPaneliNotlardaArarNotDeğişinceListeGüncellenir) {
  OkumaPenceresi& p = Aç(QSize(1300, 800));
  const auto notYaz = [&](const QString& sure, int ayet, const QString& metin) {
    AnaPenceredeSeç(sure, ayet);
    metinler_ = {metin};
    QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  };
  notYaz(QStringLiteral("Kehf"), 10, QStringLiteral("Mağara: ZÜMRÜDÜANKA gibi\nikinci satır"));
  notYaz(QStringLiteral("Fatiha"), 2, QStringLiteral("hamd; zümrüdüanka"));
  ASSERT_EQ(Depodaki().notlar.size(), 2);

  QTest::keyClick(p.Metin, Qt::Key_F, Qt::ControlModifier | Qt::ShiftModifier);
  AramaPaneli& panel = *p.AramaPaneliNesnesi;
  ASSERT_TRUE(panel.isVisible());
  EXPECT_TRUE(panel.NotlarKutusu->isChecked()) << "the notes are searched unless unchecked";
  const auto ara = [&](const QString& ifade) {
    panel.AramaKutusu->clear();
    Yaz(panel.AramaKutusu, ifade);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !panel.Bekleme->isActive(); }, 5000));
  };
  const auto satırlar = [&] {
    QStringList s;
    for (const Bulgu& b : panel.Bulgular()) s << QStringLiteral("%1|%2").arg(b.sure).arg(b.ayet);
    return s;
  };
  const auto satırMetni = [&](int i) {
    return panel.SonuçListesi->model()->index(i, 0).data().toString();
  };
  ara(QStringLiteral("Zümrüdüanka"));
  EXPECT_EQ(satırlar(), (QStringList{QStringLiteral("1|2"), QStringLiteral("18|10")}));
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("2 ayet bulundu"));
  EXPECT_EQ(satırMetni(1),
            QStringLiteral("Kehf 18:10 (notum): Mağara: ZÜMRÜDÜANKA gibi ikinci satır"));
  QDir().mkpath(QStringLiteral(SELVARAN_OKUYUCU_CIKTI));
  EXPECT_TRUE(p.grab().save(QStringLiteral(SELVARAN_OKUYUCU_CIKTI "/arama-notlarda.png")));
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Down);
  QTest::keyClick(panel.AramaKutusu, Qt::Key_Return);
  EXPECT_EQ(p.Sure(), 18);
  EXPECT_EQ(p.Ayet(), 10);

  // The note of the verse shown changes: its row goes; a new note elsewhere comes, in its place.
  metinler_ = {QStringLiteral("başka bir şey")};
  QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(satırlar(), QStringList{QStringLiteral("1|2")});
  notYaz(QStringLiteral("Bakara"), 255, QStringLiteral("Kürsî; zümrüdüanka yine"));
  EXPECT_EQ(satırlar(), (QStringList{QStringLiteral("1|2"), QStringLiteral("2|255")}));
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("2 ayet bulundu"));
  // A note removed from the side panel goes from the list too.
  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  QTreeWidget* liste = O(p).Panel->Liste;
  for (int i = 0; i < liste->topLevelItemCount(); ++i)
    if (liste->topLevelItem(i)->data(0, Qt::AccessibleTextRole).toString().contains("1:2"))
      liste->setCurrentItem(liste->topLevelItem(i));
  QTest::keyClick(liste, Qt::Key_Delete);
  EXPECT_EQ(satırlar(), QStringList{QStringLiteral("2|255")});
  QTest::keyClick(liste, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(satırlar(), (QStringList{QStringLiteral("1|2"), QStringLiteral("2|255")}));

  // A verse its translation and its note both hold is listed once, with the translation's line.
  ara(QStringLiteral("hamd"));
  const QStringList ikisi = satırlar();
  ASSERT_TRUE(ikisi.contains(QStringLiteral("1|2")));
  EXPECT_FALSE(satırMetni(static_cast<int>(ikisi.indexOf(QStringLiteral("1|2"))))
                   .contains(QStringLiteral("notum")));
  panel.NotlarKutusu->click();
  EXPECT_EQ(satırlar(), ikisi);

  // Unchecked, the notes are not searched, and the choice is kept.
  ara(QStringLiteral("zümrüdüanka"));
  EXPECT_TRUE(panel.Bulgular().isEmpty());
  EXPECT_EQ(panel.SayıEtiketi->text(), QStringLiteral("Hiçbir ayet bulunamadı"));
  p.close();
  OkumaPenceresi yeni;
  EXPECT_FALSE(yeni.AramaPaneliNesnesi->NotlarKutusu->isChecked());
}

// The disk full while the window writes: a small memory file system lies over the store's
// folder, in a mount namespace of this thread's own, and is filled up but for a few pages.
// Bookmarks are added by keys until one cannot be stored: it is said, nothing stored before is
// lost, the window goes on; once there is room the next one is stored.
TEST_F(OkuyucuİşaretleriTesti, DiskDolarkenEklenenSöylenirÖncekilerKalırYerAçılıncaYazılır) {
  if (::geteuid() != 0) GTEST_SKIP() << "a private mount namespace needs root";
  const QByteArray klasör = QFile::encodeName(QFileInfo(Yol()).path());
  ASSERT_EQ(::unshare(CLONE_NEWNS), 0);
  ASSERT_EQ(::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr), 0);
  ASSERT_EQ(::mount("tmpfs", klasör.constData(), "tmpfs", 0, "size=2m,mode=0700"), 0);
  // Gone with the store's last handle; the namespace itself is this thread's alone.
  const std::unique_ptr<const char, void (*)(const char*)> söküm(
      klasör.constData(), [](const char* k) { ::umount2(k, MNT_DETACH); });

  OkumaPenceresi& p = Aç();
  const auto ekle = [&](int ayet) {
    AnaPenceredeSeç(QStringLiteral("Bakara"), ayet);
    metinler_ = {QStringLiteral("ad %1").arg(ayet)};
    const std::size_t önce = mesajlar_.size();
    QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
    return mesajlar_.size() == önce;
  };
  QSet<int> saklanan;
  for (int ayet : {1, 2})
    if (ekle(ayet)) saklanan.insert(ayet);
  ASSERT_EQ(saklanan, (QSet<int>{1, 2}));

  const QString dolgu = QFileInfo(Yol()).path() + QStringLiteral("/.dolgu");
  {
    QFile f(dolgu);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    while (f.write(QByteArray(4096, 'd')) == 4096) {
    }
    ASSERT_TRUE(f.resize(f.size() - 16 * 4096));
  }
  int reddedilen = 0;
  for (int ayet = 3; ayet < 200 && !reddedilen; ++ayet) {
    if (ekle(ayet))
      saklanan.insert(ayet);
    else
      reddedilen = ayet;
  }
  ASSERT_NE(reddedilen, 0) << "the disk never filled";
  ASSERT_EQ(mesajlar_.size(), 1u);
  EXPECT_EQ(mesajlar_[0].simge, MesajSimgesi::Kritik);
  EXPECT_EQ(mesajlar_[0].metin, QStringLiteral("Değişiklik kaydedilemedi: diskte yer kalmadı. "
                                               "Daha önce kaydedilenler yerinde duruyor."));
  const auto depodakiAyetler = [&] {
    QSet<int> ayetler;
    for (const Yerİmi& y : Depodaki().yerİmleri) {
      EXPECT_EQ(y.ad, QStringLiteral("ad %1").arg(y.ayet));
      ayetler.insert(y.ayet);
    }
    return ayetler;
  };
  // Bakara's verses the window marks.
  const auto gösterilen = [&] {
    QSet<int> ayetler;
    for (const AyetYeri& y : O(p).İşaretler->Yerİmli())
      if (y.sure == 2) ayetler.insert(y.ayet);
    return ayetler;
  };
  EXPECT_EQ(depodakiAyetler(), saklanan);
  EXPECT_EQ(gösterilen(), saklanan) << "the window shows what is stored";
  // A note cannot be stored either, and is said the same way.
  metinler_ = {QStringLiteral("sığmayan not")};
  QTest::keyClick(p.Metin, Qt::Key_N, Qt::ControlModifier | Qt::ShiftModifier);
  ASSERT_EQ(mesajlar_.size(), 2u);
  EXPECT_EQ(mesajlar_[1].metin, mesajlar_[0].metin);
  EXPECT_TRUE(Depodaki().notlar.isEmpty());

  // Room again: the window goes on and stores the next one.
  ASSERT_TRUE(QFile::remove(dolgu));
  EXPECT_TRUE(ekle(reddedilen));
  saklanan.insert(reddedilen);
  EXPECT_EQ(depodakiAyetler(), saklanan);
  EXPECT_EQ(gösterilen(), saklanan);
  EXPECT_EQ(mesajlar_.size(), 2u);
}

TEST_F(OkuyucuİşaretleriTesti, HatimİlerlemesiDurumSatırındaCtrlRSayfaİşaretlerGeçmişHatimler) {
  const QDate bugün = QDate::currentDate();
  {
    OkuyucuDeposu depo(Yol());
    const qint64 eski = depo.HatimBaşlat(QDate(2025, 3, 1), QDate(2025, 3, 30));
    for (int c = 1; c <= 30; ++c) depo.Okundu(eski, HatimParçası::Cüz, c, QDate(2025, 3, c));
  }
  OkumaPenceresi& p = Aç();
  tarihler_ = {bugün.addDays(-13), bugün.addDays(16)};
  O(p).HatmeBaşla();
  OkuyucuVerisi veri = Depodaki();
  ASSERT_EQ(veri.hatimler.size(), 2);
  const qint64 kimlik = OkuyucuDeposu(Yol()).HatimleriOku().last().kimlik;
  {
    OkuyucuDeposu depo(Yol());
    for (int c = 1; c <= 12; ++c) depo.Okundu(kimlik, HatimParçası::Cüz, c, bugün.addDays(c - 14));
  }
  O(p).Yenile();
  // Ctrl+R marks the page at the top of the view: Yusuf 12:53 opens page 242 and cüz 13.
  AnaPenceredeSeç(QStringLiteral("Yusuf"), 53);
  QTest::keyClick(p.Metin, Qt::Key_R, Qt::ControlModifier);
  EXPECT_EQ(OkuyucuDeposu(Yol()).HatimleriOku().last().okunanSayfalar.keys(), QList<int>{242});
  EXPECT_EQ(O(p).HatimDurumu->text(),
            QStringLiteral("Hatim: 12 / 30 cüz · 242 / 604 sayfa · Bugün: 13., 14. cüz"));
  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(O(p).Panel->HatimDurumu->text(), O(p).HatimDurumu->text());
  ASSERT_EQ(O(p).GeçmişHatimlerMenüsü->actions().size(), 1);
  EXPECT_EQ(O(p).GeçmişHatimlerMenüsü->actions()[0]->text(),
            QStringLiteral("1 Mart 2025 – 30 Mart 2025"));
}

TEST_F(OkuyucuİşaretleriTesti, YerKaydırıldıkçaSaniyedeBirYazılırPencereOradaAçılır) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Yasin"), 1);
  // Scrolled by hand to verse 12, then a little further within it.
  QScrollBar* çubuk = p.Metin->verticalScrollBar();
  const int yer12 = çubuk->value() + AyetinGörünümdekiYeri(p, 12);
  çubuk->setValue(yer12 - 20);
  çubuk->setValue(yer12 + 2);
  EXPECT_NE(Depodaki().yer, (OkumaYeri{Birim::Sure, 36, 36, 12})) << "not at once";
  QTRY_COMPARE_WITH_TIMEOUT(Depodaki().yer, (std::optional<OkumaYeri>({Birim::Sure, 36, 36, 12})),
                            3000);
  // The main window goes elsewhere; the window is closed and opened again.
  OkumaPenceresi* yeni = KapatıpYenidenAç(p);
  ASSERT_TRUE(yeni);
  QTRY_COMPARE(yeni->Sure(), 36);
  EXPECT_EQ(yeni->Ayet(), 12);
  EXPECT_EQ(O(*yeni).ŞimdikiYer(), (OkumaYeri{Birim::Sure, 36, 36, 12}));
  EXPECT_EQ(form().AyetListesi->currentItem()->text(), "12");
}

TEST_F(OkuyucuİşaretleriTesti, MenüdenDışaVeİçeAktarBozukDosyaHiçbirŞeyDeğiştirmez) {
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Bakara"), 255);
  metinler_ = {QStringLiteral("Kürsî")};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  dosya_ = ev_.filePath(QStringLiteral("disari.json"));
  O(p).DışaAktarMenüsü->trigger();
  const AktarımOkuması okuma = AktarımDosyasınıAç(dosya_);
  ASSERT_TRUE(okuma.veri) << okuma.sorun.toStdString();
  EXPECT_EQ(okuma.veri->yerİmleri.value(0).ad, QStringLiteral("Kürsî"));
  EXPECT_TRUE(mesajlar_.back().metin.startsWith(QStringLiteral("Dışa aktarıldı: 1 yer imi")));

  OkuyucuVerisi başka;
  başka.yerİmleri = {{1, 1, {}, QDateTime::currentDateTimeUtc()},
                     {2, 300, {}, QDateTime::currentDateTimeUtc()}};
  dosya_ = ev_.filePath(QStringLiteral("kotu.json"));
  ASSERT_TRUE(AktarımDosyasınıYaz(başka, dosya_).isEmpty());
  O(p).İçeAktarMenüsü->trigger();
  EXPECT_EQ(mesajlar_.back().simge, MesajSimgesi::Kritik);
  EXPECT_TRUE(mesajlar_.back().metin.contains(QStringLiteral("Kur'an'da olmayan bir ayet: 2:300")))
      << mesajlar_.back().metin.toStdString();
  EXPECT_EQ(Depodaki().yerİmleri.size(), 1);

  başka.yerİmleri.removeLast();
  ASSERT_TRUE(AktarımDosyasınıYaz(başka, dosya_).isEmpty());
  O(p).İçeAktarMenüsü->trigger();
  EXPECT_EQ(mesajlar_.back().metin, QStringLiteral("Eklendi: 1 yer imi."));
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().contains({2, 255}));
  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  EXPECT_EQ(O(p).Panel->Liste->topLevelItemCount(), 2);
}

TEST_F(OkuyucuİşaretleriTesti, BozukDepoKenaraAlınırSonYedekSunulurPencereÇalışır) {
  {
    DepoAçılışı önceki = OkuyucuDeposunuAç(Yol(), QDateTime::currentDateTime().addDays(-2));
    önceki.depo->YerİmiEkle({2, 255, QStringLiteral("yedekte"), QDateTime::currentDateTimeUtc()});
    GünlükYedekAl(*önceki.depo, QDate::currentDate().addDays(-1));
  }
  ASSERT_EQ(Yedekler(Yol()).size(), 2);
  QFile dosya(Yol());
  ASSERT_TRUE(dosya.open(QIODevice::WriteOnly));
  dosya.write("bozuk");
  dosya.close();
  yanıtlar_ = {MesajYanıtı::Evet};
  OkumaPenceresi& p = Aç();
  ASSERT_FALSE(mesajlar_.empty());
  const Mesaj& mesaj = mesajlar_.front();
  EXPECT_EQ(mesaj.düğmeler, MesajDüğmeleri::EvetHayır);
  EXPECT_TRUE(mesaj.metin.contains(Yol())) << mesaj.metin.toStdString();
  EXPECT_TRUE(mesaj.metin.contains(QStringLiteral("okuyucu-bozuk-"))) << mesaj.metin.toStdString();
  EXPECT_EQ(
      QDir(QFileInfo(Yol()).path()).entryList({QStringLiteral("okuyucu-bozuk-*.sqlite")}).size(),
      1);
  // The backup took the new store's place.
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().empty());
  AnaPenceredeSeç(QStringLiteral("Bakara"), 255);
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().contains({2, 255}));
  metinler_ = {QString()};
  AnaPenceredeSeç(QStringLiteral("Bakara"), 1);
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(Depodaki().yerİmleri.size(), 2);
}

TEST_F(OkuyucuİşaretleriTesti, DahaYeniSürümünDeposundaDeğişiklikMenüleriKapalı) {
  {
    OkuyucuDeposu depo(Yol());
    depo.YerİmiEkle({1, 1, {}, QDateTime::currentDateTimeUtc()});
  }
  {
    OkuyucuDeposu depo(Yol());  // folds the log in, so that the bytes below are the whole store
  }
  DoğrudanÇalıştır(Yol(), "PRAGMA user_version = 9");
  OkumaPenceresi& p = Aç();
  ASSERT_FALSE(mesajlar_.empty());
  EXPECT_TRUE(mesajlar_.front().metin.contains(QStringLiteral("daha yeni bir sürümüyle")));
  EXPECT_FALSE(O(p).YerİmiMenüsü->isEnabled());
  EXPECT_FALSE(O(p).NotMenüsü->isEnabled());
  AnaPenceredeSeç(QStringLiteral("Fatiha"), 1);
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().contains({1, 1})) << "still read";
}

// The window adds bookmarks while a terminal import runs: both land.
TEST_F(OkuyucuİşaretleriTesti, PencereVeUçbirimdenİçeAktarmaAynıAndaİkisiDeKalır) {
  OkuyucuVerisi gelen;
  for (int i = 1; i <= 200; ++i)
    gelen.yerİmleri.append({3, i, QStringLiteral("uçbirim"), QDateTime::currentDateTimeUtc()});
  const QString dosya = ev_.filePath(QStringLiteral("gelen.json"));
  ASSERT_TRUE(AktarımDosyasınıYaz(gelen, dosya).isEmpty());
  OkumaPenceresi& p = Aç();
  AnaPenceredeSeç(QStringLiteral("Bakara"), 1);
  QProcess uçbirim;
  QProcessEnvironment ortam = QProcessEnvironment::systemEnvironment();
  ortam.insert(QStringLiteral("XDG_DATA_HOME"), ev_.path());
  uçbirim.setProcessEnvironment(ortam);
  for (int tur = 0; tur < 3; ++tur) {
    uçbirim.start(ProgramınKopyası(QStringLiteral(SELVARAN_PROGRAMI)),
                  {QStringLiteral("--ice-aktar"), dosya});
    ASSERT_TRUE(uçbirim.waitForStarted());
    for (int ayet = 1 + tur * 10; ayet <= 10 + tur * 10; ++ayet) {
      p.Göster(2, ayet);
      metinler_ = {QString()};
      QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
    }
    ASSERT_TRUE(uçbirim.waitForFinished(60000));
    EXPECT_EQ(uçbirim.exitCode(), 0) << uçbirim.readAllStandardError().toStdString();
  }
  const OkuyucuVerisi veri = Depodaki();
  EXPECT_EQ(veri.yerİmleri.size(), 230);
  EXPECT_TRUE(mesajlar_.empty());
}

}  // namespace

namespace {

// The window as a reader sees it with marks of all kinds and a hatim half done; the pictures go
// to the test output for the release notes.
TEST_F(OkuyucuİşaretleriTesti, PanelVeYarımHatimEkranı) {
  const QDate bugün = QDate::currentDate();
  {
    OkuyucuDeposu depo(Yol());
    const QDateTime t = QDateTime::currentDateTimeUtc().addDays(-3);
    depo.YerİmiEkle({1, 1, QStringLiteral("Her gün"), t});
    depo.YerİmiEkle({2, 255, QStringLiteral("Âyetü'l-Kürsî"), t.addDays(1)});
    depo.YerİmiEkle({2, 286, {}, t.addDays(1)});
    depo.YerİmiEkle({36, 1, QStringLiteral("Yasin"), t.addDays(2)});
    depo.NotuYaz(
        {2, 255, QStringLiteral("Kürsî: Allah'ın ilmi ve kudreti.\nSabah ve akşam okunur."), t});
    depo.NotuYaz({2, 286, QStringLiteral("Bakara'nın son ayeti: dua."), t.addDays(2)});
    depo.NotuYaz({18, 10, QStringLiteral("Ashab-ı Kehf'in duası."), t.addDays(2)});
    const qint64 h = depo.HatimBaşlat(bugün.addDays(-15), bugün.addDays(14));
    for (int c = 1; c <= 15; ++c) depo.Okundu(h, HatimParçası::Cüz, c, bugün.addDays(c - 16));
    for (int s = 302; s <= 308; ++s) depo.Okundu(h, HatimParçası::Sayfa, s, bugün);
  }
  OkumaPenceresi& p = Aç(QSize(1100, 700));
  AnaPenceredeSeç(QStringLiteral("Bakara"), 255);
  QTest::keyClick(p.Metin, Qt::Key_B, Qt::ControlModifier);
  O(p).NotuAçKapat();
  ASSERT_EQ(O(p).Panel->Liste->topLevelItemCount(), 7);
  EXPECT_EQ(O(p).HatimDurumu->text(),
            QStringLiteral("Hatim: 15 / 30 cüz · 308 / 604 sayfa · Bugün: 16. cüz"));
  const QString klasör = QStringLiteral(SELVARAN_OKUYUCU_CIKTI);
  QDir().mkpath(klasör);
  EXPECT_TRUE(p.grab().save(klasör + QStringLiteral("/panel-yer-imleri-notlar.png")));
  O(p).HatimMenüsü->popup(p.mapToGlobal(QPoint(100, 30)));
  QTest::qWait(50);
  QPixmap resim = p.grab();
  {
    QPainter boya(&resim);
    boya.drawPixmap(O(p).HatimMenüsü->geometry().topLeft() - p.geometry().topLeft(),
                    O(p).HatimMenüsü->grab());
  }
  O(p).HatimMenüsü->hide();
  EXPECT_TRUE(resim.save(klasör + QStringLiteral("/hatim-yarim.png")));
}

}  // namespace

namespace {

// Where the verse's first line stands in the view's viewport (a caret's width); a null rectangle
// when the text lacks the verse.
QRect AyetinAlanı(const OkumaPenceresi& p, AyetYeri ayet) {
  const int sıra = AyetSırası(p.Belge().ayetler, ayet.sure, ayet.ayet);
  if (sıra < 0) return {};
  QTextCursor imleç(p.Belge().belge.get());
  imleç.setPosition(p.Belge().ayetler[sıra].başlangıç);
  return p.Metin->cursorRect(imleç);
}

// A point inside the verse's first line, in the viewport.
QPoint AyetinNoktası(const OkumaPenceresi& p, AyetYeri ayet) {
  return {p.Metin->viewport()->width() / 2, AyetinAlanı(p, ayet).center().y()};
}

// The context menu opened over the point as a right click opens it, one of its items chosen.
void SağMenüden(OkumaPenceresi& p, const QPoint& nokta, QAction* öğe) {
  QWidget* görünüm = p.Metin->viewport();
  QTimer::singleShot(0, p.SağMenü, [&p, öğe] {
    p.SağMenü->setActiveAction(öğe);
    QTest::keyClick(p.SağMenü, Qt::Key_Return);
  });
  QTest::mousePress(görünüm, Qt::RightButton, {}, nokta);
  QContextMenuEvent olay(QContextMenuEvent::Mouse, nokta, görünüm->mapToGlobal(nokta));
  QApplication::sendEvent(görünüm, &olay);
  QTest::mouseRelease(görünüm, Qt::RightButton, {}, nokta);
  QCoreApplication::processEvents();  // the menu's verse is let go once it has closed
  // The desktop gives the keys back to the window; the offscreen platform leaves that to us.
  QApplication::setActiveWindow(&p);
  EXPECT_TRUE(QTest::qWaitForWindowActive(&p));
  p.Metin->setFocus();
}

struct YerDurumu {
  const char* ad;
  Birim birim;
  int birimMenüsü;   // the View menu's unit item
  const char* sure;  // chosen in the main window
  int ayet;
  OkumaYeri beklenen;  // after scrolling by hand to put its verse at the top
  // The Mushaf view, where a line holds the ends and beginnings of verses: the place is then the
  // first verse that begins on the line scrolled to the top.
  bool mushaf = false;
};

void PrintTo(const YerDurumu& d, std::ostream* os) { *os << d.ad; }

class OkumaYeriGeriGelir : public OkuyucuİşaretleriTesti,
                           public testing::WithParamInterface<YerDurumu> {};

// The unit and the verse at the top come back: also when the window was never closed (a
// crash), so the settings it keeps on closing still name the sura unit.
TEST_P(OkumaYeriGeriGelir, BirimVeÜstteKalanAyetKapanıpAçılıncaYerinde) {
  const YerDurumu& d = GetParam();
  OkumaPenceresi& p = Aç(QSize(800, 500));
  p.MushafDüzeniMenüsü->setChecked(d.mushaf);
  p.BirimMenüleri[d.birimMenüsü]->trigger();
  AnaPenceredeSeç(QString::fromUtf8(d.sure), d.ayet);
  ASSERT_EQ(p.GösterilenBirim(), d.birim);
  // The reader scrolls once the unit's rest has come in on the idle loop.
  ASSERT_TRUE(BelgeninTamamınıBekle(p));
  const QRect alan = AyetinAlanı(p, {d.beklenen.sure, d.beklenen.ayet});
  ASSERT_GT(alan.height(), 0) << "the unit holds the verse";
  // Scrolled by hand a little into the verse's first line: the current verse stays the one
  // chosen.
  QScrollBar* çubuk = p.Metin->verticalScrollBar();
  const int hedef = çubuk->value() + alan.top() + 3;
  çubuk->setValue(hedef);
  ASSERT_EQ(çubuk->value(), hedef);
  OkumaYeri beklenen = d.beklenen;
  if (d.mushaf) {
    const auto& ayetler = p.Belge().ayetler;
    const auto ilk = std::find_if(ayetler.begin(), ayetler.end(), [&](const AyetAralığı& a) {
      return AyetinAlanı(p, {a.sure, a.no}).top() >= -3;
    });
    ASSERT_NE(ilk, ayetler.end());
    beklenen.sure = ilk->sure;
    beklenen.ayet = ilk->no;
  }
  const AyetYeri üstteki{beklenen.sure, beklenen.ayet};
  EXPECT_EQ(O(p).ŞimdikiYer(), beklenen);
  EXPECT_NE(p.Ayet(), beklenen.ayet) << "the verse at the top, not the current one";
  QTRY_COMPARE_WITH_TIMEOUT(Depodaki().yer, std::optional<OkumaYeri>(beklenen), 3000);

  OkumaPenceresi* yeni = KapatıpYenidenAç(p, [] {
    OkumaDurumu durum = OkumaDurumunuOku();
    durum.birim = Birim::Sure;
    OkumaDurumunuYaz(durum);
  });
  ASSERT_TRUE(yeni);
  QTRY_COMPARE(yeni->Sure(), beklenen.sure);
  EXPECT_EQ(yeni->GösterilenBirim(), d.birim);
  EXPECT_EQ(yeni->Birimİçeriği().birim, d.birim);
  EXPECT_EQ(yeni->Birimİçeriği().no, beklenen.no);
  EXPECT_EQ(yeni->Ayet(), beklenen.ayet);
  EXPECT_EQ(O(*yeni).ŞimdikiYer(), beklenen);
  // The verse's first line at the top of the view, as the reader sees it.
  EXPECT_NEAR(AyetinAlanı(*yeni, üstteki).top(), 0, 4);
  EXPECT_EQ(form().KurandakiSırasıEtiketi->text().toInt(), beklenen.sure) << "the main window";
  EXPECT_EQ(form().AyetListesi->currentItem()->text().toInt(), beklenen.ayet);
}

// Cüz 2 runs from 2:142 to 2:252; page 604 holds İhlas, Felak and Nas.
INSTANTIATE_TEST_SUITE_P(
    Birimler, OkumaYeriGeriGelir,
    testing::Values(YerDurumu{"Cuz", Birim::Cüz, 1, "Bakara", 200, {Birim::Cüz, 2, 2, 202}},
                    YerDurumu{"Sayfa", Birim::Sayfa, 2, "İhlas", 4, {Birim::Sayfa, 604, 113, 1}},
                    YerDurumu{"Sure", Birim::Sure, 0, "Kehf", 20, {Birim::Sure, 18, 18, 22}},
                    YerDurumu{
                        "MushafCuz", Birim::Cüz, 1, "Bakara", 200, {Birim::Cüz, 2, 2, 206}, true}),
    [](const testing::TestParamInfo<YerDurumu>& bilgi) { return std::string(bilgi.param.ad); });

// A cüz shows the end of the Quran: the marks of İhlas and of Felak stand beside their own
// verses, with their tooltips and their opened notes, while the current verse is İhlas's.
TEST_F(OkuyucuİşaretleriTesti, CüzdeİkiSureninİşaretleriKendiAyetlerinde) {
  const QString ihlasNotu = QStringLiteral("İhlas: tevhidin özü.");
  const QString felakNotu = QStringLiteral("Felak: sabahın Rabbine sığınmak.\nİkinci satır.");
  {
    OkuyucuDeposu depo(Yol());
    const QDateTime t = QDateTime::currentDateTimeUtc();
    depo.YerİmiEkle({112, 4, QStringLiteral("İhlas"), t});
    depo.YerİmiEkle({113, 1, {}, t});
    depo.NotuYaz({112, 4, ihlasNotu, t});
    depo.NotuYaz({113, 2, felakNotu, t});
  }
  OkumaPenceresi& p = Aç(QSize(1000, 760));
  p.BirimMenüleri[1]->trigger();
  AnaPenceredeSeç(QStringLiteral("İhlas"), 4);
  ASSERT_EQ(p.windowTitle(), QStringLiteral("Cüz 30 - Okuma"));
  ASSERT_EQ(p.Sure(), 112);
  const Ayetİşaretleri& işaretler = *O(p).İşaretler;
  EXPECT_EQ(işaretler.Yerİmli(), (Ayetİşaretleri::AyetKümesi{{112, 4}, {113, 1}}));
  EXPECT_EQ(işaretler.Notlar().keys(), (QList<AyetYeri>{{112, 4}, {113, 2}}));

  // Each mark is drawn beside its own verse's first line: a ribbon for a bookmark, a dot for a
  // note, none where there is neither.
  const QImage görüntü = p.Metin->grab().toImage();
  const QPoint köşe = p.Metin->viewport()->pos();
  const auto renk = [&](const QPoint& nokta) { return görüntü.pixelColor(köşe + nokta); };
  for (const AyetYeri ayet : {AyetYeri{112, 4}, AyetYeri{113, 1}, AyetYeri{113, 2}}) {
    SCOPED_TRACE(testing::Message() << ayet.sure << ':' << ayet.ayet);
    const QRect yer = işaretler.İşaretYeri(ayet);
    ASSERT_FALSE(yer.isEmpty());
    EXPECT_NEAR(yer.top(), AyetinAlanı(p, ayet).top(), 16);
    const bool yerİmi = işaretler.Yerİmli().contains(ayet);
    EXPECT_EQ(renk(yer.center() - QPoint(0, 2)) == QColor(196, 120, 0), yerİmi);
    if (işaretler.Notlar().contains(ayet)) {
      EXPECT_EQ(renk(QPoint(yer.center().x(), yer.bottom() - yer.width() * 2 / 5)),
                QColor(40, 110, 180));
    }
  }
  const QRect boş = işaretler.İşaretYeri({113, 3});
  ASSERT_FALSE(boş.isEmpty());
  EXPECT_NE(renk(boş.center() - QPoint(0, 2)), QColor(196, 120, 0));

  // Felak's note in the tooltip over its verse.
  const QPoint felak2 = AyetinNoktası(p, {113, 2});
  QHelpEvent ipucu(QEvent::ToolTip, felak2, p.Metin->viewport()->mapToGlobal(felak2));
  QApplication::sendEvent(p.Metin->viewport(), &ipucu);
  EXPECT_EQ(QToolTip::text(), felakNotu);

  // Opened from the context menu on Felak 2 (the current verse is İhlas 4): it stands under
  // that verse, and the verse after it moves down.
  const int sonrakiÖnce = AyetinAlanı(p, {113, 3}).top();
  SağMenüden(p, felak2, O(p).NotuGösterMenüsü);
  EXPECT_EQ(işaretler.AçıkNotlar(), (Ayetİşaretleri::AyetKümesi{{113, 2}}));
  EXPECT_GT(AyetinAlanı(p, {113, 3}).top() - sonrakiÖnce, p.Metin->fontMetrics().height() * 2);
  EXPECT_EQ(p.Ayet(), 4) << "the context menu does not move the current verse";

  const QString klasör = QStringLiteral(SELVARAN_OKUYUCU_CIKTI);
  QDir().mkpath(klasör);
  EXPECT_TRUE(p.grab().save(klasör + QStringLiteral("/cuzde-iki-surenin-isaretleri.png")));
}

// Ctrl+R in a cüz marks the page of the verse at the top, in that verse's own sura: Al-i İmran
// opens page 50 while the current verse, Bakara 286, stands on page 49.
TEST_F(OkuyucuİşaretleriTesti, CüzdeCtrlRÜsttekiAyetinSayfasınıOkunduSayar) {
  {
    OkuyucuDeposu depo(Yol());
    depo.HatimBaşlat(QDate::currentDate(), std::nullopt);
  }
  OkumaPenceresi& p = Aç(QSize(800, 500));
  p.BirimMenüleri[1]->trigger();
  AnaPenceredeSeç(QStringLiteral("Bakara"), 286);
  ASSERT_EQ(p.windowTitle(), QStringLiteral("Cüz 3 - Okuma"));
  QScrollBar* çubuk = p.Metin->verticalScrollBar();
  const int hedef = çubuk->value() + AyetinAlanı(p, {3, 1}).top() + 3;
  çubuk->setValue(hedef);
  ASSERT_EQ(çubuk->value(), hedef);
  QTest::keyClick(p.Metin, Qt::Key_R, Qt::ControlModifier);
  ASSERT_EQ(Depodaki().hatimler.size(), 1);
  EXPECT_EQ(Depodaki().hatimler[0].okunanSayfalar.keys(), QList<int>{50});
}

// Page 604 holds İhlas, Felak and Nas: the keys and the context menu mark the verse the reader
// chose in its own sura.
TEST_F(OkuyucuİşaretleriTesti, SayfadaİkinciSureninAyetindeCtrlDVeSağMenüKendiAyetine) {
  OkumaPenceresi& p = Aç(QSize(1000, 760));
  p.BirimMenüleri[2]->trigger();
  AnaPenceredeSeç(QStringLiteral("İhlas"), 1);
  ASSERT_EQ(p.windowTitle(), QStringLiteral("Sayfa 604 - Okuma"));

  // A click on Felak 3 in the window chooses it, and the main window follows.
  QTest::mouseClick(p.Metin->viewport(), Qt::LeftButton, {}, AyetinNoktası(p, {113, 3}));
  ASSERT_EQ(p.Sure(), 113);
  ASSERT_EQ(p.Ayet(), 3);
  EXPECT_EQ(form().KurandakiSırasıEtiketi->text().toInt(), 113);
  metinler_ = {QStringLiteral("Felak")};
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  ASSERT_EQ(Depodaki().yerİmleri.size(), 1);
  EXPECT_EQ(Depodaki().yerİmleri[0].sure, 113);
  EXPECT_EQ(Depodaki().yerİmleri[0].ayet, 3);
  EXPECT_EQ(sorular_.value(0), QStringLiteral("Felak 113:3 için ad (boş bırakılabilir):"));
  EXPECT_TRUE(O(p).İşaretler->Yerİmli().contains({113, 3}));
  EXPECT_FALSE(O(p).İşaretler->İşaretYeri({113, 3}).isEmpty());

  // The context menu on İhlas 2 bookmarks and notes İhlas 2, not Felak 2.
  const QPoint ihlas2 = AyetinNoktası(p, {112, 2});
  metinler_ = {QString()};
  SağMenüden(p, ihlas2, O(p).YerİmiMenüsü);
  metinler_ = {QStringLiteral("Samed")};
  SağMenüden(p, ihlas2, O(p).NotMenüsü);
  const OkuyucuVerisi veri = Depodaki();
  ASSERT_EQ(veri.yerİmleri.size(), 2);
  EXPECT_EQ((AyetYeri{veri.yerİmleri[0].sure, veri.yerİmleri[0].ayet}), (AyetYeri{112, 2}));
  ASSERT_EQ(veri.notlar.size(), 1);
  EXPECT_EQ((AyetYeri{veri.notlar[0].sure, veri.notlar[0].ayet}), (AyetYeri{112, 2}));
  EXPECT_EQ(O(p).İşaretler->Notlar().value({112, 2}), QStringLiteral("Samed"));

  // Ctrl+D again on the current verse, Felak 3, removes its bookmark alone.
  QTest::keyClick(p.Metin, Qt::Key_D, Qt::ControlModifier);
  EXPECT_EQ(O(p).İşaretler->Yerİmli(), (Ayetİşaretleri::AyetKümesi{{112, 2}}));
}

}  // namespace
