/*
 * A search panel for the reading window. It holds a query box, checkboxes choosing which of three
 * texts and the user's notes to search, and a list of hits. Typing restarts a single-shot timer;
 * toggling a box saves the choices to settings and searches at once. ara asks the texts and, when
 * ticked, the notes, then hands the hits to BulguModeli. The model builds each row's highlighted
 * excerpt the first time it is needed and caches it, and BulguÇizici paints the bold reference
 * followed by that excerpt.
 */
#include "arama_paneli.h"

#include <QAbstractListModel>
#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <QTimer>
#include <QVBoxLayout>
#include <QtMath>

#include "arapca_sorgular.h"
#include "ayar_deposu.h"
#include "notlarda_arama.h"
#include "okuma_belgesi.h"

namespace {

constexpr int Duraklama = 250;  // ms after the last key
// Setting keys of the three text boxes, by index: the same order as MetinKutuları and as the
// seçili list passed to TümMetinler::Ara.
const char* const MetinAnahtarları[] = {"A", "1", "2"};
const QLatin1String NotlarAnahtarı("N");

// Custom roles start past Qt::UserRole so they never clash with Qt's own roles; BaşlıkRolü gives
// the reference alone, which the delegate paints in bold.
enum Rol { ÖzetRolü = Qt::UserRole + 1, BaşlıkRolü };

}  // namespace

// The hits of the last search; the line of each row is made when a row is first drawn.
class BulguModeli : public QAbstractListModel {
 public:
  using QAbstractListModel::QAbstractListModel;

  // A hit of a source past the texts' is a note's: its sıra is its place in notlar.
  void Koy(std::shared_ptr<const TümMetinler> metinler, QList<AyetNotu> notlar,
           QList<Bulgu> bulgular, const QString& ifade, bool biçimler) {
    beginResetModel();
    metinler_ = std::move(metinler);
    notlar_ = std::move(notlar);
    bulgular_ = std::move(bulgular);
    ifade_ = ifade;
    biçimler_ = biçimler;
    // Cached excerpts are keyed by row and were made for the old hits and query, so they must be
    // dropped with them.
    özetler_.clear();
    endResetModel();
  }
  const QList<Bulgu>& Bulgular() const { return bulgular_; }

  int rowCount(const QModelIndex& üst) const override {
    // A flat list: only the invisible root has rows.
    return üst.isValid() ? 0 : static_cast<int>(bulgular_.size());
  }

  QVariant data(const QModelIndex& i, int rol) const override {
    // A row past the hits gives an empty QVariant instead of reading out of range.
    if (!i.isValid() || i.row() >= bulgular_.size()) return {};
    const Bulgu& b = bulgular_[i.row()];
    switch (rol) {
      case BaşlıkRolü:
        return Başlık(b);
      case Qt::DisplayRole:
      case Qt::AccessibleTextRole:
        // The display and accessible text join the reference and the excerpt, so asking for it
        // builds and caches that row's excerpt.
        return Başlık(b) + QStringLiteral(": ") + Özet(i.row()).satır;
      default:
        return {};
    }
  }

  // Called from data() and from the delegate's paint. A note's excerpt comes from the note's own
  // text; a verse's comes from the source text with the query's ranges in it.
  const ÖzetSatırı& Özet(int satır) const {
    auto yer = özetler_.find(satır);
    if (yer == özetler_.end()) {
      const Bulgu& b = bulgular_[satır];
      yer = özetler_.insert(
          satır, NotMu(b)
                     ? NotÖzeti(b)
                     : ÖzetÇıkar(metinler_->Metin(b), metinler_->Aralıklar(b, ifade_, biçimler_)));
    }
    return *yer;
  }

