#pragma once

// Captions laid out for a narrower font than this platform's: a caption wider than its place is
// drawn condensed and, if need be, a little smaller, so that the layout stays and nothing is cut.

#include <QString>

class QAbstractButton;
class QWidget;

void Sığdır(QWidget* denetim, const QString& başlık, int ekGenişlik = 0);

// The same for a button or an option button, leaving room for its frame or its indicator.
void DüğmeyiSığdır(QAbstractButton* düğme);
