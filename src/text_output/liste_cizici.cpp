#include "liste_cizici.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <memory>

#include "dizilim_deposu.h"

namespace {

constexpr Qt::Alignment Hizası = Qt::AlignLeft | Qt::AlignVCenter;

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

struct Dizilim {
  Dizilim(const QString& metin, const QFont& yazıTipi) : düzen(metin, yazıTipi) {}
  QTextLayout düzen;
  QSize boyut;        // the bounding size, rounded as the style rounds it to place the text
  bool sığar = true;  // one line as wide as the line at most: the style would not elide it
};

// The layouts of every list, by font and line width: the result window opens again with the
// same lists, and the verse list changes width with its scroll bar.
using Depo = DizilimDeposu<Dizilim>;

// Line by line as the style lays out item text.
std::unique_ptr<Dizilim> Diz(const QString& metin, const QFont& yazıTipi, int genişlik) {
  auto dizilim = std::make_unique<Dizilim>(metin, yazıTipi);
  QTextLayout& düzen = dizilim->düzen;
  düzen.setTextOption(MetinSeçeneği());
  // Without it the layout drops its shaped glyphs after each drawing.
  düzen.setCacheEnabled(true);
  düzen.beginLayout();
  qreal yükseklik = 0;
  for (QTextLine satır = düzen.createLine(); satır.isValid(); satır = düzen.createLine()) {
    satır.setLineWidth(genişlik);
    satır.setPosition(QPointF(0, yükseklik));
    yükseklik += satır.height();
  }
  düzen.endLayout();
  dizilim->boyut = düzen.boundingRect().size().toSize();
  const QTextLine ilk = düzen.lineAt(0);
  dizilim->sığar = düzen.lineCount() == 1 && ilk.textStart() == 0 &&
                   ilk.textLength() == metin.size() && ilk.naturalTextWidth() <= genişlik;
  return dizilim;
}

}  // namespace

ListeÇizici* ListeÇizici::Kur(QAbstractItemView* liste) {
  auto* çizici = new ListeÇizici(liste);
  liste->setItemDelegate(çizici);
  return çizici;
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

  // With nothing beside the text, the style gives the text the whole entry, less a margin each
  // side. The style's own calls below get the option without its text: the places they ask for
  // do not depend on it, and they would shape it to find them.
  const QString metin = std::move(seçenek.text);
  seçenek.text.clear();
  const int pay = stil->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, liste) + 1;
  const QRect satırYeri = seçenek.rect.adjusted(pay, 0, -pay, 0);
  const Dizilim* dizilim = nullptr;
  if (!metin.isEmpty()) {
    dizilim = &Depo::Al().Bul(metin, seçenek.font, satırYeri.width(), Diz);
    if (!dizilim->sığar) {
      ++sayım_.stil;
      QStyledItemDelegate::paint(ressam, verilen, sıra);
      return;
    }
  }
  ++sayım_.kendi;

  // The order and the painter state of the style's own item drawing.
  ressam->save();
  ressam->setClipRect(seçenek.rect, ressam->hasClipping() ? Qt::IntersectClip : Qt::ReplaceClip);
  stil->drawPrimitive(QStyle::PE_PanelItemViewItem, &seçenek, ressam, liste);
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
    çerçeve.rect = stil->subElementRect(QStyle::SE_ItemViewItemFocusRect, &seçenek, liste);
    çerçeve.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
    const QPalette::ColorGroup grup =
        seçenek.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    çerçeve.backgroundColor =
        seçenek.palette.color(grup, seçili ? QPalette::Highlight : QPalette::Window);
    stil->drawPrimitive(QStyle::PE_FrameFocusRect, &çerçeve, ressam, liste);
  }
  ressam->restore();
}
