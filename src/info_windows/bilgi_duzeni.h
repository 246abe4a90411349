#pragma once

// Pieces both information windows are built from.  Places and sizes are in twips.

#include <QColor>
#include <QString>
#include <QStyle>
#include <cstdint>

class QDialog;
class QGroupBox;
class QLabel;
class QPushButton;
class QWidget;

inline constexpr std::uint32_t KoyuMavi = 0xC00000;

// Sets the text colour (a 0x00BBGGRR value).
void Boya(QWidget* denetim, std::uint32_t renk);

// A fixed-size window with this client area.
void PencereyiKur(QDialog* pencere, const QString& başlık, int genişlik, int yükseklik);

struct ÇerçeveVeAltlık {
  QGroupBox* Çerçeve;
  QWidget* Altlık;
};
// A frame without caption, and the panel inside it in its design colour.
ÇerçeveVeAltlık ÇerçeveVeAltlıkKur(QWidget* pencere, int sol, int üst, int genişlik, int yükseklik,
                                   int altlıkSol, int altlıkÜst, int altlıkGenişlik,
                                   int altlıkYükseklik);
// At loading the panel takes the window's background colour.
void AltlığaPencereRenginiVer(QWidget* altlık);

// A label of fixed height; a width of 0 sizes it to its text, any other width is kept and the
// text fitted into it.
QLabel* BilgiEtiketiKur(QWidget* üst, const QString& metin, int sol, int üst_, int genişlik,
                        int yükseklik);

// Wraps the label's text within its width.  Text that needs more lines than the label holds
// first makes it taller, up to the given height in pixels, and is then drawn condensed and, if
// need be, a little smaller.
void SarılıSığdır(QLabel* etiket, int enFazlaYükseklik);

// The picture: the application's icon, or the style's standard icon where it has none.
QLabel* SimgeKutusuKur(QWidget* üst, QStyle::StandardPixmap yedek, int sol, int üst_, int kenar);

// "Kapat (Esc)": closes the window, as Esc does.
QPushButton* KapatDüğmesiKur(QDialog* pencere, int sol, int üst, int genişlik, int yükseklik);
