// The hatim in the reading window: its menu, the status line's progress and today's portion.

#include <QAction>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>

#include "hatim_ilerlemesi.h"
#include "kuran_olculeri.h"
#include "okuma_penceresi.h"
#include "okuyucu_denetcisi.h"
#include "okuyucu_deposu.h"
#include "okuyucu_sorulari.h"

namespace {

QString gün(const QDate& g) {
  return QLocale(QLocale::Turkish).toString(g, QStringLiteral("d MMMM yyyy"));
}

}  // namespace

// Builds the Hatim menu on the window's menu bar and keeps its actions in members that hatmiGöster
// later enables, disables and refills, so this must run before the first hatmiGöster; Ctrl+R marks
// a page without asking.
void OkuyucuDenetçisi::hatimMenüsünüKur() {
  HatimMenüsü = p_->menuBar()->addMenu(QStringLiteral("&Hatim"));
  HatmeBaşlaMenüsü =
      HatimMenüsü->addAction(QStringLiteral("Hatme &Başla..."), this, [this] { HatmeBaşla(); });
  HedefMenüsü =
      HatimMenüsü->addAction(QStringLiteral("&Hedef Tarihi..."), this, [this] { HedefiBelirle(); });
  HatimMenüsü->addSeparator();
  CüzOkunduMenüsü =
      HatimMenüsü->addAction(QStringLiteral("&Cüz Okundu..."), this, [this] { CüzOkundu(); });
  SayfaOkunduMenüsü =
      HatimMenüsü->addAction(QStringLiteral("&Sayfa Okundu"), QKeySequence(Qt::CTRL | Qt::Key_R),
                             this, [this] { SayfaOkundu(); });
  HatimMenüsü->addSeparator();
  GeçmişHatimlerMenüsü = HatimMenüsü->addMenu(QStringLiteral("&Geçmiş Hatimler"));
}

// Asks two modal questions: first the start day, which cannot be left empty, then an optional
// target. Cancelling either one stores nothing, and "no date" for the target passes an empty
// optional to the store.
void OkuyucuDenetçisi::HatmeBaşla() {
  const auto başlangıç =
      Sor(p_, TarihSorusu{QStringLiteral("Hatme Başla"), QStringLiteral("Başlangıç günü:"),
                          QDate::currentDate(), false});
  if (!başlangıç || !*başlangıç) return;
  const auto hedef = Sor(
      p_,
      TarihSorusu{
          QStringLiteral("Hatme Başla"), QStringLiteral("Hedef günü (isteğe bağlı):"), {}, true});
  if (!hedef) return;
  kaydet([&](OkuyucuDeposu& d) { d.HatimBaşlat(**başlangıç, *hedef); }, HatimlerKapsamı);
}

// Acts only on the ongoing hatim. Its id is copied before the dialog so the store call does not
// read through h, which points into hatimler_. The question opens on the current target, or with
// "no date" checked when there is none.
void OkuyucuDenetçisi::HedefiBelirle() {
  const Hatim* h = SüregelenHatim(hatimler_);
  if (!h) return;
  const qint64 kimlik = h->kimlik;
  const auto hedef = Sor(
      p_, TarihSorusu{QStringLiteral("Hedef Tarihi"), QStringLiteral("Hatmin bitmesi istenen gün:"),
                      h->hedef.value_or(QDate()), true});
  if (hedef) kaydet([&](OkuyucuDeposu& d) { d.HedefiDeğiştir(kimlik, *hedef); }, HatimlerKapsamı);
}

// Reads the mushaf's unit positions on first use only; a failed read leaves an empty MushafYerleri
// in place, so later calls return 0 without trying again.
int OkuyucuDenetçisi::birimNo(bool cüz, AyetYeri ayet) {
  if (!mushaf_) {
    try {
      mushaf_ = MushafYerleriniOku();
    } catch (const std::exception&) {
      mushaf_ = MushafYerleri();
    }
  }
  if (!mushaf_->birimlerVar()) return 0;
  return mushaf_->BirimNo(cüz ? Birim::Cüz : Birim::Sayfa, ayet);
}

