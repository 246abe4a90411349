// The labels of both windows that keep their layouts show the pixels and answer the sizes a
// plain QLabel configured the same shows and answers, for every text they can show, in every
// state they can be in; and labels they cannot vouch for are left to QLabel.

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QSet>
#include <QStyle>
#include <QTest>
#include <memory>
#include <tuple>

#include "ana_form_duzenegi.h"
#include "bul_sonucu_formu.h"
#include "deger_etiketi.h"
#include "liste_cizimi.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"

namespace {

// Every colour group differs from the others in each role a label is drawn with (the text,
// the etched shadow of disabled text, the background), so a label drawn with the wrong group
// shows.
QPalette AyrıRenkler(QPalette palet) {
  const QPalette::ColorRole roller[] = {QPalette::WindowText, QPalette::Light, QPalette::Window};
  const QPalette::ColorGroup gruplar[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};
  for (int g = 0; g < 3; ++g)
    for (int r = 0; r < 3; ++r)
      palet.setColor(gruplar[g], roller[r], QColor::fromHsv(g * 120 + r * 30, 200, 230 - r * 60));
  return palet;
}

// A plain QLabel in the label's place, configured as it is; the caller sets its text.
std::unique_ptr<QLabel> İkiz(const QLabel& etiket, const QRect& yer) {
  auto ikiz = std::make_unique<QLabel>(etiket.parentWidget());
  ikiz->setGeometry(yer);
  ikiz->setFont(etiket.font());
  ikiz->setPalette(etiket.palette());
  ikiz->setForegroundRole(etiket.foregroundRole());
  ikiz->setStyleSheet(etiket.styleSheet());
  ikiz->setTextFormat(etiket.textFormat());
  ikiz->setAlignment(etiket.alignment());
  ikiz->setWordWrap(etiket.wordWrap());
  ikiz->setMargin(etiket.margin());
  ikiz->setIndent(etiket.indent());
  ikiz->setFrameStyle(etiket.frameStyle());
  ikiz->setLineWidth(etiket.lineWidth());
  ikiz->setContentsMargins(etiket.contentsMargins());
  ikiz->setTextInteractionFlags(etiket.textInteractionFlags());
  ikiz->setMinimumSize(etiket.minimumSize());
  ikiz->setBuddy(etiket.buddy());
  ikiz->setEnabled(etiket.isEnabledTo(etiket.parentWidget()));
  ikiz->show();
  return ikiz;
}

int RenkSayısı(const QImage& resim) {
  QSet<QRgb> renkler;
  for (int y = 0; y < resim.height(); ++y)
    for (int x = 0; x < resim.width(); ++x) renkler.insert(resim.pixel(x, y));
  return renkler.size();
}

// The text set on the label and on its twin, each sized as the label is (adjustSize or kept in
// its place); then the pixels, the size hints and the places compared, and the way the label
// took checked: its own for any text, QLabel's for none (kendiYolu: whether it should be its own).
::testing::AssertionResult QLabelGibi(DeğerEtiketi& etiket, const QString& metin, bool boyutlanır,
                                      bool kendiYolu) {
  const QRect önceki = etiket.geometry();
  const QString öncekiMetin = etiket.text();
  const DeğerEtiketi::Sayım önce = etiket.sayım();
  etiket.setText(metin);
  if (boyutlanır) etiket.adjustSize();
  const QImage resim = etiket.grab().toImage();
  const QSize öneri = etiket.sizeHint(), enAz = etiket.minimumSizeHint();
  const DeğerEtiketi::Sayım sonra = etiket.sayım();

  // With the text the label had before: QLabel sizes a label that never had a text otherwise.
  auto ikiz = İkiz(etiket, önceki);
  ikiz->setText(öncekiMetin);
  ikiz->setText(metin);
  if (boyutlanır) ikiz->adjustSize();
  const QImage ikizResmi = ikiz->grab().toImage();

  auto hata = ::testing::AssertionFailure()
              << etiket.objectName().toStdString() << " \"" << metin.toStdString() << "\": ";
  if (etiket.geometry() != ikiz->geometry())
    return hata << "placed at " << etiket.geometry().width() << "x" << etiket.geometry().height()
                << ", QLabel at " << ikiz->width() << "x" << ikiz->height();
  if (öneri != ikiz->sizeHint() || enAz != ikiz->minimumSizeHint())
    return hata << "size hints " << öneri.width() << "x" << öneri.height() << " / " << enAz.width()
                << "x" << enAz.height() << ", QLabel's " << ikiz->sizeHint().width() << "x"
                << ikiz->sizeHint().height() << " / " << ikiz->minimumSizeHint().width() << "x"
                << ikiz->minimumSizeHint().height();
  const int fark = FarklıPikseller(resim, ikizResmi);
  if (fark != 0) return hata << fark << " pixels differ (-1: another size)";
  // Nothing drawn on either side would prove nothing.
  if (!metin.isEmpty() && RenkSayısı(resim) < 2) return hata << "no text drawn";
  const bool kendiÇizdi = sonra.kendiÇizim > önce.kendiÇizim;
  const bool qtÇizdi = sonra.qtÇizim > önce.qtÇizim;
  // A label sized to no text is not painted at all.
  const bool çizilmeli = !resim.isNull() && etiket.width() > 0;
  if (kendiÇizdi != kendiYolu || (kendiÇizdi && qtÇizdi) || (çizilmeli && !kendiÇizdi && !qtÇizdi))
    return hata << "painted " << (kendiÇizdi ? "by itself" : "") << (qtÇizdi ? " by QLabel" : "");
  const bool kendiÖlçtü = sonra.kendiBoyut > önce.kendiBoyut;
  if (kendiÖlçtü != kendiYolu || (sonra.qtBoyut > önce.qtBoyut) == kendiYolu)
    return hata << "sized " << (kendiÖlçtü ? "by itself" : "by QLabel");
  return ::testing::AssertionSuccess();
}

// The texts the labels show: every sura name, every verse count and number, nothing, every
// Turkish letter with both apostrophes, and a text wider than any label's place.
QStringList Metinler(const QStringList& sureAdları) {
  QStringList metinler = sureAdları;
  for (int no = 0; no <= 286; ++no) metinler << QString::number(no);
  metinler << QString() << QStringLiteral("İı Şş Ğğ Çç Öö Üü Ââ Îî Ûû '’")
           << QStringLiteral("Rablerinin ayetleri kendilerine hatırlatıldığında yüz çevirenler");
  return metinler;
}

struct Durum {
  const char* ad;  // ASCII: it names the test
  // Brings the label into the state; başka may be given a window that takes the activation,
  // metinler are the texts the test then shows.
  void (*kur)(DeğerEtiketi& etiket, const QStringList& metinler, std::unique_ptr<QWidget>& başka);
  // The state is really there: a case that did not reach it proves nothing.
  bool (*var)(const DeğerEtiketi& etiket);
  bool sabitYer;  // the label keeps a narrow place instead of sizing itself
};

const Durum Durumlar[] = {
    {"Etkin", [](DeğerEtiketi&, const QStringList&, std::unique_ptr<QWidget>&) {},
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && e.isEnabled(); }, false},
    {"AyriRenkli",
     [](DeğerEtiketi& e, const QStringList&, std::unique_ptr<QWidget>&) {
       e.setPalette(AyrıRenkler(e.palette()));
     },
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && e.isEnabled(); }, false},
    {"EtkinOlmayanPencere",
     [](DeğerEtiketi& e, const QStringList&, std::unique_ptr<QWidget>& başka) {
       e.setPalette(AyrıRenkler(e.palette()));
       if (başka) return;
       başka = std::make_unique<QWidget>();
       başka->show();
       başka->activateWindow();
       EXPECT_TRUE(QTest::qWaitForWindowActive(başka.get()));
     },
     [](const DeğerEtiketi& e) { return !e.isActiveWindow() && e.isEnabled(); }, false},
    {"DevreDisi",
     [](DeğerEtiketi& e, const QStringList&, std::unique_ptr<QWidget>&) {
       e.setPalette(AyrıRenkler(e.palette()));
       e.setEnabled(false);
     },
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && !e.isEnabled(); }, false},
    // Every text laid out in the window's font first, so that layouts kept for it are there to
    // be shown by mistake.
    {"YaziTipiDegisir",
     [](DeğerEtiketi& e, const QStringList& metinler, std::unique_ptr<QWidget>&) {
       for (const QString& metin : metinler) {
         e.setText(metin);
         e.sizeHint();
         e.grab();
       }
       QFont büyük = e.font();
       büyük.setPointSizeF(büyük.pointSizeF() * 1.5);
       büyük.setItalic(true);
       e.setFont(büyük);
     },
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && e.font().italic(); }, false},
    // QLabel answers no less than the smallest size it is given.
    {"EnAzBoyutlu",
     [](DeğerEtiketi& e, const QStringList&, std::unique_ptr<QWidget>&) {
       e.setMinimumSize(40, 20);
     },
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && e.minimumWidth() == 40; }, false},
    {"DarYer",
     [](DeğerEtiketi& e, const QStringList&, std::unique_ptr<QWidget>&) {
       e.resize(24, e.height());
     },
     [](const DeğerEtiketi& e) { return e.isActiveWindow() && e.width() == 24; }, true},
};

