/*
 * Keeps the reader's bookmarks, notes and reading place for an OkumaPenceresi: it draws on the
 * shared store, caches its lists and feeds them to the verse marks, the side panel and the status
 * label. Every change goes through kaydet, which writes to the store and then either patches the
 * cached list in place or reads the affected scopes again. Deleted marks pile up on an undo stack.
 * The reading place is restored once, on the window's first show, and only after that is it
 * written: on close, and at most once a second while the view scrolls or the document is laid out
 * again.
 */
#include "okuyucu_denetcisi.h"

#include <QContextMenuEvent>
#include <QDir>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTreeWidget>

#include "aktarim_dosyasi.h"
#include "ayet_isaretleri.h"
#include "mesaj_kutusu.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "okuyucu_deposu.h"
#include "okuyucu_sorulari.h"
#include "ortak_depo.h"

namespace {

// The place is written at most once a second while the reader scrolls.
constexpr int YerAralığıMs = 1000;

}  // namespace

OkuyucuDenetçisi::OkuyucuDenetçisi(OkumaPenceresi* pencere) : QObject(pencere), p_(pencere) {
  İşaretler = new Ayetİşaretleri(pencere);
  Panel = new OkuyucuPaneli(pencere);
  pencere->addDockWidget(Qt::RightDockWidgetArea, Panel);
  Panel->hide();
  // Goes through the main window when it is listening, so both windows choose the same verse;
  // otherwise the window shows the verse itself.
  Panel->git = [this](int sure, int ayet) {
    if (p_->AyetSeçimi)
      p_->AyetSeçimi(sure, ayet);
    else
      p_->Göster(sure, ayet);
  };
  Panel->düzenle = [this](İşaretTürü tür, int sure, int ayet) { İşaretiDüzenle(tür, sure, ayet); };
  Panel->sil = [this](İşaretTürü tür, int sure, int ayet) { İşaretiSil(tür, sure, ayet); };
  Panel->geriAl = [this] { SonSilineniGeriGetir(); };
  HatimDurumu = new QLabel(pencere);
  HatimDurumu->setAccessibleName(QStringLiteral("Hatim durumu"));
  pencere->statusBar()->addPermanentWidget(HatimDurumu);
  menüleriKur();

  yerZamanlayıcısı_.setSingleShot(true);
  yerZamanlayıcısı_.setInterval(YerAralığıMs);
  connect(&yerZamanlayıcısı_, &QTimer::timeout, this, [this] { YeriYaz(); });
  // A scroll only starts the timer and never restarts it, so steady scrolling writes the place
  // about once a second rather than waiting for the scrolling to stop.
  connect(pencere->Metin->verticalScrollBar(), &QScrollBar::valueChanged, this, [this] {
    if (!yerZamanlayıcısı_.isActive()) yerZamanlayıcısı_.start();
  });
  // Assigning this replaces any handler set on BelgeDeğişti earlier. A new layout means new verse
  // positions, so the marks are redrawn and the top verse, which may have changed, is queued for
  // writing.
  pencere->BelgeDeğişti = [this] {
    işaretleriGüncelle();
    İşaretler->BelgeDeğişti();
    if (!yerZamanlayıcısı_.isActive()) yerZamanlayıcısı_.start();
  };
  pencere->installEventFilter(this);
  pencere->Metin->viewport()->installEventFilter(this);
  // Cleared on the next event-loop turn, so the handler of an item chosen from the menu, which
  // runs after the menu hides, still finds the right-clicked verse.
  connect(pencere->SağMenü, &QMenu::aboutToHide, this,
          [this] { QTimer::singleShot(0, this, [this] { sağTıkAyeti_ = {}; }); });
  Yenile();
}

OkuyucuDeposu* OkuyucuDenetçisi::depo() const { return OrtakOkuyucuDeposu(); }