 private:
  // Sources are numbered texts first, then notes. For example, if KaynakSayısı() is 3, a hit with
  // kaynak 3 is a note, and its sıra indexes notlar_.
  bool NotMu(const Bulgu& b) const { return b.kaynak >= metinler_->KaynakSayısı(); }
  QString Başlık(const Bulgu& b) const {
    const QString kaynakça = metinler_->Kaynakça(b.sure, b.ayet);
    return NotMu(b) ? kaynakça + QStringLiteral(" (notum)") : kaynakça;
  }
  ÖzetSatırı NotÖzeti(const Bulgu& b) const {
    // One line: the note's line breaks become blanks, which keeps the hits' places.
    const QString metin = QString(notlar_[b.sıra].metin).replace(u'\n', u' ');
    return ÖzetÇıkar(metin, NottaGeçtiğiAralıklar(metin, ifade_, biçimler_, metinler_->Sözlük()));
  }

  std::shared_ptr<const TümMetinler> metinler_;
  QList<AyetNotu> notlar_;
  QList<Bulgu> bulgular_;
  QString ifade_;
  bool biçimler_ = true;
  // Mutable because data() and Özet() are const yet fill this cache.
  mutable QHash<int, ÖzetSatırı> özetler_;
};

namespace {

// One line of text in alan, vertically centred; returns its natural width.
qreal Çiz(QPainter* p, const QString& metin, const QFont& yazı,
          const QList<QTextLayout::FormatRange>& biçimler, const QRect& alan, bool sağdanSola) {
  QTextLayout düzen(metin, yazı);
  QTextOption seçenek;
  seçenek.setWrapMode(QTextOption::NoWrap);
  seçenek.setTextDirection(sağdanSola ? Qt::RightToLeft : Qt::LeftToRight);
  seçenek.setAlignment(sağdanSola ? Qt::AlignRight : Qt::AlignLeft);
  düzen.setTextOption(seçenek);
  düzen.setFormats(biçimler);
  düzen.beginLayout();
  QTextLine satır = düzen.createLine();
  // With NoWrap the layout stays one line. The width is still needed so right alignment puts
  // right-to-left text against alan's right edge.
  satır.setLineWidth(alan.width());
  düzen.endLayout();
  p->save();
  // IntersectClip keeps the text inside both alan and any clip already set, so a long line is cut
  // instead of spilling into the next row.
  p->setClipRect(alan, Qt::IntersectClip);
  // Centres the line vertically: half the leftover height, so a 20 px area and a 14 px line start
  // 3 px down.
  düzen.draw(p, QPointF(alan.left(), alan.top() + (alan.height() - satır.height()) / 2));
  p->restore();
  // Returns the text's natural width, not alan's, so the caller can place the next piece right
  // after the text.
  return satır.naturalTextWidth();
}

// A row: the reference in bold, then the line with its hits in red bold.
class BulguÇizici : public QStyledItemDelegate {
 public:
  BulguÇizici(const BulguModeli* model, QObject* üst) : QStyledItemDelegate(üst), model_(model) {}

  void paint(QPainter* p, const QStyleOptionViewItem& seçenek,
             const QModelIndex& i) const override {
    QStyleOptionViewItem o(seçenek);
    initStyleOption(&o, i);
    // The style paints the background, selection and focus with the text cleared, so the words are
    // drawn only once, by this delegate.
    o.text.clear();
    const QWidget* w = o.widget;
    (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, p, w);
    const QRect alan = o.rect.adjusted(4, 0, -4, 0);
    p->save();
    p->setClipRect(o.rect);
    // A selected row uses the highlighted-text colour to stay readable on the selection.
    p->setPen(o.palette.color(o.state & QStyle::State_Selected ? QPalette::HighlightedText
                                                               : QPalette::Text));
    QFont kalınYazı = o.font;
    kalınYazı.setBold(true);
    // Two trailing blanks separate the reference from the excerpt; the width Çiz returns moves the
    // excerpt's area to the right.
    const QString başlık = i.data(BaşlıkRolü).toString() + QStringLiteral("  ");
    const qreal başlıkGenişliği = Çiz(p, başlık, kalınYazı, {}, alan, false);
    // An Arabic line runs right to left in the Arabic font: its start, where the hit is, stays
    // in view and the rest is cut on the left.
    const ÖzetSatırı& özet = model_->Özet(i.row());
    const bool sağdanSola = özet.satır.isRightToLeft();
    QFont yazı = o.font;
    if (sağdanSola) {
      yazı.setFamilies({ArapçaYazıTipi()});
      yazı.setPointSizeF(yazı.pointSizeF() * 1.2);
    }
    QTextCharFormat vurgu;
    vurgu.setFontWeight(QFont::Bold);
    vurgu.setForeground(QColor(Qt::red));
    QList<QTextLayout::FormatRange> biçimler;
    for (const auto& [baş, uzunluk] : özet.işaretler) biçimler.append({baş, uzunluk, vurgu});
    // The reference width is rounded up so the excerpt's area never overlaps the reference.
    Çiz(p, özet.satır, yazı, biçimler, alan.adjusted(qCeil(başlıkGenişliği), 0, 0, 0), sağdanSola);
    p->restore();
  }

