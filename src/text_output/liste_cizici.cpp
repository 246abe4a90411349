#include "liste_cizici.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QPainter>
#include <QStyle>
#include <QTextOption>

namespace {

// Kept layouts of the longest list (286 verse numbers) fit well below this; past it the texts
// come from elsewhere and keeping them all would only grow.
constexpr std::size_t EnÇokDizilim = 1024;

constexpr Qt::Alignment Hizası = Qt::AlignLeft | Qt::AlignVCenter;

// What the common style's item drawing was read for: the Fusion style itself, not a subclass
// or a proxy whose overrides would change the drawing.
bool FusionStili(const QStyle* stil) {
  return stil && stil->proxy() == stil &&
         qstrcmp(stil->metaObject()->className(), "QFusionStyle") == 0;
}

// An entry of plain text on the lists' own alignment; anything else has parts of the style's
// drawing that are not repeated here.
bool DüzMetin(const QStyleOptionViewItem& s) {
  constexpr auto Başka = QStyleOptionViewItem::HasCheckIndicator |
                         QStyleOptionViewItem::HasDecoration | QStyleOptionViewItem::WrapText;
  return !(s.features & Başka) && s.icon.isNull() && !(s.state & QStyle::State_Editing) &&
         s.decorationPosition == QStyleOptionViewItem::Left && s.direction == Qt::LeftToRight &&
         s.displayAlignment == Hizası;
}

// The text options of the style's item text, for the entries DüzMetin lets through.
QTextOption MetinSeçeneği() {
  QTextOption seçenek;
  seçenek.setWrapMode(QTextOption::ManualWrap);
  seçenek.setTextDirection(Qt::LeftToRight);
  seçenek.setAlignment(QStyle::visualAlignment(Qt::LeftToRight, Hizası));
  return seçenek;
}

QPalette::ColorGroup RenkGrubu(QStyle::State durum) {
  if (!(durum & QStyle::State_Enabled)) return QPalette::Disabled;
  return durum & QStyle::State_Active ? QPalette::Normal : QPalette::Inactive;
}

}  // namespace

ListeÇizici* ListeÇizici::Kur(QAbstractItemView* liste) {
  auto* çizici = new ListeÇizici(liste);
  liste->setItemDelegate(çizici);
  return çizici;
}

const ListeÇizici::Dizilim& ListeÇizici::DizilimAl(const QString& metin, const QFont& yazıTipi,
                                                   int genişlik) const {
  if (genişlik != genişlik_ || yazıTipi != yazıTipi_ || dizilimler_.size() >= EnÇokDizilim) {
    dizilimler_.clear();
    yazıTipi_ = yazıTipi;
    genişlik_ = genişlik;
  }
  std::unique_ptr<Dizilim>& yer = dizilimler_[metin];
  if (yer) return *yer;
  yer = std::make_unique<Dizilim>();
  QTextLayout& düzen = yer->düzen;
  düzen.setText(metin);
  düzen.setFont(yazıTipi);
  düzen.setTextOption(MetinSeçeneği());
  // Without it the layout drops its shaped glyphs after each drawing.
  düzen.setCacheEnabled(true);
  // Line by line as the style lays out item text.
  düzen.beginLayout();
  qreal yükseklik = 0;
  for (QTextLine satır = düzen.createLine(); satır.isValid(); satır = düzen.createLine()) {
    satır.setLineWidth(genişlik);
    satır.setPosition(QPointF(0, yükseklik));
    yükseklik += satır.height();
  }
  düzen.endLayout();
  yer->boyut = düzen.boundingRect().size().toSize();
  const QTextLine ilk = düzen.lineAt(0);
  yer->sığar = düzen.lineCount() == 1 && ilk.textStart() == 0 && ilk.textLength() == metin.size() &&
               ilk.naturalTextWidth() <= genişlik;
  return *yer;
}

void ListeÇizici::paint(QPainter* ressam, const QStyleOptionViewItem& verilen,
                        const QModelIndex& sıra) const {
  QStyleOptionViewItem seçenek = verilen;
  initStyleOption(&seçenek, sıra);
  const QWidget* liste = seçenek.widget;
  QStyle* stil = liste ? liste->style() : QApplication::style();
  if (!FusionStili(stil) || !DüzMetin(seçenek)) {
    ++sayım_.stil;
    QStyledItemDelegate::paint(ressam, verilen, sıra);
    return;
  }

  // The style asks for the places of the item's parts with its text in; without it they are
  // the same for an entry with nothing beside its text, and nothing has to be shaped.
  QStyleOptionViewItem yalın = seçenek;
  yalın.text.clear();
  const QRect metinYeri = stil->subElementRect(QStyle::SE_ItemViewItemText, &yalın, liste);
  const int pay = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
  const QRect satırYeri = metinYeri.adjusted(pay, 0, -pay, 0);
  const Dizilim* dizilim = nullptr;
  if (!seçenek.text.isEmpty()) {
    dizilim = &DizilimAl(seçenek.text, seçenek.font, satırYeri.width());
    if (!dizilim->sığar) {
      ++sayım_.stil;
      QStyledItemDelegate::paint(ressam, verilen, sıra);
      return;
    }
  }
  ++sayım_.kendi;

  // The order and the painter state of the style's own item drawing.
  ressam->save();
  ressam->setClipRegion(ressam->hasClipping() ? ressam->clipRegion() & seçenek.rect
                                              : QRegion(seçenek.rect));
  stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &yalın, ressam, liste);
  const bool seçili = seçenek.state & QStyle::State_Selected;
  if (dizilim) {
    ressam->setPen(seçenek.palette.color(RenkGrubu(seçenek.state),
                                         seçili ? QPalette::HighlightedText : QPalette::Text));
    const QRect yer =
        QStyle::alignedRect(Qt::LayoutDirectionAuto, Hizası, dizilim->boyut, satırYeri);
    dizilim->düzen.draw(ressam, QPointF(satırYeri.x(), yer.top()));
  }
  if (seçenek.state & QStyle::State_HasFocus) {
    QStyleOptionFocusRect çerçeve;
    çerçeve.QStyleOption::operator=(seçenek);
    çerçeve.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &yalın, liste);
    çerçeve.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup grup =
        seçenek.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    çerçeve.backgroundColor =
        seçenek.palette.color(grup, seçili ? QPalette::Highlight : QPalette::Window);
    stil->drawPrimitive(QStyle::PE_FrameFocusRect, &çerçeve, ressam, liste);
  }
  ressam->restore();
}
