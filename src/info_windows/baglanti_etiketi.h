#pragma once

// The information windows' link labels: plain labels with a hand pointer, dark blue text and
// an underline that follows the mouse.

#include <QList>
#include <QString>

class QLabel;
class QWidget;

// Makes the label a link to the address: pointer, colour, and a click that opens the address
// (the window stays open).
void BağlantıYap(QLabel* etiket, const QString& adres);

// Underlines the label or not, touching it only when the state differs.
void AltÇizgiVer(QLabel* etiket, bool altıÇizili);
bool AltıÇiziliMi(const QLabel* etiket);

// The mouse is over `üstündeki` (one of the window's links, or none for the bare panel): every
// other link loses its underline first, then that one gains it.
void BağlantıyıVurgula(const QList<QLabel*>& bağlantılar, QLabel* üstündeki);

// Wires the hover underline: over a link underlines it; over the bare panel clears them all.
void VurgulamayıKur(QWidget* altlık, const QList<QLabel*>& bağlantılar);
