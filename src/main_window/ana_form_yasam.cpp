// The main window's life: loading, activation, the keep-on-screen timer and closing.

#include <QCloseEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <cmath>
#include <limits>

#include "ana_form.h"
#include "ayar_deposu.h"
#include "baglanti.h"
#include "ekranda_tut.h"
#include "giris_modulu.h"
#include "goruntu_ayarlari.h"
#include "hata_isleyici.h"
#include "sayi_okuma.h"
#include "surec.h"
#include "twip.h"
#include "yerlesim.h"
#include "zengin_metin_kutusu.h"

namespace {

// The fixed window size in twips, turned into pixels in Yükle.
constexpr int GenişlikTwip = 12000;
constexpr int YükseklikTwip = 9000;

// A stored position far off any screen still gives a position a window can take; the timer
// brings it back.
int TwiptenPiksel(double twip) {
  // A stored 1e12 twips is clamped to 16777216 pixels, and NaN or infinity gives 0.
  const double piksel = ÇifteYuvarla(twip / TwipBirPiksel);
  constexpr double Sınır = 1 << 24;
  if (!std::isfinite(piksel)) return 0;
  return static_cast<int>(std::clamp(piksel, -Sınır, Sınır));
}

QRect TwipOlarak(const QRect& piksel) {
  return {Twip(piksel.x()), Twip(piksel.y()), Twip(piksel.width()), Twip(piksel.height())};
}

QRect EkranTwip(const QWidget& pencere) {
  const QScreen* ekran = pencere.screen();
  // With no screen the rectangle is empty, so the centred default becomes (0 - 12000) / 2 = -6000
  // twips.
  return ekran ? TwipOlarak(ekran->geometry()) : QRect();
}

}  // namespace

void AnaForm::Yükle() {
  ÖlümcülKoru([this] {
    TürkçeKarakterKümesiAyarla(this);
    setWindowTitle(ProgramBaşlığı);
    for (QWidget* altlık : Altlık)
      AltlığıBoya(altlık, palette().color(QPalette::Window), palette());
    setFixedSize(Piksel(GenişlikTwip), Piksel(YükseklikTwip));

    if (KonumUygulanır()) {
      const QRect ekran = EkranTwip(*this);
      // The default centres the window: on a screen W twips wide, the left edge is (W - 12000) /
      // 2.
      const double sol = SayıOku(Ayar::Sol, (ekran.width() - GenişlikTwip) / 2.0);
      const double üst = SayıOku(Ayar::Ust, (ekran.height() - YükseklikTwip) / 2.0);
      move(TwiptenPiksel(sol), TwiptenPiksel(üst));
    }

    // Any stored value other than 1 checks the revelation-order button, while SureListesiniDoldur
    // still receives the value itself.
    SıralamaSeçimi = static_cast<std::uint8_t>(TamSayıOku(Ayar::SıralamaSeç));
    QRadioButton* seçenek =
        SıralamaSeçimi == 1 ? KurandakiSırayaGöreSeçeneği : İnişSırasınaGöreSeçeneği;
    seçenek->setChecked(true);
    SureListesiniDoldur(SıralamaSeçimi);

    // Read after the lists are filled, so the stored rows can be bounded by the rows they hold;
    // the verse row is read after SureSeç fills the verse list.
    SureSeç(TamSayıOku(Ayar::SonSure, 0, 0, SureListesi->count() - 1));
    AyetSeç(TamSayıOku(Ayar::SonAyet, 0, 0, AyetListesi->count() - 1));

    // The display settings are only loaded here; Etkinleştir applies them on first show.
    GörüntüAyarları.YazıTipiAdı = MetinOku(Ayar::YazıTipi, VarsayılanYazıTipiAdı(*this));
    GörüntüAyarları.YazıBoyutuSırası = static_cast<std::int16_t>(TamSayıOku(Ayar::YazıBoyutu));
    GörüntüAyarları.ZeminRengiSırası = static_cast<std::int16_t>(TamSayıOku(Ayar::ZeminRengi));
  });
}

void AnaForm::Etkinleştir() {
  ÖlümcülKoru([this] {
    // Both verse boxes get the same font, size and background, on first show and after each modal
    // dialog.
    for (ZenginMetinKutusu* kutu : AyetMetniKutusu) {
      kutu->SetFontName(GörüntüAyarları.YazıTipiAdı);
      kutu->SetFontSize(PuntoDeğeri(GörüntüAyarları.YazıBoyutuSırası));
      kutu->SetBackColor(RenkDeğeri(GörüntüAyarları.ZeminRengiSırası));
    }
  });
}

void AnaForm::showEvent(QShowEvent* olay) {
  QMainWindow::showEvent(olay);
  // Later show events do not apply the settings again.
  if (ilkGösterimOldu_) return;
  ilkGösterimOldu_ = true;
  Etkinleştir();
}

void AnaForm::SınırlaZamanlayıcısı() {
  if (!KonumUygulanır()) return;
  // Minimised, maximised and full-screen windows are left where they are.
  if (windowState() & (Qt::WindowMinimized | Qt::WindowMaximized | Qt::WindowFullScreen)) return;
  // The frame geometry includes the title bar, so the whole window frame is kept on screen.
  const QRect çerçeve = TwipOlarak(frameGeometry());
  const QPoint yeni = EkrandaTutulanKonum(çerçeve.topLeft(), çerçeve.size(), EkranTwip(*this));
  // The window moves only when the kept position differs, so a window already on screen is not
  // moved every second.
  if (yeni != çerçeve.topLeft()) move(Piksel(yeni.x()), Piksel(yeni.y()));
}

void AnaForm::KapanışAdımları() {
  const AyarYazımı toplu;
  // The connection is closed first, then each value is written, and AyarlarıKaydet runs last,
  // after every value is in place.
  AdımAdım({
      [] { BağlantıyıKapat(EtkinKimlik()); },
      [this] { AyarıYaz(Ayar::SıralamaSeç, SıralamaSeçimi); },
      [this] {
        // A minimised window's position is not saved, so the earlier stored position remains.
        if (isMinimized() || !KonumUygulanır()) return;
        AyarıYaz(Ayar::Sol, Twip(x()));
        AyarıYaz(Ayar::Ust, Twip(y()));
      },
      [this] { AyarıYaz(Ayar::SonSure, SureListesi->currentRow()); },
      [this] { AyarıYaz(Ayar::SonAyet, AyetListesi->currentRow()); },
      [] { AyarlarıKaydet(); },
  });
}

void AnaForm::closeEvent(QCloseEvent* olay) {
  KapanışAdımları();
  olay->accept();
  SüreciBitir(0);
}
