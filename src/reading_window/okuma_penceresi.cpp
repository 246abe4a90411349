// The reading window's controls, menus, find bar and its life: opening where it was, closing.

#include "okuma_penceresi.h"

#include <QActionGroup>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

#include "arama_paneli_baglantisi.h"
#include "ekranda_tut.h"
#include "kutu_cercevesi.h"
#include "okuma_ayarlari.h"
#include "okuma_boyutu.h"
#include "okuma_gorunumu.h"
#include "okuyucu_denetcisi.h"

namespace {

// Enter and Shift+Enter in the find box go to the next and the previous hit.
class BulKutusuTuşları : public QObject {
 public:
  // Filters the find box's key presses for the window. Return and Enter step to the next hit, and
  // with Shift to the previous one. Escape closes the bar. Keys it handles are consumed; all
  // others pass on.
  BulKutusuTuşları(OkumaPenceresi* pencere) : QObject(pencere), pencere_(pencere) {}

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override {
    if (olay->type() == QEvent::KeyPress) {
      const auto* tuş = static_cast<QKeyEvent*>(olay);
      if (tuş->key() == Qt::Key_Return || tuş->key() == Qt::Key_Enter) {
        pencere_->SonrakiniBul(!(tuş->modifiers() & Qt::ShiftModifier));
        return true;
      }
      if (tuş->key() == Qt::Key_Escape) {
        pencere_->BulmayıKapat();
        return true;
      }
    }
    return QObject::eventFilter(nesne, olay);
  }

 private:
  OkumaPenceresi* pencere_;
};

// A text-only auto-raise button whose accessible name and tooltip are the same string.
QToolButton* Düğme(QWidget* üst, const QString& yazı, const QString& ad) {
  auto* düğme = new QToolButton(üst);
  düğme->setText(yazı);
  düğme->setAccessibleName(ad);
  düğme->setToolTip(ad);
  düğme->setAutoRaise(true);
  return düğme;
}

}  // namespace

// Restores the stored kinds, zoom, Arabic ratio, theme, unit and Mushaf flag before any widget is
// made. GörüntüAyarlarınıUygula at the end applies the colours and builds the first document.
OkumaPenceresi::OkumaPenceresi(QWidget* üst) : QMainWindow(üst, Qt::Window) {
  setAttribute(Qt::WA_DeleteOnClose);
  const OkumaDurumu durum = OkumaDurumunuOku();
  türler_ = durum.türler;
  punto_ = durum.punto;
  arapçaOranı_ = durum.arapçaOranı;
  tema_ = durum.tema;
  BirimleriHazırla(durum.birim);
  mushaf_ = durum.mushaf;

  auto* merkez = new QWidget(this);
  auto* düzen = new QVBoxLayout(merkez);
  düzen->setContentsMargins(0, 0, 0, 0);
  düzen->setSpacing(0);
  Metin = new OkumaGörünümü(merkez);
  Metin->setAccessibleName(QStringLiteral("Sure metni"));
  KutuÇerçevesi::Kur(Metin);
  Metin->setContextMenuPolicy(Qt::CustomContextMenu);
  // The rest of the document is built on the idle loop once the first screen is painted.
  parçaZamanlayıcısı_ = new QTimer(this);
  // An interval of 0 fires when the event loop is idle. boyandı restarts the timer after each
  // paint while a builder remains, so chunks are added between paints.
  parçaZamanlayıcısı_->setInterval(0);
  connect(parçaZamanlayıcısı_, &QTimer::timeout, this, [this] { ParçaEkle(ParçaAyeti); });
  düzen->addWidget(Metin, 1);
  BulÇubuğunuKur();
  düzen->addWidget(BulÇubuğu);
  KonumÇubuğunuKur();
  düzen->addWidget(KonumÇubuğu);
  setCentralWidget(merkez);
  MenüleriKur();
  Okuyucu = new OkuyucuDenetçisi(this);
  AramaPaneliniKur(*this);

  Metin->yakınlaştır = [this](int adım) { Yakınlaştır(adım); };
  Metin->ayetAdımı = [this](int yön) { AyetAdımı(yön); };
  Metin->sonrakiBirim = [this] { KomşuSure(1); };
  Metin->tamamla = [this] { BelgeyiTamamla(); };
  // The band over its verse again; not while a new document is being given to the view, whose
  // marks are drawn once it is in place.
  Metin->yenidenSarıldı = [this] {
    // During BelgeyiKur the view may rewrap before belge_ holds the new document; those rewraps
    // are skipped.
    if (Metin->document() == belge_.belge.get()) İşaretleriÇiz();
  };
  Metin->boyandı = [this] {
    if (kurucu_ && !parçaZamanlayıcısı_->isActive()) parçaZamanlayıcısı_->start();
  };
  // A clicked position selects its verse; positions outside every verse, such as a heading, are
  // ignored.
  Metin->konumSeçildi = [this](int konum) {
    const int sıra = KonumdakiAyet(belge_.ayetler, konum);
    if (sıra >= 0) AyetiSeç(belge_.ayetler[sıra].sure, belge_.ayetler[sıra].no);
  };
  // Kopyala is enabled only when text is selected; the menu opens at the click, mapped to screen
  // coordinates.
  connect(Metin, &QWidget::customContextMenuRequested, this, [this](const QPoint& yer) {
    KopyalaMenüsü->setEnabled(Metin->textCursor().hasSelection());
    SağMenü->exec(Metin->viewport()->mapToGlobal(yer));
  });
  GörüntüAyarlarınıUygula();
  Başlığıİşle();
}

