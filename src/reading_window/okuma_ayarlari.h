#pragma once

// What the reading window keeps between openings and the arithmetic that restores it: a place
// on a screen that still exists, a text size among the settings dialog's sizes, the kinds of
// text it shows.

#include <QList>
#include <QRect>
#include <QString>
#include <optional>

#include "metin_turleri.h"

// Where the window opens: the stored rectangle (pixels) on the screen that holds most of it,
// no larger than that screen and kept on it the way the main window is; with none stored, or
// none on any screen, two thirds of the first screen, centred.  ekranlar: the screens'
// available areas, the first the primary.
QRect AçılışAlanı(const std::optional<QRect>& kayıtlı, const QList<QRect>& ekranlar);

// Settings key text of the shown kinds ("1,2") and back; unknown keys are dropped, and a list
// left empty shows every kind.
QString TürlerMetni(const QList<MetinTürü>& türler);
QList<MetinTürü> MetindekiTürler(const QString& metin);

// The next size index one zoom step away, within the dialog's sizes.
int YakınlaştırmaAdımı(int boyutSırası, int adım);

struct OkumaDurumu {
  std::optional<QRect> alan;  // pixels
  bool büyütülmüş = false;
  std::optional<int> boyutSırası;  // none: the display settings' size
  QList<MetinTürü> türler;
  bool mushaf = false;  // the Mushaf view
};

OkumaDurumu OkumaDurumunuOku();
void OkumaDurumunuYaz(const OkumaDurumu& durum);