  QSize sizeHint(const QStyleOptionViewItem& o, const QModelIndex&) const override {
    // Twice the font's line height leaves room for the enlarged Arabic font. Because the list uses
    // uniform item sizes, this one hint sizes every row.
    return {200, QFontMetrics(o.font).height() * 2};
  }

 private:
  const BulguModeli* model_;
};

}  // namespace

AramaPaneli::AramaPaneli(std::function<std::shared_ptr<const TümMetinler>()> metinler, QWidget* üst)
    : QWidget(üst), yükle_(std::move(metinler)) {
  setAccessibleName(QStringLiteral("Kur'an'da Ara"));
  setMinimumWidth(420);
  auto* düzen = new QVBoxLayout(this);
  AramaKutusu = new QLineEdit(this);
  AramaKutusu->setAccessibleName(QStringLiteral("Aranacak ifade"));
  AramaKutusu->setPlaceholderText(QStringLiteral("Kur'an'da ara"));
  AramaKutusu->setClearButtonEnabled(true);
  düzen->addWidget(AramaKutusu);

  // The choice is saved as a comma-separated list of keys; with no saved value every box starts
  // ticked.
  const QStringList seçili = MetinOku(Ayar::OkumaAramaMetinleri, QStringLiteral("A,1,2,N"))
                                 .split(u',', Qt::SkipEmptyParts);
  const QString adlar[] = {QStringLiteral("Arapça"), QStringLiteral("1. Çeviri (Lemirat)"),
                           QStringLiteral("2. Çeviri (Diyanet)")};
  auto* kutular = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    auto* kutu = new QCheckBox(adlar[i], this);
    kutu->setAccessibleName(QStringLiteral("%1 metninde ara").arg(adlar[i]));
    kutu->setChecked(seçili.contains(QLatin1String(MetinAnahtarları[i])));
    MetinKutuları.append(kutu);
    kutular->addWidget(kutu);
  }
  NotlarKutusu = new QCheckBox(QStringLiteral("Notlarım"), this);
  NotlarKutusu->setAccessibleName(QStringLiteral("Notlarımda ara"));
  NotlarKutusu->setChecked(seçili.contains(NotlarAnahtarı));
  kutular->addWidget(NotlarKutusu);
  kutular->addStretch();
  düzen->addLayout(kutular);
  BiçimlerKutusu = new QCheckBox(QStringLiteral("Kelimenin bütün biçimleri"), this);
  BiçimlerKutusu->setAccessibleName(QStringLiteral("Kelimenin bütün biçimleri"));
  // Stored as a number; only exactly 1 ticks the box.
  BiçimlerKutusu->setChecked(TamSayıOku(Ayar::OkumaAramaBiçimleri) == 1);
  düzen->addWidget(BiçimlerKutusu);

  SayıEtiketi = new QLabel(this);
  SayıEtiketi->setAccessibleName(QStringLiteral("Bulunan ayet sayısı"));
  SayıEtiketi->setWordWrap(true);
  düzen->addWidget(SayıEtiketi);
  SonuçListesi = new QListView(this);
  SonuçListesi->setAccessibleName(QStringLiteral("Bulunan ayetler"));
  SonuçListesi->setUniformItemSizes(true);
  SonuçListesi->setEditTriggers(QAbstractItemView::NoEditTriggers);
  model_ = new BulguModeli(this);
  SonuçListesi->setModel(model_);
  // The delegate is parented to the list, so it is freed with the list; it reads excerpts straight
  // from the model.
  SonuçListesi->setItemDelegate(new BulguÇizici(model_, SonuçListesi));
  düzen->addWidget(SonuçListesi, 1);

  Bekleme = new QTimer(this);
  Bekleme->setSingleShot(true);
  Bekleme->setInterval(Duraklama);
  connect(Bekleme, &QTimer::timeout, this, [this] { Ara(); });
  // Each key restarts the single-shot timer, so a search runs only after typing pauses for
  // Duraklama ms.
  connect(AramaKutusu, &QLineEdit::textChanged, Bekleme, [this] { Bekleme->start(); });
  // A toggle saves the choice and then searches at once, without the pause.
  for (QCheckBox* kutu : MetinKutuları + QList<QCheckBox*>{NotlarKutusu, BiçimlerKutusu})
    connect(kutu, &QCheckBox::toggled, this, [this] {
      SeçimleriKaydet();
      Ara();
    });
  // clicked handles the mouse; activated handles keyboard activation in the list itself.
  connect(SonuçListesi, &QListView::clicked, this,
          [this](const QModelIndex& i) { SatırıGöster(i.row()); });
  connect(SonuçListesi, &QListView::activated, this,
          [this](const QModelIndex& i) { SatırıGöster(i.row()); });
  // Both widgets are filtered: arrows in the box move the list's current row, and Enter or Escape
  // works in either widget.
  AramaKutusu->installEventFilter(this);
  SonuçListesi->installEventFilter(this);
}