// Clearing the marks and detaching the document keeps the view from reading belge_ after it is
// destroyed with this object.
OkumaPenceresi::~OkumaPenceresi() {
  // The view outlives this body and still reads its document while it closes.
  Metin->setExtraSelections({});
  Metin->setDocument(nullptr);
}

// Creates the menu bar's actions with their shortcuts. The context menu at the end reuses these
// same actions, so they share their enabled states.
void OkumaPenceresi::MenüleriKur() {
  OkumaMenüsü = menuBar()->addMenu(QStringLiteral("&Okuma"));
  YazdırMenüsü = OkumaMenüsü->addAction(QStringLiteral("&Yazdır..."), QKeySequence::Print, this,
                                        [this] { Yazdır(); });
  PdfMenüsü = OkumaMenüsü->addAction(QStringLiteral("&PDF Olarak Kaydet..."), this,
                                     [this] { PdfOlarakKaydet(); });
  WordeGönderMenüsü =
      OkumaMenüsü->addAction(QStringLiteral("&Word'e Gönder"), this, [this] { WordeGönder(); });
  OkumaMenüsü->addSeparator();
  KapatMenüsü = OkumaMenüsü->addAction(QStringLiteral("&Kapat"), QKeySequence(Qt::CTRL | Qt::Key_W),
                                       this, [this] { close(); });

  DüzenMenüsü = menuBar()->addMenu(QStringLiteral("&Düzen"));
  KopyalaMenüsü = DüzenMenüsü->addAction(QStringLiteral("&Kopyala"), QKeySequence::Copy, this,
                                         [this] { Metin->copy(); });
  KaynağıylaKopyalaMenüsü = DüzenMenüsü->addAction(QStringLiteral("Kaynağıyla K&opyala"),
                                                   QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C),
                                                   this, [this] { KaynağıylaKopyala(); });
  TümünüSeçMenüsü =
      DüzenMenüsü->addAction(QStringLiteral("&Tümünü Seç"), QKeySequence::SelectAll, this, [this] {
        BelgeyiTamamla();
        Metin->selectAll();
      });
  DüzenMenüsü->addSeparator();
  BulMenüsü = DüzenMenüsü->addAction(QStringLiteral("&Bul..."), QKeySequence(Qt::CTRL | Qt::Key_F),
                                     this, [this] { BulÇubuğunuAç(); });
  SonrakiniBulMenüsü =
      DüzenMenüsü->addAction(QStringLiteral("&Sonrakini Bul"), QKeySequence(Qt::Key_F3), this,
                             [this] { SonrakiniBul(true); });
  ÖncekiniBulMenüsü =
      DüzenMenüsü->addAction(QStringLiteral("Ö&ncekini Bul"), QKeySequence(Qt::SHIFT | Qt::Key_F3),
                             this, [this] { SonrakiniBul(false); });

  GörünümMenüsü = menuBar()->addMenu(QStringLiteral("Gö&rünüm"));
  for (const MetinTürüTanımı& tanım : MetinTürleri()) {
    QAction* öğe = GörünümMenüsü->addAction(tanım.ad);
    öğe->setCheckable(true);
    öğe->setChecked(türler_.contains(tanım.tür));
    const MetinTürü tür = tanım.tür;
    // Each item captures its own kind, so any toggle, including one from setChecked, calls
    // TürüGöster.
    connect(öğe, &QAction::toggled, this, [this, tür](bool açık) { TürüGöster(tür, açık); });
    TürMenüleri << öğe;
  }
  // The Mushaf view shows the Arabic text alone: the kinds wait until it ends.
  MushafDüzeniMenüsü = GörünümMenüsü->addAction(QStringLiteral("&Mushaf düzeni"));
  MushafDüzeniMenüsü->setCheckable(true);
  MushafDüzeniMenüsü->setChecked(mushaf_);
  for (QAction* öğe : TürMenüleri) öğe->setEnabled(!mushaf_);
  connect(MushafDüzeniMenüsü, &QAction::toggled, this, [this](bool açık) { MushafDüzeni(açık); });
  GörünümMenüsü->addSeparator();
  BüyütMenüsü =
      GörünümMenüsü->addAction(QStringLiteral("&Büyüt"), this, [this] { Yakınlaştır(1); });
  BüyütMenüsü->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
  KüçültMenüsü =
      GörünümMenüsü->addAction(QStringLiteral("&Küçült"), QKeySequence(Qt::CTRL | Qt::Key_Minus),
                               this, [this] { Yakınlaştır(-1); });
  OlağanBoyutMenüsü =
      GörünümMenüsü->addAction(QStringLiteral("&Olağan Boyut"), QKeySequence(Qt::CTRL | Qt::Key_0),
                               this, [this] { OlağanBoyut(); });
  ArapçaBoyutuMenüsü = GörünümMenüsü->addMenu(QStringLiteral("&Arapça Boyutu"));
  // The group makes the ratio items exclusive, so checking one unchecks the others.
  auto* oranlar = new QActionGroup(ArapçaBoyutuMenüsü);  // one of them, shown as such
  for (int i = 0; i < ArapçaOranları().size(); ++i) {
    const double oran = ArapçaOranları()[i];
    // The ratio is written with Turkish number format, and the mnemonic is the item's place, 1
    // upward.
    QAction* öğe = ArapçaBoyutuMenüsü->addAction(
        QStringLiteral("%1× (&%2)").arg(QLocale(QLocale::Turkish).toString(oran)).arg(i + 1), this,
        [this, oran] { ArapçaOranınıSeç(oran); });
    öğe->setCheckable(true);
    öğe->setChecked(qFuzzyCompare(oran, arapçaOranı_));
    oranlar->addAction(öğe);
    ArapçaOranıMenüleri << öğe;
  }
  RenklerMenüsü = GörünümMenüsü->addMenu(QStringLiteral("&Renkler"));
  auto* temalar = new QActionGroup(RenklerMenüsü);
  for (const OkumaTemasıTanımı& tanım : OkumaTemaları()) {
    const OkumaTeması tema = tanım.tema;
    QAction* öğe = RenklerMenüsü->addAction(tanım.ad, this, [this, tema] { TemayıSeç(tema); });
    öğe->setCheckable(true);
    öğe->setChecked(tema == tema_);
    temalar->addAction(öğe);
    TemaMenüleri << öğe;
  }
  GörünümMenüsü->addSeparator();
  TamEkranMenüsü = GörünümMenüsü->addAction(QStringLiteral("&Tam Ekran"), QKeySequence(Qt::Key_F11),
                                            this, [this] { TamEkran(); });
  TamEkranMenüsü->setCheckable(true);

  BirimMenüleriniKur();

  GitMenüsü = menuBar()->addMenu(QStringLiteral("&Git"));
  GitKutusuMenüsü =
      GitMenüsü->addAction(QStringLiteral("&Git..."), QKeySequence(Qt::CTRL | Qt::Key_G), this,
                           [this] { GitKutusunuAç(); });
  ÖncekiSureMenüsü =
      GitMenüsü->addAction(QStringLiteral("Ö&nceki Sure"), QKeySequence(Qt::ALT | Qt::Key_Left),
                           this, [this] { KomşuSure(-1); });
  SonrakiSureMenüsü =
      GitMenüsü->addAction(QStringLiteral("&Sonraki Sure"), QKeySequence(Qt::ALT | Qt::Key_Right),
                           this, [this] { KomşuSure(1); });
  BirimMenüleriniİşle();

  SağMenü = new QMenu(QStringLiteral("Okuma Menüsü"), this);
  SağMenü->addAction(KopyalaMenüsü);
  SağMenü->addAction(KaynağıylaKopyalaMenüsü);
  SağMenü->addAction(TümünüSeçMenüsü);
  SağMenü->addSeparator();
  SağMenü->addAction(YazdırMenüsü);
  SağMenü->addAction(PdfMenüsü);
  SağMenü->addAction(WordeGönderMenüsü);
}

