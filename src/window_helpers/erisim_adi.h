#pragma once

// What a screen reader says for a control: its caption label's text without the access-key mark.

#include <QString>

class QLabel;

// "&Sureler" -> "Sureler"; a doubled "&&" stands for one "&".
QString ErişimAdı(const QString& başlık);

// Lists do not take their name from a caption label as other controls do, so the label's
// buddy gets it explicitly.
void AdıEtikettenVer(const QLabel* etiket);
