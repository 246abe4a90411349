/*
 * Builds the dock of bookmarks and notes and keeps its tree in step with the owner's lists. Doldur
 * turns both lists into rows sorted by sura, verse and kind, then merges them into the tree's
 * items, whose data roles hold that same key with the kind and date. Enter, F2, Delete and Ctrl+Z
 * read those roles and call the owner's callbacks, and nothing is called when a callback is unset.
 * Sura names for the verse column are read once and kept for the rest of the run.
 */
#include "okuyucu_paneli.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <tuple>

#include "ayet_isaretleri.h"
#include "baglanti.h"
#include "okuma_icerigi.h"
#include "sorgular.h"

namespace {

// Item data roles on column 0; with TarihRolü they let a row be matched, compared and acted on
// without reading its text.
constexpr int TürRolü = Qt::UserRole;
constexpr int SureRolü = Qt::UserRole + 1;
constexpr int AyetRolü = Qt::UserRole + 2;

// The suras' names, read once from the data file.
const QStringList& sureAdları() {
  // Runs on the first call only. With no database open at that point, or after a failed read, the
  // list stays empty for the rest of the run and AyetAdı writes numbers instead.
  static const QStringList adlar = [] {
    QStringList liste;
    if (!KuranVeritabanı) return liste;
    try {
      auto küme = KuranVeritabanı->OpenRecordset(KurandakiSırayaGöreSurelerSorgusu());
      for (; !küme->Eof(); küme->MoveNext()) liste << küme->Alan(QStringLiteral("SureAdi"));
      küme->Close();
    } catch (const std::exception&) {
      liste.clear();
    }
    return liste;
  }();
  return adlar;
}

constexpr int TarihRolü = Qt::UserRole + 3;

// A row of the list: a bookmark or a note.
struct Satır {
  İşaretTürü tür;
  int sure;
  int ayet;
  QString ad;
  QDateTime tarih;
};

// Quran order, a verse's bookmark before its note.
std::tuple<int, int, int> anahtar(const Satır& s) {
  return {s.sure, s.ayet, static_cast<int>(s.tür)};
}
// Reads the same key back from an item's roles, so rows and items compare directly.
std::tuple<int, int, int> anahtar(const QTreeWidgetItem* ö) {
  return {ö->data(0, SureRolü).toInt(), ö->data(0, AyetRolü).toInt(), ö->data(0, TürRolü).toInt()};
}

// The keys are already equal here; only the name column and the stored date can differ.
bool aynı(const QTreeWidgetItem* ö, const Satır& s) {
  return ö->text(1) == s.ad && ö->data(0, TarihRolü).toDateTime() == s.tarih;
}

void yaz(QTreeWidgetItem* ö, const Satır& s) {
  static const QLocale türkçe(QLocale::Turkish);
  // Created once on the first call; index 0 is the bookmark icon, 1 the note icon.
  static const QIcon simgeler[] = {YerİmiSimgesi(), NotSimgesi()};
  const bool yerİmi = s.tür == İşaretTürü::Yerİmi;
  ö->setText(0, AyetAdı(s.sure, s.ayet));
  ö->setText(1, s.ad);
  ö->setText(2, türkçe.toString(s.tarih.toLocalTime(), QStringLiteral("d MMMM yyyy HH:mm")));
  ö->setIcon(0, simgeler[yerİmi ? 0 : 1]);
  // A screen reader says which of the two a row is.
  ö->setData(
      0, Qt::AccessibleTextRole,
      (yerİmi ? QStringLiteral("Yer imi: ") : QStringLiteral("Not: ")) + AyetAdı(s.sure, s.ayet));
  ö->setData(0, TürRolü, static_cast<int>(s.tür));
  ö->setData(0, SureRolü, s.sure);
  ö->setData(0, AyetRolü, s.ayet);
  ö->setData(0, TarihRolü, s.tarih);
}

}  // namespace

QString AyetAdı(int sure, int ayet) {
  const QStringList& adlar = sureAdları();
  // When the sura is out of range, or no names were read, the verse is written as numbers alone:
  // sure 0, ayet 5 gives "0:5".
  if (sure < 1 || sure > adlar.size()) return QStringLiteral("%1:%2").arg(sure).arg(ayet);
  return AyetKaynağı({sure, adlar[sure - 1], 0, 0}, ayet);
}