// The clear button inside the line edit is found among its children to give it a name. Each edit
// of the text reruns the search. The bar starts hidden.
void OkumaPenceresi::BulÇubuğunuKur() {
  BulÇubuğu = new QWidget(this);
  BulÇubuğu->setAccessibleName(QStringLiteral("Bul çubuğu"));
  auto* düzen = new QHBoxLayout(BulÇubuğu);
  düzen->setContentsMargins(6, 3, 6, 3);
  auto* etiket = new QLabel(QStringLiteral("&Bul:"), BulÇubuğu);
  BulKutusu = new QLineEdit(BulÇubuğu);
  BulKutusu->setAccessibleName(QStringLiteral("Bulunacak söz"));
  BulKutusu->setClearButtonEnabled(true);
  for (QToolButton* sil : BulKutusu->findChildren<QToolButton*>())
    sil->setAccessibleName(QStringLiteral("Sözü sil"));
  etiket->setBuddy(BulKutusu);
  ÖncekiButonu = Düğme(BulÇubuğu, QStringLiteral("▲"), QStringLiteral("Öncekini bul"));
  SonrakiButonu = Düğme(BulÇubuğu, QStringLiteral("▼"), QStringLiteral("Sonrakini bul"));
  BulDurumu = new QLabel(BulÇubuğu);
  BulDurumu->setAccessibleName(QStringLiteral("Bulma sonucu"));
  BulKapatButonu = Düğme(BulÇubuğu, QStringLiteral("✕"), QStringLiteral("Bul çubuğunu kapat"));
  düzen->addWidget(etiket);
  düzen->addWidget(BulKutusu, 1);
  düzen->addWidget(ÖncekiButonu);
  düzen->addWidget(SonrakiButonu);
  düzen->addWidget(BulDurumu, 1);
  düzen->addWidget(BulKapatButonu);
  // The filter is parented to the window, which owns and deletes it.
  BulKutusu->installEventFilter(new BulKutusuTuşları(this));
  connect(BulKutusu, &QLineEdit::textChanged, this, [this](const QString& ifade) { Bul(ifade); });
  connect(ÖncekiButonu, &QToolButton::clicked, this, [this] { SonrakiniBul(false); });
  connect(SonrakiButonu, &QToolButton::clicked, this, [this] { SonrakiniBul(true); });
  connect(BulKapatButonu, &QToolButton::clicked, this, [this] { BulmayıKapat(); });
  BulÇubuğu->hide();
}