AramaPaneli::~AramaPaneli() = default;

const QList<Bulgu>& AramaPaneli::Bulgular() const { return model_->Bulgular(); }

void AramaPaneli::Odaklan() {
  AramaKutusu->setFocus(Qt::ShortcutFocusReason);
  // The old query is selected, so typing replaces it.
  AramaKutusu->selectAll();
}

void AramaPaneli::SeçimleriKaydet() {
  QStringList seçili;
  for (int i = 0; i < MetinKutuları.size(); ++i)
    if (MetinKutuları[i]->isChecked()) seçili << QLatin1String(MetinAnahtarları[i]);
  if (NotlarKutusu->isChecked()) seçili << NotlarAnahtarı;
  AyarıYaz(Ayar::OkumaAramaMetinleri, seçili.join(u','));
  // Written as 1.0 or 0.0, which the constructor's check against 1 reads back.
  AyarıYaz(Ayar::OkumaAramaBiçimleri, BiçimlerKutusu->isChecked() ? 1.0 : 0.0);
}

void AramaPaneli::Ara() { ara(false); }

void AramaPaneli::NotlarıKoy(const QList<AyetNotu>& notlar) {
  // Unchanged notes need no new search.
  if (notlar == notlar_) return;
  notlar_ = notlar;
  // A search already shown in the notes is brought up to date; one yet to run reads them then.
  if (NotlarKutusu->isChecked() && metinler_ && !Bekleme->isActive() &&
      !AramaKutusu->text().trimmed().isEmpty())
    ara(true);
}