OkuyucuPaneli::OkuyucuPaneli(QWidget* üst)
    : QDockWidget(QStringLiteral("Yer İmleri ve Notlar"), üst) {
  setObjectName(QStringLiteral("okuyucuPaneli"));
  auto* içi = new QWidget(this);
  auto* düzen = new QVBoxLayout(içi);
  düzen->setContentsMargins(4, 4, 4, 4);
  HatimDurumu = new QLabel(içi);
  HatimDurumu->setAccessibleName(QStringLiteral("Hatim durumu"));
  HatimDurumu->setWordWrap(true);
  Liste = new QTreeWidget(içi);
  Liste->setAccessibleName(QStringLiteral("Yer imleri ve notlar"));
  Liste->setHeaderLabels({QStringLiteral("Ayet"), QStringLiteral("Ad"), QStringLiteral("Tarih")});
  Liste->setRootIsDecorated(false);
  Liste->setUniformRowHeights(true);
  Liste->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  // Lets the panel see key presses on the list before the tree handles them.
  Liste->installEventFilter(this);
  düzen->addWidget(HatimDurumu);
  düzen->addWidget(Liste, 1);
  setWidget(içi);
  connect(Liste, &QTreeWidget::itemActivated, this, [this](QTreeWidgetItem* ö) {
    if (git) git(ö->data(0, SureRolü).toInt(), ö->data(0, AyetRolü).toInt());
  });
}

void OkuyucuPaneli::Doldur(const QList<Yerİmi>& yerİmleri, const QList<AyetNotu>& notlar,
                           const QString& hatimDurumu) {
  HatimDurumu->setText(hatimDurumu);
  HatimDurumu->setVisible(!hatimDurumu.isEmpty());
  QList<Satır> satırlar;
  satırlar.reserve(yerİmleri.size() + notlar.size());
  for (const Yerİmi& y : yerİmleri)
    satırlar.append({İşaretTürü::Yerİmi, y.sure, y.ayet, y.ad, y.tarih});
  for (const AyetNotu& n : notlar)
    satırlar.append({İşaretTürü::Not, n.sure, n.ayet, n.metin.section(u'\n', 0, 0), n.tarih});
  std::sort(satırlar.begin(), satırlar.end(),
            [](const Satır& a, const Satır& b) { return anahtar(a) < anahtar(b); });
  // On the first fill, or after the list was emptied, all items are made and added in one call.
  if (Liste->topLevelItemCount() == 0) {
    QList<QTreeWidgetItem*> öğeler;
    öğeler.reserve(satırlar.size());
    for (const Satır& s : satırlar) {
      öğeler << new QTreeWidgetItem;
      yaz(öğeler.back(), s);
    }
    Liste->addTopLevelItems(öğeler);
    return;
  }
  // Both in the same order: the rows there are kept, and only what changed is touched, so that
  // one mark more costs one row, not thousands.
  int i = 0;
  // Merges two sequences sorted by the same key. Items with a smaller key than the row are gone
  // from the lists and are deleted, a missing key is inserted at i, and a matching item is
  // rewritten only when its name or date changed. For items A, C and rows A, B, C: A is kept, B is
  // inserted before C, and C is kept.
  for (const Satır& s : satırlar) {
    while (i < Liste->topLevelItemCount() && anahtar(Liste->topLevelItem(i)) < anahtar(s))
      delete Liste->takeTopLevelItem(i);
    QTreeWidgetItem* ö = Liste->topLevelItem(i);
    if (!ö || anahtar(ö) != anahtar(s)) {
      ö = new QTreeWidgetItem;
      yaz(ö, s);
      Liste->insertTopLevelItem(i, ö);
    } else if (!aynı(ö, s)) {
      yaz(ö, s);
    }
    ++i;
  }
  while (Liste->topLevelItemCount() > i) delete Liste->takeTopLevelItem(i);
}

bool OkuyucuPaneli::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == Liste && olay->type() == QEvent::KeyPress) {
    const auto* tuş = static_cast<QKeyEvent*>(olay);
    // Ctrl+Z is consumed even when geriAl is unset.
    if (tuş->matches(QKeySequence::Undo)) {
      if (geriAl) geriAl();
      return true;
    }
    const QTreeWidgetItem* ö = Liste->currentItem();
    // F2 and Delete act only when there is a current item, and they are consumed so the tree does
    // not act on them too.
    if (ö && (tuş->key() == Qt::Key_F2 || tuş->key() == Qt::Key_Delete)) {
      const auto tür = static_cast<İşaretTürü>(ö->data(0, TürRolü).toInt());
      const int sure = ö->data(0, SureRolü).toInt(), ayet = ö->data(0, AyetRolü).toInt();
      auto& iş = tuş->key() == Qt::Key_F2 ? düzenle : sil;
      if (iş) iş(tür, sure, ayet);
      return true;
    }
  }
  return QDockWidget::eventFilter(nesne, olay);
}
