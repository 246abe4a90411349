#include "liste_cizici.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QFont>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <memory>
#include <unordered_map>
#include <vector>

namespace {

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

struct Dizilim {
  Dizilim(const QString& metin, const QFont& yazıTipi) : düzen(metin, yazıTipi) {}
  QTextLayout düzen;
  QSize boyut;        // the bounding size, rounded as the style rounds it to place the text
  bool sığar = true;  // one line as wide as the line at most: the style would not elide it
};

// The layouts of every list of the process. Windows open and close with the same lists again
// (the result window, the verse list with and without its scroll bar), so layouts are kept by
// font and line width, not by list: a changed font or width finds other layouts, never stale
// ones.
class DizilimDeposu {
 public:
  static DizilimDeposu& Al() {
    static DizilimDeposu* depo = [] {
      // Emptied with the application: a layout holds font engines that go with it.
      qAddPostRoutine([] { Al().gruplar_.clear(); });
      return new DizilimDeposu;
    }();
    return *depo;
  }

  const Dizilim& Bul(const QString& metin, const QFont& yazıTipi, int genişlik) {
    auto& dizilimler = Grup(yazıTipi, genişlik);
    std::unique_ptr<Dizilim>& yer = dizilimler[metin];
    if (!yer) {
      yer = Diz(metin, yazıTipi, genişlik);
      ++sayı_;
    }
    return *yer;
  }

 private:
  // The program's lists hold at most 286 texts in a few fonts and widths; past these the texts
  // come from elsewhere and keeping them all would only grow.
  static constexpr std::size_t EnÇokGrup = 16;
  static constexpr std::size_t EnÇokDizilim = 4096;

  struct Grup_ {
    QFont yazıTipi;
    int genişlik;
    std::unordered_map<QString, std::unique_ptr<Dizilim>> dizilimler;
  };

  std::unordered_map<QString, std::unique_ptr<Dizilim>>& Grup(const QFont& yazıTipi, int genişlik) {
    for (const auto& grup : gruplar_)
      if (grup->genişlik == genişlik && grup->yazıTipi == yazıTipi) return grup->dizilimler;
    if (gruplar_.size() >= EnÇokGrup || sayı_ >= EnÇokDizilim) {
      gruplar_.clear();
      sayı_ = 0;
    }
    gruplar_.push_back(std::make_unique<Grup_>(Grup_{yazıTipi, genişlik, {}}));
    return gruplar_.back()->dizilimler;
  }

  // Line by line as the style lays out item text.
  static std::unique_ptr<Dizilim> Diz(const QString& metin, const QFont& yazıTipi, int genişlik) {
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

  std::vector<std::unique_ptr<Grup_>> gruplar_;
  std::size_t sayı_ = 0;
};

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
    dizilim = &DizilimDeposu::Al().Bul(metin, seçenek.font, satırYeri.width());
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
