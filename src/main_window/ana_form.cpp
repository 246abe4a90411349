/*
 * Builds the main window in a fixed order. The constructor lays out the central widget's four
 * areas, fits every button, draws a line across the top, then sets up the menus, tab order and
 * captions, signal wiring and event filters, and starts a timer that fires once a second. The
 * event filters must come after all controls exist, because only controls present at that moment
 * get one. Menu items open modal dialogs and re-apply the display settings once each closes.
 * AnaFormAdımları splits start-up into a build step and a load-and-show step that share one owner.
 */
#include "ana_form.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "ayarlar_formu.h"
#include "erisim_adi.h"
#include "hakkinda_formu.h"
#include "hata_bildirme_formu.h"
#include "kazinmis_cizgi.h"
#include "okuma_penceresi.h"
#include "yerlesim.h"
#include "zengin_metin_kutusu.h"

namespace {
// In milliseconds: SınırlaZamanlayıcısı runs once a second.
constexpr int SınırlaAralığı = 1000;
}

// The flags give a title bar, system menu, minimise and close buttons, and no maximise button.
AnaForm::AnaForm(QWidget* üst)
    : QMainWindow(üst, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint) {
  QFont yazıTipi = font();
  // The whole window, and any child that inherits its font, uses the design point size the layout
  // was made for.
  yazıTipi.setPointSizeF(TasarımPuntosu);
  setFont(yazıTipi);
  auto* merkez = new QWidget(this);
  setCentralWidget(merkez);
  SolYarıyıKur(merkez);
  BilgiÇerçevesiniKur(merkez);
  AyetÇerçevesiniKur(merkez);
  BulÇerçevesiniKur(merkez);
  // Runs after all four areas are built, so buttons from every area are fitted.
  for (QAbstractButton* düğme : merkez->findChildren<QAbstractButton*>()) DüğmeyiSığdır(düğme);
  auto* çizgi = new KazınmışÇizgi(merkez);
  // 800 wide and 2 high at the very top; raise puts it above the controls created before it.
  çizgi->setGeometry(0, 0, 800, 2);
  çizgi->raise();
  MenüleriKur();
  SekmeSırasınıKur();
  BağlantılarıKur();
  // Must follow every control's creation, since it installs filters only on controls that already
  // exist.
  OlaylarıDinle();
  Sınırla = new QTimer(this);
  Sınırla->setInterval(SınırlaAralığı);
  connect(Sınırla, &QTimer::timeout, this, [this] { SınırlaZamanlayıcısı(); });
  Sınırla->start();
}

AnaForm::~AnaForm() { delete okumaPenceresi_; }

void AnaForm::MenüleriKur() {
  ProgramMenüsü = menuBar()->addMenu("&Program");
  OkumaPenceresiMenüsü =
      ProgramMenüsü->addAction("&Okuma Penceresi", QKeySequence(Qt::CTRL | Qt::Key_O), this,
                               [this] { OkumaPenceresiniAç(); });
  AyarlarMenüsü = ProgramMenüsü->addAction("&Ayarlar...", this, [this] { AyarlarıAç(); });
  MenüÇizgisi1 = ProgramMenüsü->addSeparator();
  ÇıkışMenüsü = ProgramMenüsü->addAction("Çıkış", QKeySequence(Qt::CTRL | Qt::Key_Q), this,
                                         [this] { close(); });
  YardımMenüsü = menuBar()->addMenu("&Yardım");
  HataBildirmeMenüsü =
      YardımMenüsü->addAction("Hata &Bildirme...", this, [this] { HataBildirmeyiAç(); });
  HakkındaMenüsü = YardımMenüsü->addAction("&Hakkında", this, [this] { HakkındayıAç(); });
  // Opened only as a pop-up over the verse boxes; its other items come with the context menu.
  SağMenü = new QMenu("Sağ Menü", this);
  AyarlarMenüsü1 = SağMenü->addAction("&Yazı Tipi Ayarları...", this, [this] { AyarlarıAç(); });
  SağMenüyüKur();
}

