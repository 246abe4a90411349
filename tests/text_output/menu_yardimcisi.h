#pragma once

// Clicking a verse box as a user does and reading or choosing from the context menu while it
// is open (it runs its own event loop until it closes).

#include <QList>
#include <QString>
#include <QStringList>
#include <Qt>

class QMenu;
class QWidget;

struct AçılanMenü {
  bool açıldı = false;
  QStringList yazılar;     // the items' captions in order, separators as ""
  QList<bool> etkinler;    // enabled state of each item
  QStringList kısayollar;  // shortcut shown beside each item
};

// Presses and releases the button over the box's text area.  When the menu opens, it is read,
// then the item with the caption seçilecek is clicked (none: the menu is closed).
AçılanMenü Tıkla(QWidget* kutu, QMenu* menü, Qt::MouseButton düğme, const QString& seçilecek = {});