// Returns false when there is no store or the work throws OkuyucuHatası. On failure the scope is
// read again so the cached lists match whatever the store now holds.
bool OkuyucuDenetçisi::kaydet(const std::function<void(OkuyucuDeposu&)>& iş, int kapsam,
                              const std::function<void()>& yerinde) {
  OkuyucuDeposu* d = depo();
  if (!d) {
    MesajKutusuGöster(MesajSimgesi::Kritik,
                      QStringLiteral("Değişiklik kaydedilemedi: okuyucu verisi açılamadı."));
    return false;
  }
  try {
    iş(*d);
  } catch (const OkuyucuHatası& hata) {
    MesajKutusuGöster(MesajSimgesi::Kritik, hata.metin());
    Yenile(kapsam);
    return false;
  }
  // Without an in-place patch, the scopes named by kapsam are read whole from the store.
  if (!yerinde) {
    Yenile(kapsam);
    return true;
  }
  // Thousands of marks are not read again for one.
  yerinde();
  işaretleriGüncelle();
  hatmiGöster();
  return true;
}

void OkuyucuDenetçisi::menüleriKur() {
  YerİmleriMenüsü = p_->menuBar()->addMenu(QStringLiteral("&Yer İmleri"));
  YerİmiMenüsü = YerİmleriMenüsü->addAction(QStringLiteral("Yer &İmi Ekle/Kaldır..."),
                                            QKeySequence(Qt::CTRL | Qt::Key_D), this,
                                            [this] { YerİminiDeğiştir(); });
  NotMenüsü = YerİmleriMenüsü->addAction(QStringLiteral("&Not..."),
                                         QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_N), this,
                                         [this] { NotuDüzenle(); });
  NotuGösterMenüsü = YerİmleriMenüsü->addAction(QStringLiteral("Notu &Göster/Gizle"), this,
                                                [this] { NotuAçKapat(); });
  YerİmleriMenüsü->addSeparator();
  PanelMenüsü = Panel->toggleViewAction();
  PanelMenüsü->setText(QStringLiteral("Yer İmleri ve Notlar &Paneli"));
  PanelMenüsü->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_B));
  YerİmleriMenüsü->addAction(PanelMenüsü);
  connect(PanelMenüsü, &QAction::toggled, this, [this](bool açık) {
    if (!açık) return;
    Panel->Doldur(yerİmleri_, notlar_, HatimDurumu->text());
    Panel->Liste->setFocus();
  });
  YerİmleriMenüsü->addSeparator();
  DışaAktarMenüsü =
      YerİmleriMenüsü->addAction(QStringLiteral("&Dışa Aktar..."), this, [this] { DışaAktar(); });
  İçeAktarMenüsü =
      YerİmleriMenüsü->addAction(QStringLiteral("İçe &Aktar..."), this, [this] { İçeAktar(); });
  hatimMenüsünüKur();

  p_->SağMenü->addSeparator();
  for (QAction* öğe : {YerİmiMenüsü, NotMenüsü, NotuGösterMenüsü}) p_->SağMenü->addAction(öğe);
  p_->SağMenü->addSeparator();
  for (QAction* öğe : {CüzOkunduMenüsü, SayfaOkunduMenüsü}) p_->SağMenü->addAction(öğe);
}

// A right-click on a verse makes the context-menu items act on that verse; otherwise they act on
// the window's current verse.
AyetYeri OkuyucuDenetçisi::HedefAyet() const {
  return sağTıkAyeti_.sure > 0 ? sağTıkAyeti_ : AyetYeri{p_->Sure(), p_->Ayet()};
}

