#include "okuyucu_paneli.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "ayet_isaretleri.h"
#include "baglanti.h"
#include "okuma_icerigi.h"
#include "sorgular.h"

namespace {

constexpr int TürRolü = Qt::UserRole;
constexpr int SureRolü = Qt::UserRole + 1;
constexpr int AyetRolü = Qt::UserRole + 2;

// The suras' names, read once from the data file.
const QStringList& sureAdları() {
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

QTreeWidgetItem* öğe(İşaretTürü tür, int sure, int ayet, const QString& ad, const QDateTime& t) {
  static const QLocale türkçe(QLocale::Turkish);
  static const QIcon simgeler[] = {YerİmiSimgesi(), NotSimgesi()};
  const bool yerİmi = tür == İşaretTürü::Yerİmi;
  auto* ö =
      new QTreeWidgetItem({AyetAdı(sure, ayet), ad,
                           türkçe.toString(t.toLocalTime(), QStringLiteral("d MMMM yyyy HH:mm"))});
  ö->setIcon(0, simgeler[yerİmi ? 0 : 1]);
  // A screen reader says which of the two a row is.
  ö->setData(
      0, Qt::AccessibleTextRole,
      (yerİmi ? QStringLiteral("Yer imi: ") : QStringLiteral("Not: ")) + AyetAdı(sure, ayet));
  ö->setData(0, TürRolü, static_cast<int>(tür));
  ö->setData(0, SureRolü, sure);
  ö->setData(0, AyetRolü, ayet);
  return ö;
}

}  // namespace

QString AyetAdı(int sure, int ayet) {
  const QStringList& adlar = sureAdları();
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
  const QTreeWidgetItem* seçili = Liste->currentItem();
  const QVariantList seçim = seçili
                                 ? QVariantList{seçili->data(0, TürRolü), seçili->data(0, SureRolü),
                                                seçili->data(0, AyetRolü)}
                                 : QVariantList{};
  QList<QTreeWidgetItem*> öğeler;
  öğeler.reserve(yerİmleri.size() + notlar.size());
  // Both lists are in Quran order: merged, a verse's bookmark before its note.
  qsizetype y = 0, n = 0;
  while (y < yerİmleri.size() || n < notlar.size()) {
    const bool yerİmiÖnce =
        n >= notlar.size() ||
        (y < yerİmleri.size() && std::pair(yerİmleri[y].sure, yerİmleri[y].ayet) <=
                                     std::pair(notlar[n].sure, notlar[n].ayet));
    if (yerİmiÖnce) {
      const Yerİmi& i = yerİmleri[y++];
      öğeler << öğe(İşaretTürü::Yerİmi, i.sure, i.ayet, i.ad, i.tarih);
    } else {
      const AyetNotu& i = notlar[n++];
      öğeler << öğe(İşaretTürü::Not, i.sure, i.ayet, i.metin.section(u'\n', 0, 0), i.tarih);
    }
  }
  Liste->setUpdatesEnabled(false);
  Liste->clear();
  Liste->addTopLevelItems(öğeler);
  for (QTreeWidgetItem* ö : öğeler)
    if (!seçim.isEmpty() && ö->data(0, TürRolü) == seçim[0] && ö->data(0, SureRolü) == seçim[1] &&
        ö->data(0, AyetRolü) == seçim[2])
      Liste->setCurrentItem(ö);
  Liste->setUpdatesEnabled(true);
}

bool OkuyucuPaneli::eventFilter(QObject* nesne, QEvent* olay) {
  if (nesne == Liste && olay->type() == QEvent::KeyPress) {
    const auto* tuş = static_cast<QKeyEvent*>(olay);
    if (tuş->matches(QKeySequence::Undo)) {
      if (geriAl) geriAl();
      return true;
    }
    const QTreeWidgetItem* ö = Liste->currentItem();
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