// Only a hidden window is placed. The candidate screens list the primary screen first, then the
// others, and AçılışAlanı picks the rectangle from the stored one. The window is then restored if
// minimised, raised and focused.
void OkumaPenceresi::Aç() {
  if (!isVisible()) {
    const OkumaDurumu durum = OkumaDurumunuOku();
    QList<QRect> ekranlar;
    if (QScreen* birincil = QGuiApplication::primaryScreen())
      ekranlar << birincil->availableGeometry();
    for (QScreen* ekran : QGuiApplication::screens())
      if (ekran != QGuiApplication::primaryScreen()) ekranlar << ekran->availableGeometry();
    normalAlan_ = AçılışAlanı(durum.alan, ekranlar);
    setGeometry(normalAlan_);
    if (durum.büyütülmüş)
      showMaximized();
    else
      show();
  }
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  Metin->setFocus();
}

// At show time the verse is placed at the top again, now that the window's width is known.
void OkumaPenceresi::showEvent(QShowEvent* olay) {
  QMainWindow::showEvent(olay);
  // Laid out at the window's width only now: the current verse goes to the top again.
  if (ayet_ > 0) AyetiİşaretLe(ayet_, true);
}

// The normal rectangle is taken only in the normal state, so a maximised or full-screen size never
// overwrites it.
void OkumaPenceresi::NormalAlanıTut() {
  if (isVisible() &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    normalAlan_ = geometry();
}

void OkumaPenceresi::moveEvent(QMoveEvent* olay) {
  QMainWindow::moveEvent(olay);
  NormalAlanıTut();
}

void OkumaPenceresi::resizeEvent(QResizeEvent* olay) {
  QMainWindow::resizeEvent(olay);
  NormalAlanıTut();
}

void OkumaPenceresi::changeEvent(QEvent* olay) {
  QMainWindow::changeEvent(olay);
  // The desktop turned light or dark.
  const bool renkler =
      olay->type() == QEvent::ApplicationPaletteChange || olay->type() == QEvent::PaletteChange;
  // Rebuilds only for the system theme, once the view exists and only when the colours actually
  // changed.
  if (renkler && tema_ == OkumaTeması::Sistem && Metin && RenkleriUygula()) {
    BelgeyiKur();
    if (ayet_ > 0) AyetiİşaretLe(ayet_, false);
  }
  // Back from maximised or full screen: the size the window had before, which a window opened
  // maximised knows only from here.
  if (olay->type() == QEvent::WindowStateChange && normalAlan_.isValid() &&
      (static_cast<QWindowStateChangeEvent*>(olay)->oldState() &
       (Qt::WindowMaximized | Qt::WindowFullScreen)) &&
      !(windowState() & (Qt::WindowMaximized | Qt::WindowFullScreen | Qt::WindowMinimized)))
    setGeometry(normalAlan_);
}

// Escape with no modifiers closes the find bar first, otherwise leaves full screen; anything else
// goes to QMainWindow.
void OkumaPenceresi::keyPressEvent(QKeyEvent* olay) {
  if (olay->key() == Qt::Key_Escape && olay->modifiers() == Qt::NoModifier) {
    if (BulÇubuğu->isVisible()) {
      BulmayıKapat();
      return;
    }
    if (isFullScreen()) {
      TamEkran();
      return;
    }
  }
  QMainWindow::keyPressEvent(olay);
}

// Stores the window's rectangle, its maximised state and every reading choice for the next
// opening.
void OkumaPenceresi::closeEvent(QCloseEvent* olay) {
  OkumaDurumu durum;
  // A window opened maximised has never been normal: the place it was given is its normal one.
  QRect alan = normalAlan_.isValid() ? normalAlan_ : geometry();
  // A compositor that places windows never says where: keep the place an X session stored.
  if (!KonumUygulanır()) {
    if (const std::optional<QRect> kayıtlı = OkumaDurumunuOku().alan)
      alan.moveTopLeft(kayıtlı->topLeft());
  }
  durum.alan = alan;
  // Full screen entered from a maximised window reopens maximised.
  durum.büyütülmüş = isMaximized() || (isFullScreen() && (windowState() & Qt::WindowMaximized));
  durum.punto = punto_;
  durum.türler = türler_;
  durum.arapçaOranı = arapçaOranı_;
  durum.tema = tema_;
  durum.birim = birimTürü_;
  durum.mushaf = mushaf_;
  OkumaDurumunuYaz(durum);
  olay->accept();
}

// Only the full-screen flag is toggled, so a maximised state under it survives; the menu check
// follows the result.
void OkumaPenceresi::TamEkran() {
  if (isFullScreen())
    setWindowState(windowState() & ~Qt::WindowFullScreen);
  else
    setWindowState(windowState() | Qt::WindowFullScreen);
  TamEkranMenüsü->setChecked(isFullScreen());
}

// Clearing the hits and redrawing removes their marks; focus returns to the text.
void OkumaPenceresi::BulmayıKapat() {
  BulÇubuğu->hide();
  bulunanlar_.clear();
  şimdikiBulunan_ = -1;
  İşaretleriÇiz();
  Metin->setFocus();
}

// Selecting the old text lets a new search overwrite it, while the old one runs again at once.
void OkumaPenceresi::BulÇubuğunuAç() {
  BulÇubuğu->show();
  BulKutusu->setFocus();
  BulKutusu->selectAll();
  Bul(BulKutusu->text());
}
