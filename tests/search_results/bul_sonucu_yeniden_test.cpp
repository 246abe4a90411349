// One result window serves every search: loaded again, it must show exactly what a new window
// shows for the same search, whatever the user did with it before.

#include <QAbstractScrollArea>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>

#include "bul_sonucu_formu.h"
#include "oturum.h"
#include "pencere_yardimcisi.h"
#include "zengin_metin_kutusu.h"

namespace {

using BulSonucuYenidenYükleme = Oturum;

QString ScrollDurumu(const QAbstractScrollArea& alan) {
  return QStringLiteral(" kaydırma %1/%2 %3/%4")
      .arg(alan.verticalScrollBar()->value())
      .arg(alan.verticalScrollBar()->maximum())
      .arg(alan.horizontalScrollBar()->value())
      .arg(alan.horizontalScrollBar()->maximum());
}

// What a control holds, whether or not it was ever shown.
QString İçerik(const QWidget& w) {
  QString satır = QString::fromUtf8(w.metaObject()->className()) + u' ' + w.objectName();
  if (const auto* etiket = qobject_cast<const QLabel*>(&w)) satır += u' ' + etiket->text();
  if (const auto* liste = qobject_cast<const QListWidget*>(&w))
    satır += u' ' + ListeMetinleri(liste).join(u',') +
             QStringLiteral(" seçili=%1").arg(liste->currentRow());
  if (const auto* kutu = dynamic_cast<const ZenginMetinKutusu*>(&w))
    satır += QStringLiteral(" seçim %1+%2 ").arg(kutu->SelStart()).arg(kutu->SelLength()) +
             kutu->toHtml();
  return satır;
}

// ... and where it stands and how it looks once shown.
QString Görüntü(const QWidget& w) {
  QString satır = İçerik(w) + QStringLiteral(" %1,%2 %3x%4 görünür=%5 etkin=%6 odak=%7 renk=%8")
                                  .arg(w.x())
                                  .arg(w.y())
                                  .arg(w.width())
                                  .arg(w.height())
                                  .arg(w.isVisible())
                                  .arg(w.isEnabled())
                                  .arg(w.hasFocus())
                                  .arg(w.palette().color(w.foregroundRole()).name());
  if (const auto* alan = qobject_cast<const QAbstractScrollArea*>(&w)) satır += ScrollDurumu(*alan);
  return satır;
}

// Everything a user could see or reach, one line per control.
std::string Durum(const BulSonucuFormu& pencere, QString (*denetim)(const QWidget&)) {
  QStringList satırlar{QStringLiteral("pencere %1 imleç=%2")
                           .arg(pencere.windowTitle())
                           .arg(pencere.cursor().shape())};
  if (pencere.isVisible())
    satırlar.append(QStringLiteral("%1,%2").arg(pencere.x()).arg(pencere.y()));
  for (const QWidget* w : pencere.findChildren<QWidget*>()) satırlar.append(denetim(*w));
  return satırlar.join(u'\n').toStdString();
}

// What a window holds once loaded, before it is shown, and what it shows.
struct Görünüm {
  std::string yüklenince;
  std::string gösterilince;
  QImage resim;
};

// Loads the window for the box's phrase in translation 2 and shows it.
Görünüm AçVeGör(BulSonucuFormu& pencere, const QLineEdit& anahtar) {
  Görünüm g;
  SureleriBul(anahtar, false);
  pencere.Yükle(false);
  g.yüklenince = Durum(pencere, İçerik);
  pencere.show();
  EXPECT_TRUE(QTest::qWaitForWindowActive(&pencere));
  g.gösterilince = Durum(pencere, Görüntü);
  g.resim = pencere.grab().toImage();
  return g;
}

// Leaves a mark on everything a user can change: another sura and verse, a selection in the
// scrolled verse text, the window moved, the focus on the close button.
void Kurcala(BulSonucuFormu& pencere) {
  const BulSonucuDenetimleri& d = pencere.denetimler();
  ASSERT_GE(d.SureListesi->count(), 3);
  d.SureListesi->setCurrentRow(d.SureListesi->count() - 1);
  d.SureListesi->scrollToBottom();
  d.AyetListesi->setCurrentRow(d.AyetListesi->count() - 1);
  d.AyetMetniKutusu->SetSelStart(3);
  d.AyetMetniKutusu->SetSelLength(5);
  d.AyetMetniKutusu->verticalScrollBar()->setValue(
      d.AyetMetniKutusu->verticalScrollBar()->maximum());
  pencere.move(pencere.pos() + QPoint(57, 31));
  d.KapatButonu->setFocus();
}

TEST_F(BulSonucuYenidenYükleme, YenidenYüklenenPencereYeniPencereyleAynı) {
  QWidget anaPencere;  // the result window is placed over its owner
  anaPencere.setGeometry(40, 30, 800, 600);
  anaPencere.show();
  QLineEdit anahtar(QStringLiteral("musa"));
  BulSonucuFormu kalıcı(&anaPencere, &anahtar);
  PencereyiAç(kalıcı, anahtar, true);
  ASSERT_TRUE(QTest::qWaitForWindowActive(&kalıcı));
  Kurcala(kalıcı);
  QTest::mouseClick(kalıcı.denetimler().KapatButonu, Qt::LeftButton);
  ASSERT_FALSE(kalıcı.isVisible());

  // Another phrase and the other translation: fewer suras, other captions.
  const QString ifade = QStringLiteral("İBRAHİM");
  anahtar.setText(ifade);
  const Görünüm yeniden = AçVeGör(kalıcı, anahtar);
  kalıcı.close();

  anahtar.setText(ifade);
  BulSonucuFormu yeni(&anaPencere, &anahtar);
  const Görünüm ilk = AçVeGör(yeni, anahtar);

  EXPECT_EQ(yeniden.yüklenince, ilk.yüklenince);
  EXPECT_EQ(yeniden.gösterilince, ilk.gösterilince);
  EXPECT_TRUE(yeniden.resim == ilk.resim) << "the windows differ in their pixels";
  EXPECT_NE(ilk.gösterilince.find(ifade.toStdString()), std::string::npos);
}

}  // namespace
