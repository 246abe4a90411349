#include "sira_secimi.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListWidget>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>

namespace {

// A list in a shown, active window, wired as the program wires its lists: the handler runs on
// every change of the current row.
struct Pencere {
  QWidget pencere;
  QListWidget* liste = new QListWidget;
  int çalışma = 0;

  Pencere() {
    auto* düzen = new QVBoxLayout(&pencere);
    düzen->addWidget(new QLineEdit);  // takes the focus when the window comes up
    düzen->addWidget(liste);
    liste->addItems({QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    QObject::connect(liste, &QListWidget::currentRowChanged, [this](int sıra) {
      if (sıra >= 0) ++çalışma;
    });
    pencere.show();
    pencere.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
    EXPECT_EQ(çalışma, 0);
  }
  void Seç(int sıra) {
    SırayıSeç(liste, sıra, [this] { ++çalışma; });
  }
  QList<QListWidgetItem*> seçili() const { return liste->selectedItems(); }
};

TEST(SırayıSeç, OdakAlanListeninİlkSırasıSeçiliOlur) {
  Pencere p;
  p.liste->setFocus();
  ASSERT_EQ(QApplication::focusWidget(), p.liste);
  // What the focus leaves behind: the first entry current, nothing selected.
  ASSERT_EQ(p.liste->currentRow(), 0);
  ASSERT_TRUE(p.seçili().isEmpty());
  const int önce = p.çalışma;
  p.Seç(0);
  EXPECT_EQ(p.seçili(), QList<QListWidgetItem*>{p.liste->item(0)});
  EXPECT_EQ(p.çalışma, önce + 1) << "choosing runs the handler once";
}

TEST(SırayıSeç, BaşkaSıraSeçilirİşleyiciBirKezÇalışır) {
  Pencere p;
  p.Seç(2);
  EXPECT_EQ(p.liste->currentRow(), 2);
  EXPECT_EQ(p.seçili(), QList<QListWidgetItem*>{p.liste->item(2)});
  EXPECT_EQ(p.çalışma, 1);
  // Chosen again while already chosen: still runs, as a click on it would.
  p.Seç(2);
  EXPECT_EQ(p.seçili(), QList<QListWidgetItem*>{p.liste->item(2)});
  EXPECT_EQ(p.çalışma, 2);
}

TEST(SırayıSeç, SeçimiKaldırmakİşleyiciyiÇalıştırmaz) {
  Pencere p;
  p.Seç(1);
  p.Seç(-1);
  EXPECT_EQ(p.liste->currentRow(), -1);
  EXPECT_TRUE(p.seçili().isEmpty());
  p.Seç(-1);
  p.Seç(7);  // no such entry
  EXPECT_TRUE(p.seçili().isEmpty());
  EXPECT_EQ(p.çalışma, 1);
}

}  // namespace
