/*
 * Builds the search panel, puts it in a hidden dock on the right of the reading window and wires
 * it to the window. A verse the panel shows goes through the window's own verse choice when one is
 * set, and to Göster otherwise. Going back moves the focus to the text. The reader's notes are
 * handed over now and again each time they are read anew. A Düzen menu action shows the dock,
 * raises it and focuses the panel.
 */
#include "arama_paneli_baglantisi.h"

#include <QAction>
#include <QDockWidget>
#include <QMenu>

#include "arama_paneli.h"
#include "okuma_gorunumu.h"
#include "okuma_penceresi.h"
#include "okuyucu_denetcisi.h"

void AramaPaneliniKur(OkumaPenceresi& p) {
  auto* panel = new AramaPaneli(
      [] { return std::make_shared<const TümMetinler>(TümMetinler::KurandanOku()); });
  auto* yuva = new QDockWidget(QStringLiteral("Kur'an'da Ara"), &p);
  yuva->setObjectName(QStringLiteral("KurandaAraYuvasi"));
  yuva->setFeatures(QDockWidget::DockWidgetClosable | QDockWidget::DockWidgetMovable);
  yuva->setWidget(panel);
  p.addDockWidget(Qt::RightDockWidgetArea, yuva);
  yuva->hide();
  panel->AyetGöster = [&p](int sure, int ayet) {
    if (p.AyetSeçimi)
      p.AyetSeçimi(sure, ayet);  // the main window chooses it and shows it here
    else
      p.Göster(sure, ayet);
  };
  panel->MetneDön = [&p] { p.Metin->setFocus(Qt::ShortcutFocusReason); };
  if (OkuyucuDenetçisi* okuyucu = p.Okuyucu) {
    panel->NotlarıKoy(okuyucu->Notlar());
    // Assigning NotlarOkundu replaces any handler held before, so this callback is the only one
    // that runs when the notes are read again.
    okuyucu->NotlarOkundu = [panel, okuyucu] { panel->NotlarıKoy(okuyucu->Notlar()); };
  }
  p.KurandaAraMenüsü =
      p.DüzenMenüsü->addAction(QStringLiteral("Kur'an'da &Ara"),
                               QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_F), &p, [yuva, panel] {
                                 yuva->show();
                                 yuva->raise();
                                 panel->Odaklan();
                               });
  p.AramaPaneliNesnesi = panel;
}