// With seçimiKoru set, the verse that was current stays current after a refresh; a fresh search
// selects the first hit.
void AramaPaneli::ara(bool seçimiKoru) {
  Bekleme->stop();
  const QString ifade = AramaKutusu->text();
  // A blank query still resets the model, so old rows and their cached excerpts go.
  if (ifade.trimmed().isEmpty()) {
    model_->Koy(metinler_, notlar_, {}, ifade, true);
    SayıEtiketi->clear();
    return;
  }
  // A query the search rejects shows its problem text in the count label and leaves the list
  // empty.
  if (const auto sorun = AramaİfadesiSorunu(ifade)) {
    model_->Koy(metinler_, notlar_, {}, ifade, true);
    SayıEtiketi->setText(*sorun);
    return;
  }
  // Loaded once, on the first search that gets this far, and kept for every later search.
  if (!metinler_) metinler_ = yükle_();
  const QModelIndex şimdiki = SonuçListesi->currentIndex();
  std::pair<int, int> şimdikiAyet{0, 0};
  // Read before Koy replaces the hits, because the current row points into the old list.
  if (seçimiKoru && şimdiki.isValid()) {
    const Bulgu& b = model_->Bulgular()[şimdiki.row()];
    şimdikiAyet = {b.sure, b.ayet};
  }
  QList<bool> seçili;
  for (QCheckBox* kutu : MetinKutuları) seçili << kutu->isChecked();
  const bool biçimler = BiçimlerKutusu->isChecked();
  QList<Bulgu> bulgular = metinler_->Ara(ifade, seçili, biçimler);
  if (NotlarKutusu->isChecked()) {
    bulgular +=
        NotlardaAra(notlar_, ifade, biçimler, metinler_->Sözlük(), metinler_->KaynakSayısı());
    // Applied to the merged list only when notes were searched, after their hits have been
    // appended to the texts' hits.
    AyetBaşınaBir(bulgular);
  }
  model_->Koy(metinler_, notlar_, std::move(bulgular), ifade, biçimler);
  const QList<Bulgu>& yeni = model_->Bulgular();
  const qsizetype sayı = yeni.size();
  SayıEtiketi->setText(sayı ? QStringLiteral("%1 ayet bulundu").arg(sayı)
                            : QStringLiteral("Hiçbir ayet bulunamadı"));
  if (!sayı) return;
  // Falls back to row 0 when the kept verse is no longer among the hits, for example after its
  // note was deleted.
  const auto yer = std::find_if(yeni.cbegin(), yeni.cend(), [&](const Bulgu& b) {
    return std::pair(b.sure, b.ayet) == şimdikiAyet;
  });
  SonuçListesi->setCurrentIndex(
      model_->index(yer == yeni.cend() ? 0 : static_cast<int>(yer - yeni.cbegin())));
}

void AramaPaneli::SatırıGöster(int satır) {
  // An out-of-range row, such as -1 from Enter with nothing selected, or an unset AyetGöster, does
  // nothing.
  if (satır < 0 || satır >= model_->Bulgular().size() || !AyetGöster) return;
  const Bulgu& b = model_->Bulgular()[satır];
  AyetGöster(b.sure, b.ayet);
}

bool AramaPaneli::eventFilter(QObject* nesne, QEvent* olay) {
  if (olay->type() != QEvent::KeyPress) return QWidget::eventFilter(nesne, olay);
  const auto* tuş = static_cast<QKeyEvent*>(olay);
  switch (tuş->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down: {
      // Arrow keys in the list itself are left to the list's own handling.
      if (nesne != AramaKutusu) break;
      // A pending search runs first, so the arrows move through the hits of the text now in the
      // box.
      if (Bekleme->isActive()) Ara();
      const int n = static_cast<int>(model_->Bulgular().size());
      // The key is consumed even with no hits, so the line edit never acts on it.
      if (n == 0) return true;
      const int şimdiki =
          SonuçListesi->currentIndex().isValid() ? SonuçListesi->currentIndex().row() : -1;
      // Clamped to the ends of the list. With no current row, Down goes to 0, and Up gives
      // clamp(-2, 0, n-1), which is also 0.
      const int yeni = std::clamp(şimdiki + (tuş->key() == Qt::Key_Down ? 1 : -1), 0, n - 1);
      SonuçListesi->setCurrentIndex(model_->index(yeni));
      return true;
    }
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // Runs a pending search first, so Enter opens a hit of the current query.
      if (Bekleme->isActive()) Ara();
      SatırıGöster(SonuçListesi->currentIndex().isValid() ? SonuçListesi->currentIndex().row()
                                                          : -1);
      return true;
    case Qt::Key_Escape:
      // Escape is consumed even when MetneDön is unset.
      if (MetneDön) MetneDön();
      return true;
    default:
      break;
  }
  return QWidget::eventFilter(nesne, olay);
}
