#include "menu_yardimcisi.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QCoreApplication>
#include <QMenu>
#include <QTest>
#include <QTextEdit>
#include <QTimer>

AçılanMenü Tıkla(QWidget* kutu, QMenu* menü, Qt::MouseButton düğme, const QString& seçilecek) {
  AçılanMenü sonuç;
  bool baktı = false;
  // Runs inside the menu's own loop when it opens, after the click otherwise.
  QTimer::singleShot(0, menü, [&] {
    baktı = true;
    if (!menü->isVisible()) return;
    sonuç.açıldı = true;
    QAction* seçilen = nullptr;
    for (QAction* eylem : menü->actions()) {
      sonuç.yazılar << (eylem->isSeparator() ? QString() : eylem->text());
      sonuç.etkinler << eylem->isEnabled();
      sonuç.kısayollar << eylem->shortcut().toString();
      if (!seçilecek.isEmpty() && eylem->text() == seçilecek) seçilen = eylem;
    }
    if (seçilen && seçilen->isEnabled()) {
      const QPoint yer = menü->actionGeometry(seçilen).center();
      QTest::mouseMove(menü, yer);
      QTest::mouseClick(menü, Qt::LeftButton, {}, yer);
    }
    if (menü->isVisible()) menü->close();
  });
  auto* alan = static_cast<QTextEdit*>(kutu)->viewport();
  QTest::mouseClick(alan, düğme, {}, QPoint(5, 5));
  while (!baktı) QCoreApplication::processEvents();
  // A desktop gives the activation back when a pop-up closes; the offscreen platform does not.
  if (sonuç.açıldı) {
    kutu->window()->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(kutu->window()));
  }
  return sonuç;
}
