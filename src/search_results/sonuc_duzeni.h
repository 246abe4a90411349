#pragma once

// The result window's controls, placed as its layout table gives them (twips, 15 to the pixel).

#include <QList>

class QDialog;
class QFrame;
class QLabel;
class QListWidget;
class QPushButton;
class QWidget;
class ZenginMetinKutusu;

struct BulSonucuDenetimleri {
  QListWidget* SureListesi;
  QListWidget* AyetListesi;
  ZenginMetinKutusu* AyetMetniKutusu;
  QLabel* SureAdıEtiketi;
  QLabel* KurandakiSırasıEtiketi;
  QLabel* İnişSırasıEtiketi;
  QList<QLabel*> Etiket;  // items 0 to 6
  QPushButton* KapatButonu;
  QFrame* Çerçeve;
  QWidget* Altlık;
  QLabel* SimgeKutusu;
};

// The client area: the outer size 8910 x 6015 twips less a dialog frame.
inline constexpr int PencereGenişliğiTwip = 8910;
inline constexpr int PencereYüksekliğiTwip = 6015;

// Creates every control on pencere with its design caption, place, font and colour.
BulSonucuDenetimleri DüzeniKur(QDialog* pencere);
