#pragma once

// Clicking a verse box as a user does, or pressing a key in it, and reading or choosing from the
// context menu while it is open (it runs its own event loop until it closes).

#include <QKeyCombination>
#include <QList>
#include <QRect>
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
  QRect yer;               // where it stood on the screen
};

// Presses and releases the button over the box's text area.  When the menu opens, it is read,
// then the item with the caption seçilecek is clicked (none: the menu is closed).
AçılanMenü Tıkla(QWidget* kutu, QMenu* menü, Qt::MouseButton düğme, const QString& seçilecek = {});

// Presses the key in the box, which has the focus.  When the menu opens, it is read, then the
// item with the caption seçilecek is reached with the Down key and chosen with Return (none:
// Escape closes the menu).
AçılanMenü Tuşla(QWidget* kutu, QMenu* menü, QKeyCombination tuş, const QString& seçilecek = {});