void OkuyucuDenetçisi::YerİminiDeğiştir() {
  const auto [sure, ayet] = HedefAyet();
  if (sure <= 0 || ayet <= 0 || !depo()) return;
  // Runs as a toggle: an existing bookmark is removed, and that removal can be undone.
  if (depo()->YerİmiBul(sure, ayet)) return İşaretiSil(İşaretTürü::Yerİmi, sure, ayet);
  const std::optional<QString> ad = Sor(
      p_, MetinSorusu{QStringLiteral("Yer İmi"),
                      QStringLiteral("%1 için ad (boş bırakılabilir):").arg(AyetAdı(sure, ayet)),
                      {},
                      false});
  // A cancelled question adds nothing, while an empty name still makes an unnamed bookmark.
  if (!ad) return;
  // To the second, as the store keeps it.
  const Yerİmi yeni{sure, ayet, ad->trimmed(),
                    QDateTime::fromSecsSinceEpoch(QDateTime::currentSecsSinceEpoch(), Qt::UTC)};
  // The new bookmark is slotted into the cached list in Quran order, so the panel and the marks
  // need no re-read.
  kaydet([&](OkuyucuDeposu& d) { d.YerİmiEkle(yeni); }, YerİmleriKapsamı,
         [&] { KuranSırasınaKoy(yerİmleri_, yeni); });
}

void OkuyucuDenetçisi::NotuDüzenle() {
  const auto [sure, ayet] = HedefAyet();
  if (sure > 0 && ayet > 0) İşaretiDüzenle(İşaretTürü::Not, sure, ayet);
}

void OkuyucuDenetçisi::NotuAçKapat() {
  const AyetYeri ayet = HedefAyet();
  // erase returns 0 when the verse was not in the set, and in that case it is added; the same call
  // therefore opens or closes the note.
  if (!açıkNotlar_.erase(ayet)) açıkNotlar_.insert(ayet);
  işaretleriGüncelle();
}

void OkuyucuDenetçisi::İşaretiDüzenle(İşaretTürü tür, int sure, int ayet) {
  if (!depo()) return;
  if (tür == İşaretTürü::Yerİmi) {
    const std::optional<Yerİmi> eski = depo()->YerİmiBul(sure, ayet);
    // A bookmark can only be renamed here, so a verse without one is ignored.
    if (!eski) return;
    const std::optional<QString> ad = Sor(
        p_, MetinSorusu{QStringLiteral("Yer İmini Adlandır"),
                        QStringLiteral("%1 için ad:").arg(AyetAdı(sure, ayet)), eski->ad, false});
    if (ad)
      kaydet([&](OkuyucuDeposu& d) { d.YerİminiAdlandır(sure, ayet, ad->trimmed()); },
             YerİmleriKapsamı);
    return;
  }
  const std::optional<AyetNotu> eski = depo()->NotBul(sure, ayet);
  const std::optional<QString> metin = Sor(
      p_, MetinSorusu{QStringLiteral("Not"), QStringLiteral("%1 notu:").arg(AyetAdı(sure, ayet)),
                      eski ? eski->metin : QString(), true});
  // A cancelled or unchanged note writes nothing. Emptying an existing note counts as deleting it,
  // so the deletion reaches the undo stack.
  if (!metin || (eski && eski->metin == *metin)) return;
  if (metin->trimmed().isEmpty() && eski) return İşaretiSil(İşaretTürü::Not, sure, ayet);
  kaydet([&](OkuyucuDeposu& d) {
    d.NotuYaz({sure, ayet, *metin, QDateTime::currentDateTimeUtc()});
  });
}

void OkuyucuDenetçisi::İşaretiSil(İşaretTürü tür, int sure, int ayet) {
  if (!depo()) return;
  Silinen silinen{tür, {}, {}};
  if (tür == İşaretTürü::Yerİmi) {
    const auto eski = depo()->YerİmiBul(sure, ayet);
    if (!eski) return;
    silinen.yerİmi = *eski;
    // The deleted item goes on the undo stack only when the store really dropped it.
    if (kaydet([&](OkuyucuDeposu& d) { d.YerİminiSil(sure, ayet); }, YerİmleriKapsamı,
               [&] { KuranSırasındanÇıkar(yerİmleri_, sure, ayet); }))
      silinenler_ << silinen;
  } else {
    const auto eski = depo()->NotBul(sure, ayet);
    if (!eski) return;
    silinen.not_ = *eski;
    if (kaydet([&](OkuyucuDeposu& d) { d.NotuSil(sure, ayet); }, NotlarKapsamı))
      silinenler_ << silinen;
  }
}

