#pragma once

// The verse boxes' context menu: select all, copy, print, send to the word processor and, in
// the main window, the font settings after a separator.  One implementation serves both
// windows; what differs comes in AyetMenüsüAyarları.

#include <QObject>
#include <QString>
#include <functional>

class QAction;
class QMenu;
class QPoint;
class ZenginMetinKutusu;

struct AyetMenüsüAyarları {
  std::function<ZenginMetinKutusu*()> hedefKutu;  // the box the items act on
  std::function<QString()> sureBaşlığı;           // read when printing or exporting
  ZenginMetinKutusu* yazdırKutusu;                // hidden, used only to print
  QString wordeYapıştırYazısı;
  QAction* ayarlarÖğesi = nullptr;  // already in the menu; kept last, after a separator
};

// Lives as long as the menu it fills.
class AyetMenüsü : public QObject {
 public:
  AyetMenüsü(QMenu* menü, AyetMenüsüAyarları ayarlar);

  // A right press on the box opens the menu and leaves the focus where it was; a left press
  // gives the box the focus.  The Menu key and Shift+F10 in the focused box open the menu at
  // its caret.  Other buttons never open it.
  void Bağla(ZenginMetinKutusu* kutu);
  // Enables the selection items by the target's selection; returns when the menu closes.
  void Aç(const QPoint& küreselYer);
  // Where the keyboard opens the menu: just below the box's caret, in global coordinates.
  static QPoint İmleçYeri(const ZenginMetinKutusu& kutu);

  void TümünüSeç();
  void Kopyala();
  void Yazdır();
  void WordeYapıştır();

  QAction* TümünüSeçMenüsü;
  QAction* MenüÇizgisi3;
  QAction* KopyalaMenüsü;
  QAction* YazdırMenüsü;
  QAction* WordeYapıştırMenüsü;
  QAction* MenüÇizgisi4 = nullptr;  // only before the settings item

 protected:
  bool eventFilter(QObject* nesne, QEvent* olay) override;

 private:
  QMenu* menü_;
  AyetMenüsüAyarları a_;
};
