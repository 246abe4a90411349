/*
 * Drives the reading window as a reader would. Aç starts the main window, presses Ctrl+O and
 * returns the window the form then holds, sized and exposed. AnaPenceredeSeç moves the main
 * window's lists, which the reading window follows.
 */
#include "okuma_duzenegi.h"

#include <QListWidget>
#include <QTest>
#include <QTextCursor>

#include "okuma_gorunumu.h"

OkumaPenceresi& OkumaDüzeneği::Aç(QSize boyut) {
  AnaForm& f = Başlat();
  QTest::keyClick(&f, Qt::Key_O, Qt::ControlModifier);
  OkumaPenceresi* p = f.OkumaPenceresiNesnesi();
  EXPECT_NE(p, nullptr);
  // With no window there is no reference to return, so the test is ended by throwing.
  if (!p) throw std::runtime_error("no reading window");
  if (boyut.isValid()) p->resize(boyut);
  EXPECT_TRUE(QTest::qWaitForWindowExposed(p));
  return *p;
}

void OkumaDüzeneği::AnaPenceredeSeç(const QString& sure, int ayet) {
  const QList<QListWidgetItem*> öğe = form().SureListesi->findItems(sure, Qt::MatchExactly);
  ASSERT_EQ(öğe.size(), 1) << sure.toStdString();
  form().SureListesi->setCurrentItem(öğe[0]);
  // Verse numbers start at 1, list rows at 0.
  form().AyetListesi->setCurrentRow(ayet - 1);
}

int OkumaDüzeneği::AyetinGörünümdekiYeri(const OkumaPenceresi& p, int ayet) const {
  const int sıra = AyetSırası(p.Belge().ayetler, ayet);
  if (sıra < 0) return -1;
  QTextCursor imleç(p.Belge().belge.get());
  imleç.setPosition(p.Belge().ayetler[sıra].başlangıç);
  return p.Metin->cursorRect(imleç).top();
}

bool BelgeninTamamınıBekle(const OkumaPenceresi& p) {
  return QTest::qWaitFor([&] { return p.BelgeTamam(); }, 10000);
}