void PrintTo(const Durum& durum, std::ostream* çıktı) { *çıktı << durum.ad; }

std::string DurumAdı(const ::testing::TestParamInfo<Durum>& bilgi) { return bilgi.param.ad; }

// Each label in turn brought into the state and shown with every text.
void DurumuDene(const Durum& durum, const QList<DeğerEtiketi*>& etiketler,
                const QStringList& metinler, bool boyutlanır) {
  ASSERT_FALSE(etiketler.isEmpty());
  ASSERT_STREQ(etiketler[0]->style()->metaObject()->className(), "QFusionStyle");
  std::unique_ptr<QWidget> başka;
  for (DeğerEtiketi* etiket : etiketler) {
    SCOPED_TRACE(etiket->objectName().toStdString());
    durum.kur(*etiket, metinler, başka);
    ASSERT_TRUE(durum.var(*etiket));
    int hatalar = 0;
    for (const QString& metin : metinler) {
      const auto sonuç =
          QLabelGibi(*etiket, metin, boyutlanır && !durum.sabitYer, !metin.isEmpty());
      if (!sonuç && ++hatalar <= 5) ADD_FAILURE() << sonuç.message();
    }
    EXPECT_EQ(hatalar, 0);
  }
}

class AnaFormEtiketleri : public AnaFormDüzeneği, public ::testing::WithParamInterface<Durum> {};

