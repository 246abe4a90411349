#pragma once

// Building controls at their layout places, given in twips.

#include <QColor>
#include <QRect>
#include <QString>

#include "twip.h"
#include "yazi_sigdirma.h"

class QGroupBox;
class QLabel;
class QPalette;
class QWidget;

inline const QColor DenizMavisi(0, 128, 128);  // frame captions and value labels
inline const QColor TasarımAltlıkRengi(0xE0, 0xE0, 0xE0);

// The design's font size: 8.25 points.
inline constexpr double TasarımPuntosu = 8.25;

// A caption label, fitted to its place.
QLabel* EtiketKur(QWidget* üst, const QString& metin, int sol, int üst_, int genişlik,
                  int yükseklik);
// A bold teal label that shows a value.
QLabel* DeğerEtiketiKur(QWidget* üst, int sol, int üst_, int genişlik, int yükseklik);
// A frame; a caption is drawn in teal.
QGroupBox* ÇerçeveKur(QWidget* üst, const QString& başlık, int sol, int üst_, int genişlik,
                      int yükseklik);
// The panel inside a frame that carries the controls; its palette starts in the designed light
// grey.  It is not filled, so the frame shows through it.
QWidget* AltlıkKur(QGroupBox* çerçeve, int sol, int üst, int genişlik, int yükseklik);
// Gives a panel a background colour and the window's text colours, so that the frame's teal
// caption colour does not reach the controls on it.
void AltlığıBoya(QWidget* altlık, const QColor& zemin, const QPalette& pencere);