void AnaForm::SekmeSırasınıKur() {
  // The Tab order: each control is chained after the one before it, so 16 controls take 15
  // setTabOrder calls.
  const QList<QWidget*> sıra{SureListesi,
                             KurandakiSırayaGöreSeçeneği,
                             İnişSırasınaGöreSeçeneği,
                             AdaGöreSureBulKutusu,
                             NoyaGöreSureBulKutusu,
                             AyetListesi,
                             AyetBulKutusu,
                             AyetMetniKutusu[0],
                             AyetMetniKutusu[1],
                             ÇeviriSeçeneği1,
                             ÇeviriSeçeneği2,
                             AnahtarSözcüğeGöreBulKutusu,
                             BulButonu,
                             TemizleButonu,
                             TümSurelerdeBulButonu,
                             ÇıkışButonu};
  for (qsizetype i = 1; i < sıra.size(); ++i) setTabOrder(sıra[i - 1], sıra[i]);
  // A caption's access key moves the focus to its control.
  Etiket[0]->setBuddy(SureListesi);
  // The buddy pairs also drive the Enter rule and the focus colouring in the key file, which find
  // a control's caption through buddy().
  Etiket[1]->setBuddy(AdaGöreSureBulKutusu);
  Etiket[2]->setBuddy(NoyaGöreSureBulKutusu);
  Etiket[6]->setBuddy(AyetListesi);
  Etiket[7]->setBuddy(AyetBulKutusu);
  Etiket[8]->setBuddy(AyetMetniKutusu[0]);
  Etiket[9]->setBuddy(AyetMetniKutusu[1]);
  Etiket[10]->setBuddy(AnahtarSözcüğeGöreBulKutusu);
  AdıEtikettenVer(Etiket[0]);
  AdıEtikettenVer(Etiket[6]);
}

void AnaForm::BağlantılarıKur() {
  // 1 and 2 are the values SıralamaSeçimi stores for the two orders.
  connect(KurandakiSırayaGöreSeçeneği, &QRadioButton::clicked, this,
          [this] { SureListesiniDoldur(1); });
  connect(İnişSırasınaGöreSeçeneği, &QRadioButton::clicked, this,
          [this] { SureListesiniDoldur(2); });
  // A list that loses its selection shows nothing new; only a chosen entry runs its handler.
  connect(SureListesi, &QListWidget::currentRowChanged, this, [this](int satır) {
    if (satır >= 0) SureSeçildi();
  });
  connect(AyetListesi, &QListWidget::currentRowChanged, this, [this](int satır) {
    if (satır >= 0) AyetSeçildi();
  });
  // textChanged also fires when code sets the text, so Temizle or loading can run these searches
  // as well.
  connect(AdaGöreSureBulKutusu, &QLineEdit::textChanged, this, [this] { AdaGöreSureBul(); });
  // activated fires only on the user's choice, not when code sets the index, so filling the box
  // starts no search.
  connect(NoyaGöreSureBulKutusu, &QComboBox::activated, this,
          [this](int sıra) { NoyaGöreSureBul(sıra); });
  connect(AyetBulKutusu, &QLineEdit::textChanged, this, [this] { AyetBul(); });
  connect(AnahtarSözcüğeGöreBulKutusu, &QLineEdit::textChanged, this,
          [this] { AnahtarSözcükDeğişti(); });
  connect(BulButonu, &QPushButton::clicked, this, [this] { SuredeBul(); });
  connect(TemizleButonu, &QPushButton::clicked, this, [this] { Temizle(); });
  connect(TümSurelerdeBulButonu, &QPushButton::clicked, this, [this] { TümSurelerdeBul(); });
  connect(ÇıkışButonu, &QPushButton::clicked, this, [this] { close(); });
}

void AnaForm::OlaylarıDinle() {
  // Key preview and the focus convention: the window sees its controls' keys and focus first.
  for (QWidget* denetim : centralWidget()->findChildren<QWidget*>()) {
    // Labels and panels that cannot take focus are skipped; only focusable controls get the window
    // as their filter.
    if (denetim->focusPolicy() != Qt::NoFocus) denetim->installEventFilter(this);
  }
}

// The windows of these items come with their own changes; each will be opened modally here and,
// once it has closed, the window is activated again (Etkinleştir).
void AnaForm::AyarlarıAç() {
  // exec blocks until the dialog closes; Etkinleştir then applies the display settings in
  // GörüntüAyarları to both verse boxes again.
  AyarlarFormu pencere(this);
  pencere.exec();
  Etkinleştir();
}
void AnaForm::HataBildirmeyiAç() {
  HataBildirmeFormu pencere(this);
  pencere.exec();
  Etkinleştir();
}

void AnaForm::HakkındayıAç() {
  HakkındaFormu pencere;
  pencere.exec();
  Etkinleştir();
}

AnaPencereAdımları AnaFormAdımları() {
  // Both lambdas share the owner through the shared pointer. The build step fills it, and the show
  // step releases the window so that it outlives both steps. The show step needs the build step to
  // have run first, or release gives null.
  auto form = std::make_shared<std::unique_ptr<AnaForm>>();
  return {[form] { *form = std::make_unique<AnaForm>(); },
          [form] {
            AnaForm* gösterilen = form->release();
            gösterilen->Yükle();
            gösterilen->show();
          }};
}

void AnaFormuGöster() {
  const AnaPencereAdımları adımlar = AnaFormAdımları();
  adımlar.kur();
  adımlar.göster();
}