TEST_P(AnaFormEtiketleri, QLabelGibiGörünürVeÖlçülür) {
  AnaForm& f = Başlat();
  const QStringList adlar = Liste(*f.SureListesi);
  ASSERT_EQ(adlar.size(), 114);
  QList<DeğerEtiketi*> etiketler;
  for (QLabel* etiket : {f.KurandakiSırasıEtiketi, f.İnişSırasıEtiketi, f.AyetSayısıEtiketi}) {
    etiketler << dynamic_cast<DeğerEtiketi*>(etiket);
    ASSERT_TRUE(etiketler.last());
  }
  etiketler[0]->setObjectName(QStringLiteral("KurandakiSırasıEtiketi"));
  etiketler[1]->setObjectName(QStringLiteral("İnişSırasıEtiketi"));
  etiketler[2]->setObjectName(QStringLiteral("AyetSayısıEtiketi"));
  // The main window keeps its labels in their designed places.
  DurumuDene(GetParam(), etiketler, Metinler(adlar), false);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, AnaFormEtiketleri, ::testing::ValuesIn(Durumlar), DurumAdı);

class BulSonucuEtiketleri : public Oturum, public ::testing::WithParamInterface<Durum> {};

TEST_P(BulSonucuEtiketleri, QLabelGibiGörünürVeÖlçülür) {
  QLineEdit anahtar(QStringLiteral("a"));  // in every sura
  auto pencere = PencereyiAç(anahtar, true);
  pencere->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
  const BulSonucuDenetimleri& d = pencere->denetimler();
  const QStringList adlar = ListeMetinleri(d.SureListesi);
  ASSERT_EQ(adlar.size(), 114);
  // The value labels and the captions sized at every opening; those with a mnemonic are
  // QLabel's to paint and have a test of their own.
  QList<DeğerEtiketi*> etiketler;
  for (QLabel* etiket : {d.SureAdıEtiketi, d.KurandakiSırasıEtiketi, d.İnişSırasıEtiketi,
                         d.Etiket[6], d.Etiket[2], d.Etiket[3], d.Etiket[4]}) {
    etiketler << dynamic_cast<DeğerEtiketi*>(etiket);
    ASSERT_TRUE(etiketler.last());
  }
  etiketler[4]->setObjectName(QStringLiteral("Etiket2"));
  etiketler[5]->setObjectName(QStringLiteral("Etiket3"));
  etiketler[6]->setObjectName(QStringLiteral("Etiket4"));
  // The window sizes them to their texts.
  DurumuDene(GetParam(), etiketler, Metinler(adlar), true);
}

