#pragma once

// The program's lists paint their entries through this delegate. The style shapes an entry's
// text three times at every paint (to size it, to place it, to draw it); here each text is laid
// out once and kept, and drawn where the style would draw it, between the style's own
// background and focus frame. Only entries proven to look the same take that way: the Fusion
// style, plain text on one line that needs no eliding, left aligned, no icon or check box.
// Everything else is painted by the style as before.

#include <QFont>
#include <QStyledItemDelegate>
#include <QTextLayout>
#include <memory>
#include <unordered_map>

class QAbstractItemView;

class ListeÇizici : public QStyledItemDelegate {
 public:
  // Installs a delegate of its own on the list; the list owns it.
  static ListeÇizici* Kur(QAbstractItemView* liste);

  void paint(QPainter* ressam, const QStyleOptionViewItem& seçenek,
             const QModelIndex& sıra) const override;

  // How many entries each way painted: which way a case takes is part of what tests check.
  struct Sayım {
    int kendi = 0;  // from the kept layouts
    int stil = 0;   // left to the style
  };
  const Sayım& sayım() const { return sayım_; }

 private:
  explicit ListeÇizici(QObject* sahip) : QStyledItemDelegate(sahip) {}

  struct Dizilim {
    QTextLayout düzen;
    QSize boyut;        // the bounding size, rounded as the style rounds it to place the text
    bool sığar = true;  // one line as wide as the line at most: the style would not elide it
  };
  const Dizilim& DizilimAl(const QString& metin, const QFont& yazıTipi, int genişlik) const;

  // A layout depends on the font and the line width beside its text: when either changes,
  // every kept layout is dropped.
  mutable QFont yazıTipi_;
  mutable int genişlik_ = -1;
  mutable std::unordered_map<QString, std::unique_ptr<Dizilim>> dizilimler_;
  mutable Sayım sayım_;
};
