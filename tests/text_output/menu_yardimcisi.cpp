#include "menu_yardimcisi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>
#include <functional>

namespace {

enum class Seçim { Fare, Klavye };

AçılanMenü Aç(QWidget* kutu, QMenu* menü, const std::function<void()>& açıcı, Seçim nasıl,
              const QString& seçilecek) {
  AçılanMenü sonuç;
  bool baktı = false;
  // Runs inside the menu's own loop when it opens, after the key or click otherwise.
  QTimer::singleShot(0, menü, [&] {
    baktı = true;
    if (!menü->isVisible()) return;
    sonuç.açıldı = true;
    sonuç.yer = menü->geometry();
    QAction* seçilen = nullptr;
    for (QAction* eylem : menü->actions()) {
      sonuç.yazılar << (eylem->isSeparator() ? QString() : eylem->text());
      sonuç.etkinler << eylem->isEnabled();
      sonuç.kısayollar << eylem->shortcut().toString();
      if (!seçilecek.isEmpty() && eylem->text() == seçilecek) seçilen = eylem;
    }
    if (seçilen && seçilen->isEnabled() && nasıl == Seçim::Fare) {
      const QPoint yer = menü->actionGeometry(seçilen).center();
      QTest::mouseMove(menü, yer);
      QTest::mouseClick(menü, Qt::LeftButton, {}, yer);
    } else if (seçilen && seçilen->isEnabled()) {
      for (qsizetype adım = 0; adım <= menü->actions().size() && menü->activeAction() != seçilen;
           ++adım)
        QTest::keyClick(menü, Qt::Key_Down);
      EXPECT_EQ(menü->activeAction(), seçilen) << "Down never reached " << seçilecek.toStdString();
      QTest::keyClick(menü, Qt::Key_Return);
    } else if (nasıl == Seçim::Klavye) {
      QTest::keyClick(menü, Qt::Key_Escape);
    }
    if (menü->isVisible()) menü->close();
  });
  açıcı();
  while (!baktı) QCoreApplication::processEvents();
  // A desktop gives the activation back when a pop-up closes; the offscreen platform does not.
  if (sonuç.açıldı) {
    kutu->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(kutu->window()));
    // The window system's focus never left the window, so the widgets are told directly; the
    // window's own focus widget takes the keyboard again, as on a desktop.
    if (QApplication::activeWindow() != kutu->window())
      QApplication::setActiveWindow(kutu->window());
  }
  return sonuç;
}

}  // namespace

AçılanMenü Tıkla(QWidget* kutu, QMenu* menü, Qt::MouseButton düğme, const QString& seçilecek) {
  auto* alan = static_cast<QTextEdit*>(kutu)->viewport();
  return Aç(
      kutu, menü, [&] { QTest::mouseClick(alan, düğme, {}, QPoint(5, 5)); }, Seçim::Fare,
      seçilecek);
}

AçılanMenü Tuşla(QWidget* kutu, QMenu* menü, QKeyCombination tuş, const QString& seçilecek) {
  return Aç(
      kutu, menü, [&] { QTest::keyClick(kutu, tuş.key(), tuş.keyboardModifiers()); }, Seçim::Klavye,
      seçilecek);
}