void OkuyucuDenetçisi::CüzOkundu() {
  const Hatim* h = SüregelenHatim(hatimler_);
  if (!h) return;
  int ilk = birimNo(true, HedefAyet());
  // Without cüz data, offers the first cüz not yet read: with 1 and 2 read, ilk becomes 3; with
  // all read the loop stops at CüzSayısı.
  if (ilk <= 0)
    for (ilk = 1; ilk < CüzSayısı && CüzOkunduMu(*h, ilk);) ++ilk;
  const qint64 kimlik = h->kimlik;
  const auto cüz = Sor(p_, SayıSorusu{QStringLiteral("Cüz Okundu"), QStringLiteral("Okunan cüz:"),
                                      ilk, 1, CüzSayısı});
  if (cüz)
    kaydet(
        [&](OkuyucuDeposu& d) { d.Okundu(kimlik, HatimParçası::Cüz, *cüz, QDate::currentDate()); });
}

void OkuyucuDenetçisi::SayfaOkundu() {
  const Hatim* h = SüregelenHatim(hatimler_);
  if (!h) return;
  // From the context menu, the verse clicked; from the keys, the top of the view.
  const OkumaYeri üstteki = ŞimdikiYer();
  // A verse with sure > 0 in sağTıkAyeti_ wins over the top of the view. A 0 from birimNo falls
  // back to the first page not yet read, capped at SayfaSayısı, and the page is marked without a
  // question.
  int sayfa =
      birimNo(false, sağTıkAyeti_.sure > 0 ? sağTıkAyeti_ : AyetYeri{üstteki.sure, üstteki.ayet});
  if (sayfa <= 0) {
    const QSet<int> okunan = OkunanSayfalar(*h);
    for (sayfa = 1; sayfa < SayfaSayısı && okunan.contains(sayfa);) ++sayfa;
  }
  const qint64 kimlik = h->kimlik;
  kaydet(
      [&](OkuyucuDeposu& d) { d.Okundu(kimlik, HatimParçası::Sayfa, sayfa, QDate::currentDate()); },
      HatimlerKapsamı);
}

// Writes the ongoing hatim's progress, followed by today's portion after " · " when there is one,
// to the status line and the visible panel; with no ongoing hatim the text is empty.
void OkuyucuDenetçisi::hatmiGöster() {
  const Hatim* h = SüregelenHatim(hatimler_);
  QString durum;
  if (h) {
    durum = İlerlemeMetni(*h);
    if (const QString bugün = BugünMetni(*h, QDate::currentDate()); !bugün.isEmpty())
      durum += QStringLiteral(" · ") + bugün;
  }
  HatimDurumu->setText(durum);
  // A hidden panel is filled when it opens.
  if (Panel->isVisible()) Panel->Doldur(yerİmleri_, notlar_, durum);
  // An action that is already disabled stays disabled; with no ongoing hatim all three are
  // disabled.
  for (QAction* öğe : {HedefMenüsü, CüzOkunduMenüsü, SayfaOkunduMenüsü})
    öğe->setEnabled(öğe->isEnabled() && h);
  GeçmişHatimlerMenüsü->clear();
  // Rebuilt on each call from finished hatims only, walking hatimler_ from its end. The entries
  // are disabled and only show the days, and the submenu is disabled when there are none.
  for (auto it = hatimler_.rbegin(); it != hatimler_.rend(); ++it) {
    if (!it->bitiş) continue;
    GeçmişHatimlerMenüsü->addAction(gün(it->başlangıç) + QStringLiteral(" – ") + gün(*it->bitiş))
        ->setEnabled(false);
  }
  GeçmişHatimlerMenüsü->setEnabled(!GeçmişHatimlerMenüsü->isEmpty());
}