INSTANTIATE_TEST_SUITE_P(Durumlar, BulSonucuEtiketleri, ::testing::ValuesIn(Durumlar), DurumAdı);

// Labels QLabel would draw or size otherwise than one plain line: each is left to QLabel, and
// still looks and sizes as a QLabel.
struct Yedek {
  const char* ad;
  QString metin;
  void (*kur)(DeğerEtiketi& etiket);
};

const Yedek Yedekler[] = {
    {"ZenginMetin", QStringLiteral("<b>Bakara</b>"),
     [](DeğerEtiketi& e) { e.setTextFormat(Qt::AutoText); }},
    {"Kisayol", QStringLiteral("&Bakara"), [](DeğerEtiketi& e) { e.setBuddy(e.parentWidget()); }},
    {"SozcukKaydirma", QStringLiteral("Bakara Âl-i İmrân"),
     [](DeğerEtiketi& e) { e.setWordWrap(true); }},
    {"SagaHizali", QStringLiteral("286"), [](DeğerEtiketi& e) { e.setAlignment(Qt::AlignRight); }},
    {"Ortali", QStringLiteral("286"), [](DeğerEtiketi& e) { e.setAlignment(Qt::AlignCenter); }},
    {"KenarPayi", QStringLiteral("Nisâ"), [](DeğerEtiketi& e) { e.setMargin(2); }},
    {"Girinti", QStringLiteral("Nisâ"), [](DeğerEtiketi& e) { e.setIndent(5); }},
    {"Cerceve", QStringLiteral("Nisâ"), [](DeğerEtiketi& e) { e.setFrameStyle(QFrame::Box); }},
    {"IcPay", QStringLiteral("Nisâ"), [](DeğerEtiketi& e) { e.setContentsMargins(1, 2, 3, 4); }},
    {"Sekme", QStringLiteral("Nisâ\t4"), [](DeğerEtiketi&) {}},
    {"IkiSatir", QStringLiteral("Nisâ\n4"), [](DeğerEtiketi&) {}},
    {"AltiCizili", QStringLiteral("Nisâ"),
     [](DeğerEtiketi& e) {
       QFont f = e.font();
       f.setUnderline(true);
       e.setFont(f);
     }},
    {"Secilebilir", QStringLiteral("Nisâ"),
     [](DeğerEtiketi& e) { e.setTextInteractionFlags(Qt::TextSelectableByMouse); }},
    {"StilSayfasi", QStringLiteral("Nisâ"),
     [](DeğerEtiketi& e) { e.setStyleSheet(QStringLiteral("color: red")); }},
    {"SagdanSola", QStringLiteral("سورة"), [](DeğerEtiketi&) {}},
};

using QLabeleBırakılanlar = Oturum;

TEST_F(QLabeleBırakılanlar, QLabelGibiGörünürVeÖlçülür) {
  QLineEdit anahtar(QStringLiteral("a"));
  auto pencere = PencereyiAç(anahtar, true);
  pencere->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(pencere.get()));
  const QLabel* örnek = pencere->denetimler().SureAdıEtiketi;
  for (const Yedek& yedek : Yedekler) {
    SCOPED_TRACE(yedek.ad);
    // A fresh value label as the window makes them, in the same place.
    DeğerEtiketi etiket(örnek->parentWidget());
    etiket.setObjectName(QString::fromLatin1(yedek.ad));
    etiket.setGeometry(örnek->geometry());
    etiket.setTextFormat(Qt::PlainText);
    etiket.setFont(örnek->font());
    etiket.setPalette(örnek->palette());
    etiket.show();
    ASSERT_TRUE(QLabelGibi(etiket, QStringLiteral("Bakara"), true, true));  // the way it takes
    yedek.kur(etiket);
    EXPECT_TRUE(QLabelGibi(etiket, yedek.metin, true, false));
  }
}

}  // namespace