void OkuyucuDenetçisi::SonSilineniGeriGetir() {
  if (silinenler_.isEmpty()) return;
  const Silinen silinen = silinenler_.last();
  // A restored bookmark keeps its original time, and a restored note keeps the time it was
  // written.
  const bool geldi = kaydet([&](OkuyucuDeposu& d) {
    if (silinen.tür == İşaretTürü::Yerİmi)
      d.YerİmiEkle(silinen.yerİmi);
    else
      d.NotuYaz(silinen.not_);
  });
  // The item is popped only after the restore succeeds, so a failed undo can be tried again.
  if (geldi) silinenler_.removeLast();
}

void OkuyucuDenetçisi::DışaAktar() {
  if (!depo()) return;
  const QString yol =
      Sor(p_, DosyaSorusu{QStringLiteral("Okuyucu Verisini Dışa Aktar"),
                          QDir::home().filePath(QStringLiteral("selvaran-okuyucu.json")), true});
  if (yol.isEmpty()) return;
  const OkuyucuVerisi veri = depo()->TümünüOku();
  if (const QString sorun = AktarımDosyasınıYaz(veri, yol); !sorun.isEmpty()) {
    MesajKutusuGöster(MesajSimgesi::Kritik, QStringLiteral("Dışa aktarılamadı: ") + sorun);
    return;
  }
  MesajKutusuGöster(MesajSimgesi::Bilgi,
                    QStringLiteral("Dışa aktarıldı: %1 yer imi, %2 not, %3 hatim.\n%4")
                        .arg(veri.yerİmleri.size())
                        .arg(veri.notlar.size())
                        .arg(veri.hatimler.size())
                        .arg(yol));
}

void OkuyucuDenetçisi::İçeAktar() {
  const QString yol =
      Sor(p_, DosyaSorusu{QStringLiteral("Okuyucu Verisini İçe Aktar"), QDir::homePath(), false});
  if (yol.isEmpty()) return;
  const AktarımOkuması okuma = AktarımDosyasınıAç(yol);
  if (!okuma.veri) {
    MesajKutusuGöster(MesajSimgesi::Kritik, QStringLiteral("İçe aktarılmadı: ") + okuma.sorun);
    return;
  }
  BirleştirmeRaporu rapor;
  // The report is shown only when the merge was saved. Because no in-place patch is given, the
  // cached lists are read again from the store.
  if (kaydet([&](OkuyucuDeposu& d) { rapor = d.Birleştir(*okuma.veri); }))
    MesajKutusuGöster(MesajSimgesi::Bilgi, rapor.metin());
}

void OkuyucuDenetçisi::Yenile(int kapsam) {
  if (OkuyucuDeposu* d = depo()) {
    try {
      // Scopes are bit flags. With HatimlerKapsamı alone, for example, only the hatim list is read
      // and the bookmarks and notes stay as cached.
      if (kapsam & YerİmleriKapsamı) yerİmleri_ = d->YerİmleriniOku();
      if (kapsam & NotlarKapsamı) notlar_ = d->NotlarıOku();
      if (kapsam & HatimlerKapsamı) hatimler_ = d->HatimleriOku();
    } catch (const std::exception&) {
      // A newer program's store may hold tables of another shape: nothing to show then.
    }
  }
  // With no store, or a read-only one, every item that would write is disabled.
  const bool yazılır = depo() && !depo()->SaltOkunur();
  for (QAction* öğe : {YerİmiMenüsü, NotMenüsü, İçeAktarMenüsü, HatmeBaşlaMenüsü, HedefMenüsü,
                       CüzOkunduMenüsü, SayfaOkunduMenüsü})
    öğe->setEnabled(yazılır);
  işaretleriGüncelle();
  hatmiGöster();
  if ((kapsam & NotlarKapsamı) && NotlarOkundu) NotlarOkundu();
}

