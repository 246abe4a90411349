#pragma once

// The program's lists paint their entries through this delegate. The style shapes an entry's
// text three times at every paint (to size it, to place it, to draw it); here each text is laid
// out once for the whole process and kept, and drawn where the style would draw it, between the
// style's own background and focus frame. Only entries proven to look the same take that way: the
// Fusion style, plain text on one line that needs no eliding, left aligned, no icon or check box.
// Everything else is painted by the style as before.

#include <QStyledItemDelegate>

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

  mutable Sayım sayım_;
};