void OkuyucuDenetçisi::işaretleriGüncelle() {
  const OkunanBirim& birim = p_->Birimİçeriği();
  // Opened notes belong to one unit: showing another sura, cüz or page closes all of them.
  if (std::pair(birim.birim, birim.no) != açıkNotlarınBirimi_) {
    açıkNotlar_.clear();
    açıkNotlarınBirimi_ = {birim.birim, birim.no};
  }
  // The marks of every sura the unit holds: a cüz or a page may show several.
  QSet<int> sureler;
  for (const OkumaSuresi& sure : birim.sureler) sureler.insert(sure.bilgi.no);
  Ayetİşaretleri::AyetKümesi yerİmli;
  Ayetİşaretleri::AyetNotları notlar;
  for (const Yerİmi& y : yerİmleri_)
    if (sureler.contains(y.sure)) yerİmli.insert({y.sure, y.ayet});
  for (const AyetNotu& n : notlar_)
    if (sureler.contains(n.sure)) notlar.insert({n.sure, n.ayet}, n.metin);
  İşaretler->Güncelle(yerİmli, notlar, açıkNotlar_);
}

OkumaYeri OkuyucuDenetçisi::ŞimdikiYer() const {
  const OkunanBirim& birim = p_->Birimİçeriği();
  const int sıra = p_->ÜsttekiAyet();
  // An empty text has no top verse. The place then falls back to verse 1 of the current sura, or
  // of sura 1 if no sura is chosen yet.
  if (sıra < 0) {
    const int sure = std::max(1, p_->Sure());
    return {Birim::Sure, sure, sure, 1};
  }
  const AyetAralığı& ayet = p_->Belge().ayetler[sıra];
  // The unit is kept together with the verse. For example, reading cüz 3 with 2:255 at the top
  // gives {Cüz, 3, 2, 255}.
  return {birim.birim, birim.no, ayet.sure, ayet.no};
}

void OkuyucuDenetçisi::YeriYaz() {
  OkuyucuDeposu* d = depo();
  // Nothing is written until the saved place has been restored; otherwise the opening position
  // would overwrite it first.
  if (!d || d->SaltOkunur() || p_->Sure() <= 0 || !yerGeriGeldi_) return;
  const OkumaYeri yer = ŞimdikiYer();
  if (yer == yazılanYer_) return;
  try {
    d->YeriYaz(yer);
    yazılanYer_ = yer;
  } catch (const OkuyucuHatası&) {
    // Tried again at the next change; the reader is told of failures by the changes they make.
  }
}

void OkuyucuDenetçisi::YeriGeriGetir() {
  // Set before reading the store, so writing starts even when no place was saved.
  yerGeriGeldi_ = true;
  OkuyucuDeposu* d = depo();
  const std::optional<OkumaYeri> yer = d ? d->YeriOku() : std::nullopt;
  if (!yer) return;
  // The place just read counts as written, so arriving there does not write it back.
  yazılanYer_ = yer;
  p_->Git(GeriGelinecekYer(*yer, p_->Yerler()));
}

bool OkuyucuDenetçisi::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == p_) {
    // The restore is deferred until the show event has been handled, and it runs only once.
    // Closing writes the place at once rather than waiting for the timer.
    if (olay->type() == QEvent::Show && !yerGeriGeldi_)
      QTimer::singleShot(0, this, [this] { YeriGeriGetir(); });
    else if (olay->type() == QEvent::Close)
      YeriYaz();
    else if (olay->type() == QEvent::WindowActivate)
      Yenile();  // a terminal import may have added marks meanwhile
  } else if (olay->type() == QEvent::MouseButtonPress) {
    const auto* fare = static_cast<QMouseEvent*>(olay);
    // Recorded on the press, before the context menu opens, so HedefAyet sees the verse under the
    // pointer.
    if (fare->button() == Qt::RightButton) sağTıkAyeti_ = İşaretler->NoktadakiAyet(fare->pos());
  }
  // Events are never consumed; the window and the view still handle each one.
  return QObject::eventFilter(nesne, olay);
}
